#include "browsers/safe/SafeBackupPage.h"

#include "app/BackupProof.h"
#include "browsers/ie/IeFolders.h"
#include "browsers/safe/SafeBrowsers.h"
#include "services/FileChecks.h"
#include "services/ProcessCheck.h"

namespace browsers {

SafeBackupPage::SafeBackupPage(ui::Application& app, platform::System& system)
    : app::SafePage(app, system,
                    {{L"TForm12", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard", ui::Picture::BannerSafe},
                     L"This function will find and backup all of your browser settings. It's the safest, yet slowest way to do that. Please note: this may take a few minutes.",
                     L"Backup location:"}) {}

// The chosen browser's whole tree goes into the location under its own name,
// beside the trees of other browsers saved there, and the manifest of what
// went there beside it.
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
    const std::wstring source =
        ie ? ie::WorkOutIeFolders(found).profileFolder : SafeHome(found, *browser) + L"\\" + browser->tree;
    if (!ie && !services::FolderExists(System(), source)) return ShowMessage(L"Profile Folder Not Found.");
    if (!MakeLocation()) return;
    services::WriteRecord record(System());
    const bool copied = CopySafeBrowser(*this, record, *browser, found, Location());
    const std::wstring& name = browserChoice.Items()[browserChoice.ItemIndex()];
    app::WriteBackupManifest(*this, System(), record, {name + L" safe", name, source}, Location());
    FinishJob(browser->tickImage, copied);
}

}  // namespace browsers
