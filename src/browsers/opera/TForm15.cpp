/*
 * Builds the Opera path page with the same form name, captions, banner, button and label and edit
 * layout as OperaPathPage.
 */
#include "browsers/opera/TForm15.h"

namespace browsers {

TForm15::TForm15(ui::Application& app, platform::System& system)
    : app::WizardPage(app, system,
                      {L"TForm15", L"Convert - Opera", L"Welcome to Tallowbox Wizard", ui::Picture::BannerIntro},
                      L"Button4"),
      Label2(*this, L"Label2", {224, 45, 377, 13}, L"Your Opera path is:"),
      Edit1(*this, ui::Kind::Edit, L"Edit1", {224, 63, 377, 21}, L"") {
    // With word wrap on, a caption longer than the label's 377-pixel width wraps instead of being
    // cut off.
    Label2.wordWrap = true;
}

}  // namespace browsers
