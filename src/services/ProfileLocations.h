#pragma once
// Where the logged-on user's browser data lies on each Windows generation:
// the profile roots and pieces, each browser's sub-path and settings file, and
// the folders each page searches for that file, in search order.
#include <string>
#include <vector>

namespace services {

enum class Browser { InternetExplorer, Firefox, Opera, Safari, Chrome };

// "\Mozilla\Firefox" and the like: appended to a piece or to the Application Data folder.
std::wstring BrowserSubPath(Browser browser);
// "profiles.ini" and the like: the file whose folder is the browser's settings folder.
std::wstring SettingsFileName(Browser browser);
// What a fresh browser writes at its first start where the settings file comes
// only later, searched in the same candidates when none holds the settings
// file, in this order; an empty name stands for the candidate folder itself.
std::vector<std::wstring> FirstStartMarks(Browser browser);

// drive + "\Users\" + user on generation "6"; the "\Documents and Settings\"
// form on every other generation.
std::wstring ProfileRoot(const std::wstring& generation, const std::wstring& drive, const std::wstring& user);
std::wstring RoamingPiece(const std::wstring& generation);   // "\AppData\Roaming" or "\Application Data"
std::wstring LocalPiece(const std::wstring& generation);     // "\AppData\Local" or "\Local Settings\Application Data"

// The orders in which the pages search their candidate folders.
enum class SearchOrder {
    InternetExplorerBackup,   // AppData, then roaming ("5") or local ("6")
    FirefoxBackup,            // AppData, then local, then roaming
    Standard,                 // AppData, then the "5" roaming or "6" local folder, then the other one
    OperaPath,                // "5": roaming, local; "6": local, roaming; no AppData
};

struct ProfileInputs {
    std::wstring generation;
    std::wstring drive;
    std::wstring user;
    std::wstring appData;
};

// The candidate folders of a page, in search order. On a generation other than
// "5" and "6" the AppData entry (on the Opera path page the first entry) stays
// empty and the "Documents and Settings" folders are searched.
std::vector<std::wstring> CandidateFolders(SearchOrder order, const ProfileInputs& inputs, Browser browser);

// The candidates joined by ";", empty entries kept, as the search takes them.
std::wstring JoinSearchList(const std::vector<std::wstring>& candidates);

}  // namespace services
