#pragma once
// The intro page, the main window and hub of the wizard: the user picks an
// operation and a browser, and "Next >" shows the one page for that choice.
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

class IntroPage : public ui::Form {
public:
    IntroPage(ui::Application& app, platform::System& system);

    ui::Image banner;
    ui::Image bottomBand;
    ui::Label heading;
    ui::RadioGroup operationChoice;
    ui::RadioGroup browserChoice;
    ui::Button nextButton;
    ui::Button updatesButton;
    ui::Button backButton;
    ui::Button helpButton;
    ui::Button cancelButton;

private:
    void OnActivated();
    void OnOperationChosen();
    void OnNext();
    void OnUpdates();
    void OnHelp();
    void OnCancel();
    void OnClosed();
    void SetBrowsersEnabled(bool enabled);

    platform::System& system_;
};

}  // namespace app
