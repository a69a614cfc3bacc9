#pragma once
// The Opera path page: shows the folder that holds Opera's profile folder. It
// has the wizard frame with "< Back", "?" and "Cancel", and no job of its own;
// the path is looked up whenever the page becomes active.
#include "app/WizardPage.h"

namespace browsers {

class OperaPathPage : public app::WizardPage {
public:
    OperaPathPage(ui::Application& app, platform::System& system);

    ui::Label pathLabel;
    ui::Edit pathEdit;

private:
    void OnActivated() override;
};

}  // namespace browsers
