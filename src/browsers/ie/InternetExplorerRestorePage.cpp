/*
 * Restores Internet Explorer's keys from hive files, and merges its Cookies, Favorites and
 * Recovery folders back, from a backup location. RestoreItems mirrors the backup's table box for
 * box, with folderInto targets. OnNext refuses while iexplore.exe runs, then checks the settings
 * file, the location and the profile folder, and gathers the reads. PrepareRestore then saves the
 * current state through BackUpIeItems before the table is walked.
 */
#include "browsers/ie/InternetExplorerRestorePage.h"

#include <vector>

#include "app/ItemSteps.h"
#include "app/RestoreGuard.h"
#include "browsers/ie/IeFolders.h"
#include "browsers/ie/IeItems.h"
#include "browsers/ie/IeKeys.h"
#include "services/PageEnvironment.h"
#include "services/ProcessCheck.h"

namespace browsers {

namespace {

using app::IfFolderMissing;
using namespace ie;

// Keys are restored from the hive files that are there; folders merge into
// Internet Explorer's. The backup's own cookie index stays out, so the
// browser's index of the cookies it has keeps its place.
std::vector<app::ItemStep> RestoreItems(const IeFolders& folders) {
    const auto restore = [](const HiveKey& key) { return KeyStep(key, KeyDirection::Restore); };
    // Uses the same boxes and tick images as the backup's table, so one set of ticks drives both.
    return {
        {.box = 1, .tickImage = 3, .registry = {restore(kAutocomplete)}},
        {.box = 2, .tickImage = 4, .folder = L"Cookies", .ifFolderMissing = IfFolderMissing::Untick,
         .folderInto = folders.cookiesParent, .leaveOut = L"index.dat"},
        {.box = 4, .tickImage = 6, .folder = L"Favorites", .ifFolderMissing = IfFolderMissing::Untick,
         .folderInto = folders.profileFolder},
        {.box = 5, .tickImage = 7, .registry = {restore(kHistory)}},
        {.box = 6, .tickImage = 8, .registry = {restore(kSearchProviders)}},
        {.box = app::kAlways, .registry = {kPause}},
        {.box = 7, .tickImage = 9, .folder = L"Recovery", .ifFolderMissing = IfFolderMissing::Untick,
         .registry = {restore(kSessions)}, .folderInto = folders.dataFolder},
        {.box = 8, .tickImage = 10, .registry = SettingsSteps(KeyDirection::Restore)},
        {.box = 9, .tickImage = 11, .registry = {restore(kToolbar)}},
        {.box = 10, .tickImage = 12, .registry = {restore(kLinksBar)}},
    };
}

}  // namespace

// Uses the same window name "TForm7", texts and kIeItems as TForm7.
InternetExplorerRestorePage::InternetExplorerRestorePage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm7", L"Tallowbox - Restore", L"Welcome to Internet Explorer Restore Wizard", ui::Picture::BannerIE},
                     L"Restore the following:", L"Backup location:", kIeItems}) {}

void InternetExplorerRestorePage::OnNext() {
    // Checked first, before any environment is worked out.
    if (services::IsProcessRunning(System(), L"iexplore.exe")) return ShowMessage(L"Please Close Internet Explorer");
    // Uses the Standard order, unlike the backup page's own order.
    const services::PageEnvironment ie = services::WorkOutPageEnvironment(
        System(), services::Browser::InternetExplorer, services::SearchOrder::Standard);
    if (!ie.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    const ie::IeFolders folders = ie::WorkOutIeFolders(ie);
    const std::vector<app::ItemStep> items = RestoreItems(folders);
    // Only the source is given, since each folder step names its own target and the keys need
    // none.
    const app::ItemPaths paths{Location() + L"\\", L"", L"", true};
    if (!app::RequireSomethingToRestore(*this, System(), {{items, paths}})) return;
    // Boxes 2 and 4 are Cookies and Favorites, matching the table.
    if (ie::ProfileFolderMissing(System(), folders, Location(), ItemBox(2).Checked(), ItemBox(4).Checked()))
        return ShowMessage(L"Profile Folder Not Found.");
    // A restore the token cannot make needs no saved copy.
    app::CheckKeyPrivileges(System(), this, items);
    app::ItemReads reads(System());
    // The reads cover the table and paths that the final walk uses.
    reads.Add(this, items, paths);
    // The lambda captures folders by reference, so save is only good while OnNext runs.
    const app::SaveWalk save = [this, &folders](platform::System& system, const std::wstring& folder) {
        return BackUpIeItems(*this, system, folders, folder);
    };
    const app::RestoreSubject subject{L"Internet Explorer", L"Internet Explorer", folders.profileFolder};
    // A false return stops before any key or folder is restored.
    if (!app::PrepareRestore(*this, System(), Location(), subject, reads, save)) return;
    // Its result is not checked, and Done follows either way.
    app::ProcessItems(*this, System(), items, paths);
    Done();
}

}  // namespace browsers
