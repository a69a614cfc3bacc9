#pragma once
// The about box: the program's name and version, and three of the maker's
// addresses opened with the system's default handler. Closing only hides it.
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

class TAboutBox : public ui::Form {
public:
    TAboutBox(ui::Application& app, platform::System& system);

    ui::Panel Panel1;
    ui::Image ProgramIcon;
    ui::Label ProductName;
    ui::Label Version;
    ui::Label Comments;
    ui::Label Label1;
    ui::Label Label2;
    ui::Label Copyright;
    ui::Button Button2;
    ui::Button OKButton;
    ui::Button Button1;

private:
    void Label2Click();
    void Button1Click();
    void Button2Click();
    void OKButtonClick();
    void Open(const std::wstring& address);

    platform::System& system_;
};

}  // namespace app
