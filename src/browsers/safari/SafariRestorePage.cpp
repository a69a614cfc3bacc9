/*
 * Restores a Safari backup from the chosen location into the live Safari folder, with
 * "Preferences" going into the folder above it. OnNext checks that Safari is closed, that the
 * settings file and Safari folder exist and that a location is set. It then derives both target
 * folders and checks that the backup holds something. PrepareRestore saves the live items with
 * BackUpSafariItems before the three runs copy in table order.
 */
#include "browsers/safari/SafariRestorePage.h"

#include "app/RestoreGuard.h"
#include "browsers/safari/SafariItems.h"
#include "browsers/safari/SafariSteps.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"
#include "services/ProcessCheck.h"
#include "services/TextReplace.h"

namespace browsers {

SafariRestorePage::SafariRestorePage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm11", L"Restore - Safari", L"Welcome to Safari Restore Wizard", ui::Picture::BannerSafari},
                     L"Restore the following:", L"Backup location:", kSafariItems}) {}

void SafariRestorePage::OnNext() {
    if (services::IsProcessRunning(System(), L"Safari.exe")) return ShowMessage(L"Please Close Safari");
    const services::PageEnvironment safari =
        services::WorkOutPageEnvironment(System(), services::Browser::Safari, services::SearchOrder::Standard);
    if (!safari.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // Every "Bookmarks.plist" in the path found goes; a folder copy onto a
    // Safari folder that is not there would make one.
    if (!services::FolderExists(System(), safari.settingsFolder)) return ShowMessage(L"Profile Folder Not Found.");
    // For "C:\D\Apple Computer\Safari\Bookmarks.plist" this gives "C:\D\Apple Computer\Safari",
    // and the next line gives "C:\D\Apple Computer".
    const std::wstring safariFolder = services::ReplaceAllIgnoreCase(safari.settingsFilePath, L"\\Bookmarks.plist");
    const std::wstring appleFolder =
        services::ReplaceAllIgnoreCase(safari.settingsFilePath, L"\\Safari\\Bookmarks.plist");
    const std::wstring from = Location() + L"\\";
    // The targets get a trailing "\" for appending item names; the bare folders travel alongside
    // them.
    const app::ItemPaths intoSafari{from, safariFolder + L"\\", safariFolder, true};
    const app::ItemPaths intoApple{from, appleFolder + L"\\", appleFolder, true};
    // The runs are listed in the same order and with the same paths as the ProcessItems calls
    // below.
    if (!app::RequireSomethingToRestore(*this, System(),
                                        {{kSafariBeforePreferences, intoSafari},
                                         {kSafariPreferences, intoApple},
                                         {kSafariAfterPreferences, intoSafari}}))
        return;
    app::ItemReads reads(System());
    reads.Add(this, kSafariBeforePreferences, intoSafari);
    reads.Add(this, kSafariPreferences, intoApple);
    reads.Add(this, kSafariAfterPreferences, intoSafari);
    // The current Safari state is saved with the backup page's own walk, so the saved copy has a
    // backup's layout.
    const app::SaveWalk save = [this, &safari](platform::System& system, const std::wstring& folder) {
        return BackUpSafariItems(*this, system, safari, folder);
    };
    // When this returns false, nothing has been restored yet.
    if (!app::PrepareRestore(*this, System(), Location(), {L"Safari", L"Safari", safariFolder}, reads, save)) return;
    // Preferences is restored between the two Safari-folder runs, in table order.
    app::ProcessItems(*this, System(), kSafariBeforePreferences, intoSafari);
    app::ProcessItems(*this, System(), kSafariPreferences, intoApple);
    app::ProcessItems(*this, System(), kSafariAfterPreferences, intoSafari);
    // Done runs after all three runs have been attempted.
    Done();
}

}  // namespace browsers
