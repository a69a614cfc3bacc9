#pragma once
// The Opera backup page.
#include "app/ItemPage.h"

namespace browsers {

class OperaBackupPage : public app::ItemPage {
public:
    OperaBackupPage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers
