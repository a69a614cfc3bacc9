#include "browsers/safe/SafeRestorePage.h"

#include "app/RestoreGuard.h"
#include "browsers/ie/IeFolders.h"
#include "browsers/safe/SafeBrowsers.h"
#include "browsers/safe/SafeIeSteps.h"
#include "services/FileChecks.h"
#include "services/FirefoxProfileFolder.h"
#include "services/ItemFileCopy.h"
#include "services/ProcessCheck.h"
#include "services/ProfilesIni.h"

namespace browsers {

SafeRestorePage::SafeRestorePage(ui::Application& app, platform::System& system)
    : app::SafePage(app, system,
                    {{L"TForm14", L"Tallowbox - Restore", L"Welcome to Safe Restore Wizard", ui::Picture::BannerSafe},
                     L"This function will find and restore all of your browser settings. It's the safest, yet slowest way to do that. Please note: this may take a few minutes.",
                     L"Backups location:"}) {}

// The saved tree of the chosen browser merges into the folder it was saved
// from, found anew on this machine: saved files replace live ones, files only
// the live tree has stay.
void SafeRestorePage::OnNext() {
    if (!RequireLocation()) return;
    const SafeBrowser* browser = ChosenSafeBrowser(browserChoice.ItemIndex());
    if (!browser) return;
    // Restored over a running browser's databases, the files would be damaged
    // and then overwritten by the browser's own state when it exits.
    if (services::IsProcessRunning(System(), browser->exeName)) return ShowMessage(browser->closeMessage);
    const services::PageEnvironment found = FindSafeBrowser(System(), *browser);
    if (!found.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    const std::wstring& name = browserChoice.Items()[browserChoice.ItemIndex()];
    const app::SaveWalk save = [this, browser, &found](platform::System& system, const std::wstring& folder) {
        return CopySafeBrowser(*this, system, *browser, found, folder);
    };
    app::ItemReads reads(System());
    if (browser->browser == services::Browser::InternetExplorer) {
        const ie::IeFolders folders = ie::WorkOutIeFolders(found);
        const std::vector<app::ItemStep> steps = SafeIeRestoreSteps(folders);
        const app::ItemPaths paths{Location() + L"\\", L"", L"", true};
        // Without any of its hive files and folders the location holds no safe
        // backup; without the profile folder the copies would make one.
        if (!app::HoldsSomethingToRestore(System(), nullptr, {{steps, paths}}) ||
            ie::ProfileFolderMissing(System(), folders, Location(), true, true))
            return ShowMessage(L"Profile Folder Not Found.");
        // A restore the token cannot make needs no saved copy.
        app::CheckKeyPrivileges(System(), nullptr, steps);
        reads.Add(nullptr, steps, paths);
        if (!app::PrepareRestore(*this, System(), Location(), {name, name + L" safe", folders.profileFolder}, reads, save))
            return;
        return FinishJob(browser->tickImage, app::ProcessSteps(*this, System(), steps, paths));
    }
    const std::wstring home = SafeHome(found, *browser);
    const std::wstring saved = Location() + L"\\" + browser->tree;
    // Without the saved tree there is nothing to restore; without its home the
    // copy would become that folder instead of going into it.
    if (!services::FolderExists(System(), saved) || !services::FolderExists(System(), home))
        return ShowMessage(L"Profile Folder Not Found.");
    reads.AddFolder(saved);
    const std::wstring live = home + L"\\" + browser->tree;
    if (!app::PrepareRestore(*this, System(), Location(), {name, name + L" safe", live}, reads, save)) return;
    const bool firefox = browser->browser == services::Browser::Firefox;
    // The profile in use is the one the installation names now, before the
    // saved "profiles.ini" replaces that file.
    const std::wstring profile =
        firefox ? services::FirefoxProfileFolder(found.settingsFolder,
                                                 services::ReadProfileInUsePath(System(), found.settingsFilePath))
                : std::wstring{};
    bool copied = app::CopyFolderAs(browser->copy, *this, System(), saved, home) == 0;
    // A live journal beside a restored database would be replayed onto it.
    // After a copy that failed somewhere, a live file may have stayed, and its
    // journal with it.
    if (copied) copied = services::RemoveStaleCompanions(System(), saved, home + L"\\" + browser->tree, &CopyReport());
    // Firefox rebuilds its extension cache from the restored extensions.
    if (firefox) System().DeleteFile(profile + L"\\extensions.cache");
    FinishJob(browser->tickImage, copied);
}

}  // namespace browsers
