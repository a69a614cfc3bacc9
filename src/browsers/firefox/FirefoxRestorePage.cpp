/*
 * Restores the ticked Firefox items from a backup location into a closed Firefox-family profile
 * the user chose. kRestoreItems ties each item box to the files and folder that go back. OnNext
 * checks the profile, the location and the profile folder, and gathers the reads. It then lets
 * PrepareRestore save what will be replaced, through BackUpFirefoxItems. Only after that does
 * ProcessItems copy the items, so every check returns before any item reaches the profile.
 */
#include "browsers/firefox/FirefoxRestorePage.h"

#include "app/ItemSteps.h"
#include "app/RestoreGuard.h"
#include "browsers/firefox/FirefoxFamily.h"
#include "browsers/firefox/FirefoxItems.h"
#include "services/FileChecks.h"

namespace browsers {

namespace {

using app::IfFolderMissing;

// Files are copied from the location into the profile, folders with
// CopyFolderTree into the profile, where they merge with what is there.
const app::ItemStep kRestoreItems[] = {
    {.box = 1, .tickImage = 3, .files = {L"bookmarks.html", L"places.sqlite", L"favicons.sqlite"},
     .folder = L"bookmarkbackups"},
    {.box = 2, .tickImage = 4, .files = {L"cookies.txt", L"cookies.sqlite"}},
    {.box = 3, .tickImage = 5, .files = {L"downloads.rdf", L"downloads.sqlite"}},
    // Firefox rebuilds its extension cache from the restored folder.
    {.box = 4, .tickImage = 6,
     .files = {L"extensions.ini", L"extensions.json", L"addons.json", L"extension-preferences.json",
               L"extension-settings.json"},
     .folder = L"extensions", .ifFolderMissing = IfFolderMissing::Untick, .deleteAfterFolder = L"extensions.cache"},
    {.box = 5, .tickImage = 7, .files = {L"history.dat", L"places.sqlite"}},
    {.box = 6, .tickImage = 8, .files = {L"mimeTypes.rdf", L"handlers.json"}},
    {.box = 7, .tickImage = 9, .files = {L"prefs.js", L"user.js"}, .folder = L"preferences"},
    {.box = 8, .tickImage = 10, .files = {L"formhistory.dat", L"formhistory.sqlite", L"autofill-profiles.json"}},
    // "signons.txt" comes from older backups.
    {.box = 9, .tickImage = 11,
     .files = {L"key3.db", L"signons.txt", L"signons2.txt", L"signons3.txt", L"signons.sqlite", L"logins.json",
               L"logins-backup.json", L"key4.db"}},
    {.box = 10, .tickImage = 12, .files = {L"hostperm.1", L"content-prefs.sqlite", L"permissions.sqlite"}},
    {.box = 11, .tickImage = 13, .files = {L"search.rdf", L"search.sqlite", L"search.json.mozlz4"},
     .folder = L"searchplugins", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 12, .tickImage = 14, .files = {L"sessionstore.js", L"sessionstore.jsonlz4"},
     .folder = L"sessionstore-backups"},
    {.box = 13, .tickImage = 15, .files = {L"persdict.dat"}},
    {.box = 14, .tickImage = 16, .files = {L"localstore.rdf", L"xulstore.json"}},
    {.box = 15, .tickImage = 17, .folder = L"chrome"},
};

}  // namespace

// Shares the window name "TForm5", its texts and kFirefoxItems with TForm5; the lambda is how this
// page gets its profile list.
FirefoxRestorePage::FirefoxRestorePage(ui::Application& app, platform::System& system)
    : app::ProfileItemPage(app, system,
                           {{L"TForm5", L"Tallowbox - Restore", L"Welcome to Firefox Restore Wizard", ui::Picture::BannerFirefox},
                            L"Restore the following:", L"Backups location:", kFirefoxItems},
                           [](platform::System& system) {
                               // Uses the Standard order, so the list is the one ListFirefoxFamily
                               // builds for that order.
                               return ListFirefoxFamily(system, services::SearchOrder::Standard);
                           }) {}

// The order matters: a profile must be chosen before its folder can be checked, and the save
// inside PrepareRestore must succeed before ProcessItems writes anything.
void FirefoxRestorePage::OnNext() {
    // With nothing installed, a running Firefox is still named first.
    const std::optional<services::BrowserProfile> chosen = ChosenClosedProfile(services::FirefoxBrowsers());
    // An empty result ends the step with nothing read or written.
    if (!chosen) return;
    if (!RequireLocation()) return;
    // The closing "\" is stripped so the paths below add exactly one.
    const std::wstring profile = FirefoxProfilePath(*chosen);
    // A folder copy onto a missing profile would become the profile itself.
    if (!services::FolderExists(System(), profile)) return ShowMessage(L"Profile Folder Not Found.");
    // Copies go from the location to the profile: location "D:\bk" and profile "C:\p" give
    // "D:\bk\" and "C:\p\".
    const app::ItemPaths paths{Location() + L"\\", profile + L"\\", profile, true};
    // Runs before the reads are gathered and before anything is saved.
    if (!app::RequireSomethingToRestore(*this, System(), {{kRestoreItems, paths}})) return;
    app::ItemReads reads(System());
    // The reads cover the same table and paths that ProcessItems walks later, and they are handed
    // to PrepareRestore.
    reads.Add(this, kRestoreItems, paths);
    // The lambda captures profile by reference, so save is only good while OnNext runs.
    const app::SaveWalk save = [this, &profile](platform::System& system, const std::wstring& folder) {
        return BackUpFirefoxItems(*this, system, profile, folder);
    };
    // The subject names the chosen profile's browser, "Firefox" and the profile folder; a false
    // return stops before ProcessItems.
    if (!app::PrepareRestore(*this, System(), Location(), {chosen->browser->name, L"Firefox", profile}, reads, save)) return;
    // Its result is not checked, and Done follows either way.
    app::ProcessItems(*this, System(), kRestoreItems, paths);
    Done();
}

}  // namespace browsers
