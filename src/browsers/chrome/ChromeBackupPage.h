#pragma once
// The Chrome backup page.
#include "app/ItemPage.h"

namespace browsers {

class ChromeBackupPage : public app::ItemPage {
public:
    ChromeBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
