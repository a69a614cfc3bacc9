/*
 * Backs up the ticked Firefox items of a chosen profile. The constructor offers profiles of
 * Firefox and related browsers in the backup search order and moves "< Back" further right. OnNext
 * needs a chosen profile, a location and an existing profile folder, makes the location, then
 * copies through a services::WriteRecord that is afterwards handed to WriteBackupManifest before
 * Done.
 */
#include "browsers/firefox/FirefoxBackupPage.h"

#include "app/BackupProof.h"
#include "app/ItemSteps.h"
#include "browsers/firefox/FirefoxFamily.h"
#include "browsers/firefox/FirefoxItems.h"
#include "services/CreateFolderPath.h"
#include "services/FileChecks.h"

namespace browsers {

namespace {

// Passed as PageFrame::backLeft in place of the default app::kBackLeft, which this name hides
// within the file.
constexpr int kBackLeft = 343;  // "< Back" stands further right on this page than on the others

using app::FolderCopy;
using app::IfFolderMissing;

// Files are copied from the profile to the location; "extensions" goes with
// CopyFolderTree, the other folders with the page copy.
const app::ItemStep kBackupItems[] = {
    {.box = 1, .tickImage = 3, .files = {L"bookmarks.html", L"places.sqlite", L"favicons.sqlite"},
     .folder = L"bookmarkbackups", .folderCopy = FolderCopy::Page},
    {.box = 2, .tickImage = 4, .files = {L"cookies.txt", L"cookies.sqlite"}},
    {.box = 3, .tickImage = 5, .files = {L"downloads.rdf", L"downloads.sqlite"}},
    {.box = 4, .tickImage = 6,
     .files = {L"extensions.ini", L"extensions.json", L"addons.json", L"extension-preferences.json",
               L"extension-settings.json"},
     .folder = L"extensions"},
    {.box = 5, .tickImage = 7, .files = {L"history.dat", L"places.sqlite"}},
    {.box = 6, .tickImage = 8, .files = {L"mimeTypes.rdf", L"handlers.json"}},
    {.box = 7, .tickImage = 9, .files = {L"prefs.js", L"user.js"}, .folder = L"preferences",
     .folderCopy = FolderCopy::Page},
    {.box = 8, .tickImage = 10, .files = {L"formhistory.dat", L"formhistory.sqlite", L"autofill-profiles.json"}},
    {.box = 9, .tickImage = 11,
     .files = {L"key3.db", L"signons2.txt", L"signons3.txt", L"signons.sqlite", L"logins.json", L"logins-backup.json",
               L"key4.db"}},
    {.box = 10, .tickImage = 12, .files = {L"hostperm.1", L"content-prefs.sqlite", L"permissions.sqlite"}},
    {.box = 11, .tickImage = 13, .files = {L"search.rdf", L"search.sqlite", L"search.json.mozlz4"},
     .folder = L"searchplugins", .folderCopy = FolderCopy::Page},
    {.box = 12, .tickImage = 14, .files = {L"sessionstore.js", L"sessionstore.jsonlz4"},
     .folder = L"sessionstore-backups", .folderCopy = FolderCopy::Page},
    {.box = 13, .tickImage = 15, .files = {L"persdict.dat"}},
    {.box = 14, .tickImage = 16, .files = {L"localstore.rdf", L"xulstore.json"}},
    {.box = 15, .tickImage = 17, .folder = L"chrome", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
};

}  // namespace

// Unlike the Chrome walk, profile comes without a trailing "\", and one is added here for the file
// paths.
bool BackUpFirefoxItems(app::ItemPage& page, platform::System& system, const std::wstring& profile,
                        const std::wstring& location) {
    services::CreateFolderPath(system, location);
    // Returns whatever ProcessItems returns for the walk.
    return app::ProcessItems(page, system, kBackupItems, {profile + L"\\", location + L"\\", location});
}

FirefoxBackupPage::FirefoxBackupPage(ui::Application& app, platform::System& system)
    : app::ProfileItemPage(app, system,
                           {{L"TForm4", L"Tallowbox - Backup", L"Welcome to Firefox Backup Wizard", ui::Picture::BannerFirefox, kBackLeft},
                            L"Backup the following:", L"Backup location:", kFirefoxItems},
                           [](platform::System& system) {
                               // The lambda fixes the backup search order; the page calls it to
                               // fill its profile choice.
                               return ListFirefoxFamily(system, services::SearchOrder::FirefoxBackup);
                           }) {}

void FirefoxBackupPage::OnNext() {
    // With nothing installed, a running Firefox is still named first.
    const std::optional<services::BrowserProfile> chosen = ChosenClosedProfile(services::FirefoxBrowsers());
    // Returns with nothing changed when no profile comes back.
    if (!chosen) return;
    if (!RequireLocation()) return;
    // From here on the folder is the one FirefoxProfilePath gives, not chosen->folder directly;
    // the existence check and the manifest both use it.
    const std::wstring profile = FirefoxProfilePath(*chosen);
    if (!services::FolderExists(System(), profile)) return ShowMessage(L"Profile Folder Not Found.");
    if (!MakeLocation()) return;
    // Copies go through this record instead of System(), and the same record is handed to
    // WriteBackupManifest afterwards.
    services::WriteRecord record(System());
    // The walk's result is not tested; the manifest is written either way.
    BackUpFirefoxItems(*this, record, profile, Location());
    app::WriteBackupManifest(*this, System(), record, {L"Firefox", L"Firefox", profile}, Location());
    // Called only after the manifest is written.
    Done();
}

}  // namespace browsers
