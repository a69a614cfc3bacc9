/*
 * Joins a profile's path value to the Firefox folder unless the value is a drive or network path,
 * then turns every "/" into "\".
 */
#include "services/FirefoxProfileFolder.h"

#include <algorithm>

namespace services {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "D:\ff", "D:/ff" or "\\server\share\ff": the value names the folder itself.
bool IsAbsolute(const std::wstring& value) {
    // A single leading separator, as in "\ff", is not absolute, so the value gets joined.
    const bool drive = value.size() >= 2 && value[1] == L':' &&
                       ((value[0] >= L'A' && value[0] <= L'Z') || (value[0] >= L'a' && value[0] <= L'z'));
    const bool network = value.size() >= 2 && IsSeparator(value[0]) && IsSeparator(value[1]);
    return drive || network;
}

}  // namespace

std::wstring FirefoxProfileFolder(const std::wstring& firefoxFolder, const std::wstring& pathValue) {
    // "Profiles/ab.default" under "C:\FF\" gives "C:\FF\Profiles\ab.default".
    std::wstring folder = IsAbsolute(pathValue) ? pathValue : firefoxFolder + pathValue;
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    return folder;
}

}  // namespace services
