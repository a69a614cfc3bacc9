#pragma once
// The Opera path page: shows the folder that holds Opera's profile folder. It
// has the wizard frame with "< Back", "?" and "Cancel", and no job of its own;
// the path is looked up whenever the page becomes active.
#include "app/WizardPage.h"

namespace browsers {

class TForm15 : public app::WizardPage {
public:
    TForm15(ui::Application& app, platform::System& system);

    ui::Label Label2;
    ui::Edit Edit1;

private:
    void FormActivate() override;
};

}  // namespace browsers
