#pragma once
// The Firefox restore page.
#include "app/ItemPage.h"

namespace browsers {

class FirefoxRestorePage : public app::ItemPage {
public:
    FirefoxRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
