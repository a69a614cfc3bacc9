#include "app/IntroPage.h"

#include "app/Layout.h"
#include "app/ProfileChoice.h"
#include "app/WindowClasses.h"
#include "platform/System.h"
#include "services/BrowserProfiles.h"
#include "services/PageEnvironment.h"
#include "ui/Application.h"

namespace app {

namespace {

enum Operation { kBackup, kBackupSafe, kRestore, kRestoreSafe, kConvert };
constexpr int kAnyBrowser = -2;  // also matches no browser selected (-1)

struct Route {
    int operation;
    int browser;
    const wchar_t* page;
    const wchar_t* preferred = L"";  // the browser a page with a profile list selects first; empty: its own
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
    {kBackup, kEdge, L"TForm8", L"Microsoft Edge"},
    {kRestore, kEdge, L"TForm9", L"Microsoft Edge"},
    {kBackup, kSafari, L"TForm10"},
    {kRestore, kSafari, L"TForm11"},
    {kBackupSafe, kAnyBrowser, L"TForm12"},
    {kRestoreSafe, kAnyBrowser, L"TForm14"},
    {kConvert, kAnyBrowser, L"TForm15"},
};

// Today's Opera is built on Chromium and keeps no Opera 6 to 12 settings:
// where only it is installed, the Chrome pages serve it with it chosen.
Route WithTodaysOpera(platform::System& system, const Route& route) {
    if (route.browser != kOpera || (route.operation != kBackup && route.operation != kRestore)) return route;
    if (services::WorkOutPageEnvironment(system, services::Browser::Opera, services::SearchOrder::Standard)
            .SettingsFileFound())
        return route;
    const services::ProfileList chromium = services::ListChromiumProfiles(
        system, services::WorkOutPageEnvironment(system, services::Browser::Chrome, services::SearchOrder::Standard));
    for (const services::BrowserProfile& profile : chromium.profiles) {
        const std::wstring name = profile.browser->name;
        if (name == L"Opera" || name == L"Opera GX")
            return {route.operation, route.browser, route.operation == kBackup ? L"TForm8" : L"TForm9",
                    profile.browser->name};
    }
    return route;
}

std::vector<std::wstring> IntroBrowserItems() {
    std::vector<std::wstring> items = BrowserItems();
    items.push_back(L"Microsoft Edge");
    return items;
}

}  // namespace

IntroPage::IntroPage(ui::Application& app, platform::System& system)
    : ui::Form(app, kIntroPage, L"Tallowbox 1.1.0", kPageWidth, kPageHeight),
      banner(*this, L"Image1", kBannerBounds, ui::Picture::BannerIntro),
      bottomBand(*this, L"Image2", kBandBounds, ui::Picture::BottomBand),
      heading(*this, L"Label1", kHeadingBounds, L"Welcome to Tallowbox Wizard"),
      operationChoice(*this, L"RadioGroup1", {224, 64, 185, 130}, L"Would you like to:",
                  {L"Backup", L"Backup (Safe)", L"Restore", L"Restore (Safe)", L"Convert"}),
      browserChoice(*this, L"RadioGroup2", {224, 200, 185, 156}, L"Web browser:", IntroBrowserItems()),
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
            const Route target = WithTodaysOpera(system_, route);
            ui::Form& page = App().FormOfClass(target.page);
            if (auto* choosing = dynamic_cast<ProfileChoosingPage*>(&page)) choosing->PreferBrowser(target.preferred);
            page.Show();
            return;
        }
    }
}

void IntroPage::OnUpdates() { App().FormOfClass(kUpdatePage).Show(); }

void IntroPage::OnHelp() { App().FormOfClass(kAboutBox).Show(); }

void IntroPage::OnCancel() { App().Terminate(); }

void IntroPage::OnClosed() { App().Terminate(); }

}  // namespace app
