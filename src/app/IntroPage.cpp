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

TForm1::TForm1(ui::Application& app, platform::System& system)
    : ui::Form(app, kIntroPage, L"Tallowbox 1.1.0", kPageWidth, kPageHeight),
      Image1(*this, L"Image1", kBannerBounds, ui::Picture::BannerIntro),
      Image2(*this, L"Image2", kBandBounds, ui::Picture::BottomBand),
      Label1(*this, L"Label1", kHeadingBounds, L"Welcome to Tallowbox Wizard"),
      RadioGroup1(*this, L"RadioGroup1", {224, 64, 185, 130}, L"Would you like to:",
                  {L"Backup", L"Backup (Safe)", L"Restore", L"Restore (Safe)", L"Convert"}),
      RadioGroup2(*this, L"RadioGroup2", {224, 200, 185, 133}, L"Web browser:", BrowserItems()),
      Button1(*this, L"Button1", kNextBounds, L"Next >", true),
      Button2(*this, L"Button2", {48, kBottomRowTop, 75, 25}, L"Updates"),
      Button3(*this, L"Button3", BackBounds(), L"< Back"),
      Button4(*this, L"Button4", kHelpBounds, L"?"),
      Button5(*this, L"Button5", kCancelBounds, L"Cancel"),
      system_(system) {
    Label1.SetFont(HeadingFont());
    Button3.SetEnabled(false);
    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
}

// A download the update page left behind goes; whether there was one does not matter.
void TForm1::FormActivate() {
    system_.DeleteFile(L"Update.exe");
    App().FormOfClass(kUpdatePage).Hide();
}

// Safe and Convert choose no browser here: the safe pages have their own choice.
void TForm1::RadioGroup1Click() {
    const int operation = RadioGroup1.ItemIndex();
    if (operation == kBackupSafe || operation == kRestoreSafe) SetBrowsersEnabled(false);
    if (operation == kBackup || operation == kRestore || operation == kConvert) SetBrowsersEnabled(true);
    if (operation == kConvert) SetBrowsersEnabled(false);
}

void TForm1::SetBrowsersEnabled(bool enabled) {
    for (int item = 0; item < static_cast<int>(RadioGroup2.Items().size()); ++item)
        RadioGroup2.SetItemEnabled(item, enabled);
}

// The page shown hides this one when it becomes active; an unmatched choice does nothing.
void TForm1::Button1Click() {
    const int operation = RadioGroup1.ItemIndex();
    const int browser = RadioGroup2.ItemIndex();
    for (const Route& route : kRoutes) {
        if (route.operation == operation && (route.browser == browser || route.browser == kAnyBrowser)) {
            App().FormOfClass(route.page).Show();
            return;
        }
    }
}

void TForm1::Button2Click() { App().FormOfClass(kUpdatePage).Show(); }

void TForm1::Button4Click() { App().FormOfClass(kAboutBox).Show(); }

void TForm1::Button5Click() { App().Terminate(); }

void TForm1::FormClose() { App().Terminate(); }

}  // namespace app
