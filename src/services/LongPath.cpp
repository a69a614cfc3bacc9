/*
 * Converts between ordinary Windows paths and their "\\?\" long form, and derives parents and
 * comparison keys from them. Because the long form takes names literally, LongForm rewrites drive
 * and UNC paths with one separator style, and ResolvedNames resolves "." and "..". ShortForm
 * strips the prefix again. RootLength marks the drive or share part that ParentFolder never cuts
 * into, and PathKey builds on LongForm so that paths written differently compare equal.
 */
#include "services/LongPath.h"

#include <vector>

#include "platform/Text.h"

namespace services {

namespace {

constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

// "a\.\b\..\c\" -> "a\c": the names below a root, as the system would read them.
std::wstring ResolvedNames(const std::wstring& rest) {
    // A ".." at the top is dropped, so "..\a" gives "a" and the result never climbs above the
    // root.
    std::vector<std::wstring> names;
    std::wstring name;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && !IsSeparator(rest[i])) {
            name += rest[i];
            continue;
        }
        if (name == L"..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != L".") {
            names.push_back(name);
        }
        name.clear();
    }
    std::wstring joined;
    for (const std::wstring& part : names) joined += (joined.empty() ? L"" : L"\\") + part;
    return joined;
}

// "\\?\C:\" or "\\?\UNC\server\share\": the part no folder can be made of.
std::size_t RootLength(const std::wstring& longPath) {
    if (StartsWith(longPath, kLongUncPrefix)) {
        // The search starts at index 8, just past "\\?\UNC\". For "\\?\UNC\srv\sh\a", server is
        // index 11 and share is 14, so the root "\\?\UNC\srv\sh\" has length 15. Without a share
        // separator, the whole path is the root.
        const std::size_t server = longPath.find(L'\\', 8);
        const std::size_t share = server == std::wstring::npos ? server : longPath.find(L'\\', server + 1);
        return share == std::wstring::npos ? longPath.size() : share + 1;
    }
    // "\\?\C:\" is seven characters, with the colon at index 5.
    if (StartsWith(longPath, kLongPrefix) && longPath.size() >= 6 && longPath[5] == L':') return 7;
    return 0;
}

}  // namespace

std::wstring ParentFolder(const std::wstring& longPath) {
    const std::size_t root = RootLength(longPath);
    if (longPath.size() <= root) return {};
    const std::size_t last = longPath.find_last_of(L'\\');
    if (last == std::wstring::npos) return {};
    // For "\\?\C:\a" the last separator is at 6, inside the root of 7, so the parent is "\\?\C:\"
    // with its closing separator kept.
    return last < root ? longPath.substr(0, root) : longPath.substr(0, last);
}

std::wstring LongForm(const std::wstring& path) {
    if (StartsWith(path, kLongPrefix)) return path;
    // "C:/x/../y" becomes "\\?\C:\y". A drive-relative "C:x" has no separator at index 2 and is
    // returned unchanged.
    if (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]))
        return kLongPrefix + path.substr(0, 2) + L"\\" + ResolvedNames(path.substr(3));
    if (path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        return kLongUncPrefix + ResolvedNames(path.substr(2));
    return path;
}

std::wstring ShortForm(const std::wstring& longPath) {
    if (StartsWith(longPath, kLongUncPrefix)) return L"\\\\" + longPath.substr(8);
    if (StartsWith(longPath, kLongPrefix)) return longPath.substr(4);
    return longPath;
}

std::wstring PathKey(const std::wstring& path) {
    std::wstring key = platform::ToUpper(LongForm(path));
    while (!key.empty() && IsSeparator(key.back())) key.pop_back();
    return key;
}

}  // namespace services
