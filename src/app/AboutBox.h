#pragma once
// The about box: the program's name and version, and three of the maker's
// addresses opened with the system's default handler. Closing only hides it.
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

class AboutBox : public ui::Form {
public:
    AboutBox(ui::Application& app, platform::System& system);

    ui::Panel panel;
    ui::Image programIcon;
    ui::Label productName;
    ui::Label version;
    ui::Label comments;
    ui::Label homePageLabel;
    ui::Label homePageLink;
    ui::Label copyright;
    ui::Button contactButton;
    ui::Button okButton;
    ui::Button donateButton;

private:
    void OnHomePage();
    void OnDonate();
    void OnContact();
    void OnOk();
    void Open(const std::wstring& address);

    platform::System& system_;
};

}  // namespace app
