#include "browsers/chrome/ChromeRestorePage.h"

#include "app/ItemSteps.h"
#include "browsers/chrome/ChromeItems.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"
#include "services/ProcessCheck.h"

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
    {.box = 15, .tickImage = 17, .files = {L"Web Data"}},
};

}  // namespace

ChromeRestorePage::ChromeRestorePage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm9", L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard", ui::Picture::BannerChrome},
                     L"Restore the following:", L"Backups location:", kChromeItems}) {}

void ChromeRestorePage::OnNext() {
    if (services::IsProcessRunning(System(), L"chrome.exe")) return ShowMessage(L"Please Close Google Chrome");
    const services::PageEnvironment chrome =
        services::WorkOutPageEnvironment(System(), services::Browser::Chrome, services::SearchOrder::Standard);
    if (!chrome.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // Every "Bookmarks" in the path found goes; a folder copy onto a profile
    // folder that is not there would make one.
    if (!services::FolderExists(System(), chrome.settingsFolder)) return ShowMessage(L"Profile Folder Not Found.");
    const app::ItemPaths paths{Location() + L"\\", chrome.settingsFolder + L"\\", chrome.settingsFolder, true};
    if (!app::RequireSomethingToRestore(*this, System(), {{kRestoreItems, paths}})) return;
    app::ProcessItems(*this, System(), kRestoreItems, paths);
    Done();
}

}  // namespace browsers
