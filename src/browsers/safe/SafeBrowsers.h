#pragma once
// The browsers of the safe pages, in the order of their choice: what stops a
// job, where each browser keeps its tree and what the tree is called in a safe
// backup. Both pages read the same rows, so a tree returns where it came from.
#include <span>
#include <string>

#include "app/ItemSteps.h"
#include "platform/System.h"
#include "services/PageEnvironment.h"
#include "services/ProfileLocations.h"

namespace browsers {

struct SafeBrowser {
    services::Browser browser;
    const wchar_t* exeName;       // while this runs, the browser's files are not copied
    const wchar_t* closeMessage;  // the browser's own restore page's message
    // Removed from the settings file found (every occurrence, ignoring case),
    // it leaves the folder that holds the browser's tree.
    const wchar_t* homeTail;
    // The tree's name, in that folder and in the backup location; empty for
    // Internet Explorer, whose keys and folders go through SafeIeSteps.
    const wchar_t* tree;
    app::FolderCopy copy;
    int tickImage;                // Image<tickImage>, beside the browser's choice
};

inline constexpr SafeBrowser kSafeBrowsers[] = {
    {services::Browser::InternetExplorer, L"iexplore.exe", L"Please Close Internet Explorer", L"brndlog.txt", L"",
     app::FolderCopy::Page, 3},
    {services::Browser::Firefox, L"firefox.exe", L"Please Close Firefox", L"\\Mozilla\\Firefox\\profiles.ini",
     L"Mozilla", app::FolderCopy::Tree, 4},
    {services::Browser::Opera, L"opera.exe", L"Please Close Opera", L"Opera\\Opera\\profile\\speeddial.ini", L"Opera",
     app::FolderCopy::Page, 5},
    {services::Browser::Safari, L"Safari.exe", L"Please Close Safari", L"\\Apple Computer\\Safari\\Bookmarks.plist",
     L"Apple Computer", app::FolderCopy::Tree, 6},
    {services::Browser::Chrome, L"chrome.exe", L"Please Close Google Chrome", L"\\User Data\\Default\\Bookmarks",
     L"User Data", app::FolderCopy::Tree, 7},
};

// The row of the chosen item; null while nothing is chosen.
const SafeBrowser* ChosenSafeBrowser(int itemIndex);

// The browser's settings file searched in its three candidates, the same on
// both pages; on a generation other than "5" and "6" every browser searches
// the "Documents and Settings" folders and not the Application Data one.
services::PageEnvironment FindSafeBrowser(platform::System& system, const SafeBrowser& browser);

// The folder that holds the browser's tree: the settings file found less homeTail.
std::wstring SafeHome(const services::PageEnvironment& found, const SafeBrowser& browser);

// The safe backup's copy of the browser found into location, made when
// missing: Internet Explorer's keys and folders, or the browser's whole tree
// under its own name. The restore page saves what it will replace with it.
// Returns false when something that is there could not be copied.
bool CopySafeBrowser(app::JobPage& page, platform::System& system, const SafeBrowser& browser,
                     const services::PageEnvironment& found, const std::wstring& location);

}  // namespace browsers
