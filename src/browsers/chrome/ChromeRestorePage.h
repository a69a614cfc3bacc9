#pragma once
// The Chrome restore page.
#include "app/ProfileItemPage.h"

namespace browsers {

class ChromeRestorePage : public app::ProfileItemPage {
public:
    ChromeRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
