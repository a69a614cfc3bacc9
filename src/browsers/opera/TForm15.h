#pragma once
// The Opera path page: shows where Opera keeps its profile. It has the wizard
// frame with "< Back", "?" and "Cancel", and no job of its own.
#include "app/WizardPage.h"

namespace browsers {

class TForm15 : public app::WizardPage {
public:
    TForm15(ui::Application& app, platform::System& system);

    ui::Label Label2;
    ui::Edit Edit1;
};

}  // namespace browsers
