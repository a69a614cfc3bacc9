#include "app/WizardPage.h"

#include "app/Layout.h"
#include "app/WindowClasses.h"
#include "ui/Application.h"

namespace app {

WizardPage::WizardPage(ui::Application& app, platform::System& system, const PageFrame& frame,
                       const wchar_t* helpName)
    : ui::Form(app, frame.className, frame.caption, kPageWidth, kPageHeight),
      Image1(*this, L"Image1", kBannerBounds, frame.banner),
      Image2(*this, L"Image2", kBandBounds, ui::Picture::BottomBand),
      Label1(*this, L"Label1", kHeadingBounds, frame.heading),
      Help(*this, helpName, kHelpBounds, L"?"),
      Button3(*this, L"Button3", BackBounds(frame.backLeft), L"< Back"),
      Button5(*this, L"Button5", kCancelBounds, L"Cancel"),
      system_(system) {
    Label1.SetFont(HeadingFont());
    Help.OnClick = [this] { HelpClick(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
}

void WizardPage::FormActivate() { App().FormOfClass(kIntroPage).Hide(); }

void WizardPage::ShowMessage(const std::wstring& text) const { App().ShowMessage(text); }

void WizardPage::HelpClick() { App().FormOfClass(kAboutBox).Show(); }

void WizardPage::Button3Click() {
    App().FormOfClass(kIntroPage).Show();
    Hide();
}

void WizardPage::Button5Click() { App().Terminate(); }

void WizardPage::FormClose() { App().Terminate(); }

}  // namespace app
