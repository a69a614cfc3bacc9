/*
 * Builds the folders the pages search from the Windows generation, drive, user name and
 * Application Data folder. Each browser gives a sub-path, a settings file and first-start marks.
 * The generation picks the profile root and the roaming and local pieces. CandidateFolders joins
 * these pieces and puts them in the page's order. Only generation "6" picks the newer layout.
 */
#include "services/ProfileLocations.h"

namespace services {

std::wstring BrowserSubPath(Browser browser) {
    switch (browser) {
        case Browser::InternetExplorer: return L"\\Microsoft\\Internet Explorer";
        case Browser::Firefox: return L"\\Mozilla\\Firefox";
        case Browser::Opera: return L"\\Opera\\Opera\\profile";
        case Browser::Safari: return L"\\Apple Computer\\Safari";
        case Browser::Chrome: return L"\\Google\\Chrome\\User Data\\Default";
    }
    // This is reached only for a value outside the enumeration; an empty sub-path leaves the
    // pieces as they are.
    return {};
}

std::wstring SettingsFileName(Browser browser) {
    switch (browser) {
        case Browser::InternetExplorer: return L"brndlog.txt";
        case Browser::Firefox: return L"profiles.ini";
        case Browser::Opera: return L"speeddial.ini";
        case Browser::Safari: return L"Bookmarks.plist";
        case Browser::Chrome: return L"Bookmarks";
    }
    return {};
}

std::vector<std::wstring> FirstStartMarks(Browser browser) {
    switch (browser) {
        // "Bookmarks" comes with the first bookmark saved; "Preferences" with the first start.
        case Browser::Chrome: return {L"Preferences"};
        // "speeddial.ini" comes once the speed dial is used; the preferences are
        // written at the first start ("operaprefs.ini" from 9.5, "opera6.ini" before).
        case Browser::Opera: return {L"operaprefs.ini", L"opera6.ini"};
        // "Bookmarks.plist" comes with the first bookmark saved; the folder with the first start.
        case Browser::Safari: return {L""};
        // These browsers have no first-start mark, so only the settings file itself marks the
        // folder.
        case Browser::InternetExplorer:
        case Browser::Firefox: return {};
    }
    return {};
}

std::wstring ProfileRoot(const std::wstring& generation, const std::wstring& drive, const std::wstring& user) {
    return drive + (generation == L"6" ? L"\\Users\\" : L"\\Documents and Settings\\") + user;
}

std::wstring RoamingPiece(const std::wstring& generation) {
    return generation == L"6" ? L"\\AppData\\Roaming" : L"\\Application Data";
}

std::wstring LocalPiece(const std::wstring& generation) {
    return generation == L"6" ? L"\\AppData\\Local" : L"\\Local Settings\\Application Data";
}

std::vector<std::wstring> CandidateFolders(SearchOrder order, const ProfileInputs& in, Browser browser) {
    const std::wstring sub = BrowserSubPath(browser);
    const bool known = in.generation == L"5" || in.generation == L"6";
    // Every generation but "6" uses the "Documents and Settings" layout.
    const std::wstring root = ProfileRoot(in.generation, in.drive, in.user);
    const std::wstring roaming = root + RoamingPiece(in.generation) + sub;
    const std::wstring local = root + LocalPiece(in.generation) + sub;
    // On a generation other than "5" and "6" the AppData entry stays empty, whatever in.appData
    // holds.
    const std::wstring appData = known ? in.appData + sub : std::wstring{};
    const bool vista = in.generation == L"6";

    switch (order) {
        case SearchOrder::InternetExplorerBackup:
            return {appData, vista ? local : roaming};
        case SearchOrder::FirefoxBackup:
            return {appData, local, roaming};
        case SearchOrder::Standard:
            return vista ? std::vector<std::wstring>{appData, local, roaming}
                         : std::vector<std::wstring>{appData, roaming, local};
        case SearchOrder::OperaPath:
            if (vista) return {local, roaming};
            if (known) return {roaming, local};
            // The empty first entry keeps the list at two entries.
            return {std::wstring{}, local};
    }
    return {};
}

std::wstring JoinSearchList(const std::vector<std::wstring>& candidates) {
    std::wstring list;
    // Every entry but the first gets a ";" before it, so {"", "X"} gives ";X" and an empty list
    // gives an empty string.
    for (std::size_t i = 0; i < candidates.size(); ++i) list += (i == 0 ? L"" : L";") + candidates[i];
    return list;
}

}  // namespace services
