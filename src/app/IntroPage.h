#pragma once
// The intro page, the main window and hub of the wizard: the user picks an
// operation and a browser, and "Next >" shows the one page for that choice.
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

class TForm1 : public ui::Form {
public:
    TForm1(ui::Application& app, platform::System& system);

    ui::Image Image1;
    ui::Image Image2;
    ui::Label Label1;
    ui::RadioGroup RadioGroup1;
    ui::RadioGroup RadioGroup2;
    ui::Button Button1;
    ui::Button Button2;
    ui::Button Button3;
    ui::Button Button4;
    ui::Button Button5;

private:
    void FormActivate();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void FormClose();
    void SetBrowsersEnabled(bool enabled);

    platform::System& system_;
};

}  // namespace app
