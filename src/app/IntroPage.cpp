#include "app/IntroPage.h"

#include "app/Layout.h"
#include "app/WindowClasses.h"
#include "platform/System.h"
#include "ui/Application.h"

namespace app {

namespace {

enum Operation { kBackup, kBackupSafe, kRestore, kRestoreSafe, kConvert };
constexpr int kAnyBrowser = -2;  // also matches no browser selected (-1)

struct Route {
    int operation;
    int browser;
    const wchar_t* page;
};

// "Next >": the first row that matches both selections names the page to show.
constexpr Route kRoutes[] = {
    {kBackup, kInternetExplorer, L"TForm6"},
    {kRestore, kInternetExplorer, L"TForm7"},
    {kBackup, kFirefox, L"TForm4"},
    {kRestore, kFirefox, L"TForm5"},
    {kBackup, kOpera, L"TForm2"},
    {kRestore, kOpera, L"TForm3"},
    {kRestore, kChrome, L"TForm9"},
    {kBackup, kChrome, L"TForm8"},
    {kBackup, kSafari, L"TForm10"},
    {kRestore, kSafari, L"TForm11"},
    {kBackupSafe, kAnyBrowser, L"TForm12"},
    {kRestoreSafe, kAnyBrowser, L"TForm14"},
    {kConvert, kAnyBrowser, L"TForm15"},
};

}  // namespace

IntroPage::IntroPage(ui::Application& app, platform::System& system)
    : ui::Form(app, kIntroPage, L"Tallowbox 1.1.0", kPageWidth, kPageHeight),
      banner(*this, L"Image1", kBannerBounds, ui::Picture::BannerIntro),
      bottomBand(*this, L"Image2", kBandBounds, ui::Picture::BottomBand),
      heading(*this, L"Label1", kHeadingBounds, L"Welcome to Tallowbox Wizard"),
      operationChoice(*this, L"RadioGroup1", {224, 64, 185, 130}, L"Would you like to:",
                  {L"Backup", L"Backup (Safe)", L"Restore", L"Restore (Safe)", L"Convert"}),
      browserChoice(*this, L"RadioGroup2", {224, 200, 185, 133}, L"Web browser:", BrowserItems()),
      nextButton(*this, L"Button1", kNextBounds, L"Next >", true),
      updatesButton(*this, L"Button2", {48, kBottomRowTop, 75, 25}, L"Updates"),
      backButton(*this, L"Button3", BackBounds(), L"< Back"),
      helpButton(*this, L"Button4", kHelpBounds, L"?"),
      cancelButton(*this, L"Button5", kCancelBounds, L"Cancel"),
      system_(system) {
    heading.SetFont(HeadingFont());
    backButton.SetEnabled(false);
    operationChoice.OnClick = [this] { OnOperationChosen(); };
    nextButton.OnClick = [this] { OnNext(); };
    updatesButton.OnClick = [this] { OnUpdates(); };
    helpButton.OnClick = [this] { OnHelp(); };
    cancelButton.OnClick = [this] { OnCancel(); };
    OnActivate = [this] { OnActivated(); };
    OnClose = [this] { OnClosed(); };
}

// A download the update page left behind goes; whether there was one does not matter.
void IntroPage::OnActivated() {
    system_.DeleteFile(L"Update.exe");
    App().FormOfClass(kUpdatePage).Hide();
}

// Safe and Convert choose no browser here: the safe pages have their own choice.
void IntroPage::OnOperationChosen() {
    const int operation = operationChoice.ItemIndex();
    if (operation == kBackupSafe || operation == kRestoreSafe) SetBrowsersEnabled(false);
    if (operation == kBackup || operation == kRestore || operation == kConvert) SetBrowsersEnabled(true);
    if (operation == kConvert) SetBrowsersEnabled(false);
}

void IntroPage::SetBrowsersEnabled(bool enabled) {
    for (int item = 0; item < static_cast<int>(browserChoice.Items().size()); ++item)
        browserChoice.SetItemEnabled(item, enabled);
}

// The page shown hides this one when it becomes active; an unmatched choice does nothing.
void IntroPage::OnNext() {
    const int operation = operationChoice.ItemIndex();
    const int browser = browserChoice.ItemIndex();
    for (const Route& route : kRoutes) {
        if (route.operation == operation && (route.browser == browser || route.browser == kAnyBrowser)) {
            App().FormOfClass(route.page).Show();
            return;
        }
    }
}

void IntroPage::OnUpdates() { App().FormOfClass(kUpdatePage).Show(); }

void IntroPage::OnHelp() { App().FormOfClass(kAboutBox).Show(); }

void IntroPage::OnCancel() { App().Terminate(); }

void IntroPage::OnClosed() { App().Terminate(); }

}  // namespace app
