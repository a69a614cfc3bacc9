#pragma once
// The Safari restore page.
#include "app/ItemPage.h"

namespace browsers {

class SafariRestorePage : public app::ItemPage {
public:
    SafariRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
