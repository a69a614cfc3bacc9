#pragma once
// The Internet Explorer backup page.
#include "app/ItemPage.h"

namespace browsers {

class InternetExplorerBackupPage : public app::ItemPage {
public:
    InternetExplorerBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
