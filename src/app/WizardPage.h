#pragma once
// The frame every wizard page shares: banner, bottom band, heading, and the
// navigation of "?", "< Back" and "Cancel". A page hides the intro page whenever
// it becomes the active window; "Cancel" and closing end the program.
#include <string>

#include "app/Layout.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

struct PageFrame {
    const wchar_t* className;
    const wchar_t* caption;
    const wchar_t* heading;
    ui::Picture banner;
    int backLeft = kBackLeft;
};

class WizardPage : public ui::Form {
public:
    // helpName: the "?" button is "Button7" on the item pages and "Button4" elsewhere.
    WizardPage(ui::Application& app, platform::System& system, const PageFrame& frame, const wchar_t* helpName);

    ui::Image banner;
    ui::Image bottomBand;
    ui::Label heading;
    ui::Button helpButton;
    ui::Button backButton;
    ui::Button cancelButton;

protected:
    virtual void OnActivated();

    platform::System& System() const { return system_; }
    // The pages' plain refusal: a message box with an OK button and the program's title.
    void ShowMessage(const std::wstring& text) const;

private:
    void OnHelp();
    void OnBack();
    void OnCancel();
    void OnClosed();

    platform::System& system_;
};

}  // namespace app
