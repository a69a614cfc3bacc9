#pragma once
// The Firefox restore page.
#include "app/ProfileItemPage.h"

namespace browsers {

class FirefoxRestorePage : public app::ProfileItemPage {
public:
    FirefoxRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
