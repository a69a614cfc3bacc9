#pragma once
// The Firefox backup page.
#include "app/ItemPage.h"

namespace browsers {

class FirefoxBackupPage : public app::ItemPage {
public:
    FirefoxBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
