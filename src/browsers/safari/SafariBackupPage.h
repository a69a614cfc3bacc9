#pragma once
// The Safari backup page.
#include "app/ItemPage.h"

namespace browsers {

class SafariBackupPage : public app::ItemPage {
public:
    SafariBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
