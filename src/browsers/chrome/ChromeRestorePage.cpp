#include "browsers/chrome/ChromeRestorePage.h"

#include "app/ItemSteps.h"
#include "app/RestoreGuard.h"
#include "browsers/chrome/ChromeFamily.h"
#include "browsers/chrome/ChromeKeySteps.h"
#include "browsers/chrome/ChromeItems.h"
#include "services/FileChecks.h"

namespace browsers {

namespace {

using app::FolderCopy;
using app::IfFolderMissing;

// Files are copied from the location into the profile, folders into the
// profile where they merge with what is there. "Cache" goes with the page
// copy under its own name; nothing in the location is renamed.
const app::ItemStep kRestoreItems[] = {
    {.box = 1, .tickImage = 3, .files = {L"Bookmarks"}},
    {.box = 2, .tickImage = 4, .folder = L"Cache", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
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
};

}  // namespace

ChromeRestorePage::ChromeRestorePage(ui::Application& app, platform::System& system)
    : app::ProfileItemPage(app, system,
                           {{L"TForm9", L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard", ui::Picture::BannerChrome},
                            L"Restore the following:", L"Backups location:", kChromeItems},
                           ListChromeFamily) {}

void ChromeRestorePage::OnNext() {
    // With nothing installed, a running Chrome is still named first.
    const std::optional<services::BrowserProfile> profile = ChosenClosedProfile(services::ChromiumBrowsers());
    if (!profile) return;
    if (!RequireLocation()) return;
    // Every "Bookmarks" in the path found goes; a folder copy onto a profile
    // folder that is not there would make one.
    if (!services::FolderExists(System(), profile->folder)) return ShowMessage(L"Profile Folder Not Found.");
    const app::ItemPaths paths{Location() + L"\\", profile->folder + L"\\", profile->folder, true};
    if (!app::RequireSomethingToRestore(*this, System(), {{kRestoreItems, paths}})) return;
    app::ItemReads reads(System());
    reads.Add(this, kRestoreItems, paths);
    // The saved copy holds the folder's key too, so restoring it undoes a key
    // the restore took.
    const app::SaveWalk save = [this, &profile](platform::System& system, const std::wstring& folder) {
        return BackUpChromeItems(*this, system, profile->folder, folder) && SaveEncryptionKey(system, *profile, folder);
    };
    if (!app::PrepareRestore(*this, System(), Location(), {profile->browser->name, L"Chrome", profile->folder}, reads, save)) return;
    KeyRestore key(System(), *profile, Location(), [this](int box) { return ItemBox(box).Checked(); });
    app::ProcessItems(*this, System(), kRestoreItems, paths);
    // Said before "Finish" shows: closing the box makes the page active again.
    const std::vector<std::wstring> unreadable = key.Apply();
    if (!unreadable.empty()) ShowMessage(SignInAgainMessage(profile->browser->name, unreadable));
    Done();
}

}  // namespace browsers
