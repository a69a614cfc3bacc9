#include "browsers/chrome/ChromeBackupPage.h"

#include "app/BackupProof.h"
#include "app/ItemSteps.h"
#include "browsers/chrome/ChromeFamily.h"
#include "browsers/chrome/ChromeKeySteps.h"
#include "browsers/chrome/ChromeItems.h"
#include "services/CreateFolderPath.h"
#include "services/FileChecks.h"

namespace browsers {

namespace {

using app::IfFolderMissing;

// Files are copied from the profile to the location, folders with CopyFolderTree.
// "Cache" is ticked only through "Select All"; it saves what the restore page restores.
const app::ItemStep kBackupItems[] = {
    {.box = 1, .tickImage = 3, .files = {L"Bookmarks"}},
    {.box = 3, .tickImage = 5, .files = {L"Cookies", L"Network\\Cookies"}},
    {.box = 4, .tickImage = 6, .files = {L"Current Session"}, .folder = L"Sessions"},
    {.box = 5, .tickImage = 7, .files = {L"Current Tabs"}},
    {.box = 6, .tickImage = 8, .folder = L"Extensions", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 7, .tickImage = 9, .files = {L"Extension Cookies"}},
    {.box = 8, .tickImage = 10, .files = {L"History", L"Favicons"}},
    {.box = 9, .tickImage = 11, .files = {L"Last Session"}},
    {.box = 10, .tickImage = 12, .files = {L"Last Tabs"}},
    {.box = 11, .tickImage = 13, .folder = L"Plugin Data", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 12, .tickImage = 14, .files = {L"Preferences"}},
    {.box = 13, .tickImage = 15, .files = {L"Thumbnails", L"Top Sites"}},
    {.box = 14, .tickImage = 16, .files = {L"Visited Links"}},
    {.box = 15, .tickImage = 17, .files = {L"Web Data", L"Login Data", L"Login Data For Account"}},
    {.box = 2, .tickImage = 4, .folder = L"Cache", .ifFolderMissing = IfFolderMissing::Untick},
};

}  // namespace

bool BackUpChromeItems(app::ItemPage& page, platform::System& system, const std::wstring& profile,
                       const std::wstring& location) {
    services::CreateFolderPath(system, location);
    return app::ProcessItems(page, system, kBackupItems, {profile, location + L"\\", location});
}

ChromeBackupPage::ChromeBackupPage(ui::Application& app, platform::System& system)
    : app::ProfileItemPage(app, system,
                           {{L"TForm8", L"Tallowbox - Backup", L"Welcome to Google Chrome Backup Wizard", ui::Picture::BannerChrome},
                            L"Backup the following:", L"Backup location:", kChromeItems},
                           ListChromeFamily) {}

void ChromeBackupPage::OnNext() {
    const std::optional<services::BrowserProfile> profile = profileChoice.Chosen();
    if (!profile) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // Every "Bookmarks" in the path found goes, so a user or folder name holding
    // that word leaves a profile folder that is not there.
    if (!services::FolderExists(System(), profile->folder)) return ShowMessage(L"Profile Folder Not Found.");
    if (!MakeLocation()) return;
    services::WriteRecord record(System());
    BackUpChromeItems(*this, record, profile->folder, Location());
    // Cookie and password values are read with their folder's key.
    if ((ItemBox(3).Checked() || ItemBox(15).Checked()) && !SaveEncryptionKey(record, *profile, Location()))
        ShowMessage(L"The key that reads the saved cookies and passwords could not be saved.");
    app::WriteBackupManifest(*this, System(), record, {L"Chrome", L"Chrome", profile->folder}, Location());
    Done();
}

}  // namespace browsers
