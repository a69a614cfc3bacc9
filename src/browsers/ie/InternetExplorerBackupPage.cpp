/*
 * Backs up Internet Explorer's registry keys as hive files, and its Cookies, Favorites and
 * Recovery folders, into a location. BackupItems builds the step table from the folders worked out
 * for this Windows. BackUpIeItems makes the location and walks that table, both for this page and
 * as the restore page's save. OnNext checks the settings file and the location, walks through a
 * WriteRecord, then writes the manifest from that record.
 */
#include "browsers/ie/InternetExplorerBackupPage.h"

#include <vector>

#include "app/BackupProof.h"
#include "app/ItemSteps.h"
#include "browsers/ie/IeFolders.h"
#include "browsers/ie/IeItems.h"
#include "browsers/ie/IeKeys.h"
#include "services/CreateFolderPath.h"
#include "services/PageEnvironment.h"

namespace browsers {

namespace {

using app::IfFolderMissing;
using namespace ie;

// Keys are saved as hive files into the location, folders copied into it with
// CopyFolderTree. "rec.reg" is written even when there is no "Recovery" folder.
std::vector<app::ItemStep> BackupItems(const IeFolders& folders) {
    const auto save = [](const HiveKey& key) { return KeyStep(key, KeyDirection::Save); };
    // Box 3, the item kIeItems marks Unused, has no step here; the kAlways pause runs between the
    // search providers and the sessions whatever is ticked.
    return {
        {.box = 1, .tickImage = 3, .registry = {save(kAutocomplete)}},
        {.box = 2, .tickImage = 4, .folder = L"Cookies", .ifFolderMissing = IfFolderMissing::Untick,
         .folderParent = folders.cookiesParent + L"\\"},
        {.box = 4, .tickImage = 6, .folder = L"Favorites", .ifFolderMissing = IfFolderMissing::Untick,
         .folderParent = folders.profileFolder + L"\\"},
        {.box = 5, .tickImage = 7, .registry = {save(kHistory)}},
        {.box = 6, .tickImage = 8, .registry = {save(kSearchProviders)}},
        {.box = app::kAlways, .registry = {kPause}},
        {.box = 7, .tickImage = 9, .folder = L"Recovery", .ifFolderMissing = IfFolderMissing::Untick,
         .registry = {save(kSessions)}, .folderParent = folders.dataFolder},
        {.box = 8, .tickImage = 10, .registry = SettingsSteps(KeyDirection::Save)},
        {.box = 9, .tickImage = 11, .registry = {save(kToolbar)}},
        {.box = 10, .tickImage = 12, .registry = {save(kLinksBar)}},
    };
}

}  // namespace

// Shared with the restore page, whose save lambda passes its own folder as location.
bool BackUpIeItems(app::ItemPage& page, platform::System& system, const ie::IeFolders& folders,
                   const std::wstring& location) {
    // The location is made first, so a save folder given by the restore exists before any copy.
    services::CreateFolderPath(system, location);
    // The source path is empty because every folder step carries its own parent and the keys need
    // none; the result is the one ProcessItems returns.
    return app::ProcessItems(page, system, BackupItems(folders), {L"", location + L"\\", location});
}

// Uses the same window name "TForm6", texts and kIeItems as TForm6.
InternetExplorerBackupPage::InternetExplorerBackupPage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm6", L"Tallowbox - Backup", L"Welcome to Internet Explorer Backup Wizard", ui::Picture::BannerIE},
                     L"Backup the following:", L"Backup location:", kIeItems}) {}

// Internet Explorer may run meanwhile: the registry saves a key in use as it is.
void InternetExplorerBackupPage::OnNext() {
    // Uses this page's own search order, unlike the Standard order of the restore page.
    const services::PageEnvironment ie = services::WorkOutPageEnvironment(
        System(), services::Browser::InternetExplorer, services::SearchOrder::InternetExplorerBackup);
    // Stops before the location is looked at.
    if (!ie.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // MakeLocation runs only once RequireLocation has passed.
    if (!MakeLocation()) return;
    const ie::IeFolders folders = ie::WorkOutIeFolders(ie);
    // The walk writes through record, which WriteBackupManifest is then given; the result of
    // BackUpIeItems is not checked.
    services::WriteRecord record(System());
    BackUpIeItems(*this, record, folders, Location());
    // The subject names Internet Explorer twice, along with the profile folder.
    app::WriteBackupManifest(*this, System(), record, {L"Internet Explorer", L"Internet Explorer", folders.profileFolder},
                             Location());
    Done();
}

}  // namespace browsers
