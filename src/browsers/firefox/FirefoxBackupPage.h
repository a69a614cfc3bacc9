#pragma once
// The Firefox backup page.
#include "app/ProfileItemPage.h"

namespace browsers {

class FirefoxBackupPage : public app::ProfileItemPage {
public:
    FirefoxBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
