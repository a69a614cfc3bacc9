#include "browsers/safe/SafeBackupPage.h"

#include "browsers/ie/IeFolders.h"
#include "browsers/safe/SafeBrowsers.h"
#include "browsers/safe/SafeIeSteps.h"
#include "services/FileChecks.h"
#include "services/ProcessCheck.h"

namespace browsers {

SafeBackupPage::SafeBackupPage(ui::Application& app, platform::System& system)
    : app::SafePage(app, system,
                    {{L"TForm12", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard", ui::Picture::BannerSafe},
                     L"This function will find and backup all of your browser settings. It's the safest, yet slowest way to do that. Please note: this may take a few minutes.",
                     L"Backup location:"}) {}

// The chosen browser's whole tree goes into the location under its own name,
// beside the trees of other browsers saved there.
void SafeBackupPage::OnNext() {
    if (!RequireLocation()) return;
    const SafeBrowser* browser = ChosenSafeBrowser(browserChoice.ItemIndex());
    if (!browser) return;
    const bool ie = browser->browser == services::Browser::InternetExplorer;
    // A running browser's databases would be copied half-written; the
    // registry saves Internet Explorer's keys whole while it runs.
    if (!ie && services::IsProcessRunning(System(), browser->exeName)) return ShowMessage(browser->closeMessage);
    const services::PageEnvironment found = FindSafeBrowser(System(), *browser);
    if (!found.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (ie) {
        if (!MakeLocation()) return;
        const bool copied = app::ProcessSteps(*this, System(), SafeIeBackupSteps(ie::WorkOutIeFolders(found)),
                                              {L"", Location() + L"\\", Location()});
        return FinishJob(browser->tickImage, copied);
    }
    const std::wstring tree = SafeHome(found, *browser) + L"\\" + browser->tree;
    if (!services::FolderExists(System(), tree)) return ShowMessage(L"Profile Folder Not Found.");
    // Copied onto a missing location, the tree would become the location itself.
    if (!MakeLocation()) return;
    FinishJob(browser->tickImage, app::CopyFolderAs(browser->copy, *this, System(), tree, Location()) == 0);
}

}  // namespace browsers
