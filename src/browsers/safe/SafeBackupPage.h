#pragma once
// The safe backup page.
#include "app/SafePage.h"

namespace browsers {

class SafeBackupPage : public app::SafePage {
public:
    SafeBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
