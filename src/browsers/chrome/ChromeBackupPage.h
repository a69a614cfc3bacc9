#pragma once
// The Chrome backup page.
#include "app/ProfileItemPage.h"

namespace browsers {

class ChromeBackupPage : public app::ProfileItemPage {
public:
    ChromeBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
