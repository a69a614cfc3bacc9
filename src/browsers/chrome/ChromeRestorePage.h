#pragma once
// The Chrome restore page.
#include "app/ItemPage.h"

namespace browsers {

class ChromeRestorePage : public app::ItemPage {
public:
    ChromeRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
