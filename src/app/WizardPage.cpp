/*
 * Builds the frame every wizard page shares and wires its three buttons and the form's activate
 * and close events to handlers that reach other windows through the application by class name. "<
 * Back" shows the intro page and hides this one, the intro page is hidden again whenever a page
 * becomes active, and both "Cancel" and closing end the program.
 */
#include "app/WizardPage.h"

#include "app/Layout.h"
#include "app/WindowClasses.h"
#include "ui/Application.h"

namespace app {

WizardPage::WizardPage(ui::Application& app, platform::System& system, const PageFrame& frame,
                       const wchar_t* helpName)
    : ui::Form(app, frame.className, frame.caption, kPageWidth, kPageHeight),
      banner(*this, L"Image1", kBannerBounds, frame.banner),
      bottomBand(*this, L"Image2", kBandBounds, ui::Picture::BottomBand),
      heading(*this, L"Label1", kHeadingBounds, frame.heading),
      helpButton(*this, helpName, kHelpBounds, L"?"),
      backButton(*this, L"Button3", BackBounds(frame.backLeft), L"< Back"),
      cancelButton(*this, L"Button5", kCancelBounds, L"Cancel"),
      system_(system) {
    heading.SetFont(HeadingFont());
    helpButton.OnClick = [this] { OnHelp(); };
    backButton.OnClick = [this] { OnBack(); };
    cancelButton.OnClick = [this] { OnCancel(); };
    OnActivate = [this] { OnActivated(); };
    OnClose = [this] { OnClosed(); };
}

// Virtual, so a page that overrides it without calling this one leaves the intro page showing.
void WizardPage::OnActivated() { App().FormOfClass(kIntroPage).Hide(); }

void WizardPage::ShowMessage(const std::wstring& text) const { App().ShowMessage(text); }

void WizardPage::OnHelp() { App().FormOfClass(kAboutBox).Show(); }

void WizardPage::OnBack() {
    App().FormOfClass(kIntroPage).Show();
    Hide();
}

void WizardPage::OnCancel() { App().Terminate(); }

void WizardPage::OnClosed() { App().Terminate(); }

}  // namespace app
