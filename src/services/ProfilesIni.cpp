/*
 * Reads a profiles file whole through the system and uses the INI reader to pick a profile path
 * from its sections. It tries the install sections first, then an installs.ini beside the file,
 * then the profile sections.
 */
#include "services/ProfilesIni.h"

#include <string_view>

#include "platform/Text.h"
#include "services/IniReader.h"

namespace services {

namespace {

bool StartsWithIgnoreCase(std::wstring_view text, std::wstring_view start) {
    // An empty start matches every text, which is how FirstValue takes every section.
    return text.size() >= start.size() && platform::EqualsIgnoreCase(text.substr(0, start.size()), start);
}

// The first non-empty value of key among the sections whose name begins with
// prefix; an empty prefix takes every section.
std::wstring FirstValue(const std::string& bytes, std::wstring_view prefix, std::wstring_view key) {
    for (const std::wstring& section : ReadIniSectionNames(bytes)) {
        if (!StartsWithIgnoreCase(section, prefix)) continue;
        std::wstring value = ReadIniValue(bytes, section, key);
        if (!value.empty()) return value;
    }
    return {};
}

// "Path" of the first "[Profile…]" section marked "Default=1".
std::wstring MarkedDefaultProfilePath(const std::string& bytes) {
    for (const std::wstring& section : ReadIniSectionNames(bytes)) {
        // A section counts only when its Default value is exactly "1"; a marked section without a
        // Path is passed over.
        if (!StartsWithIgnoreCase(section, L"Profile") || ReadIniValue(bytes, section, L"Default") != L"1") continue;
        std::wstring path = ReadIniValue(bytes, section, L"Path");
        if (!path.empty()) return path;
    }
    return {};
}

std::wstring Beside(const std::wstring& path, const std::wstring& name) {
    // Keeps the folder part with its last separator, so "C:\P\profiles.ini" and "installs.ini"
    // give "C:\P\installs.ini"; a path with no separator gives the name alone.
    const std::size_t slash = path.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
}

}  // namespace

std::wstring ReadFirstProfilePath(platform::System& system, const std::wstring& iniPath) {
    std::string bytes;
    if (!system.ReadFile(iniPath, bytes)) return {};
    return ReadIniValue(bytes, L"Profile0", L"Path");
}

std::wstring ReadProfileInUsePath(platform::System& system, const std::wstring& profilesIniPath) {
    std::string profiles;
    if (!system.ReadFile(profilesIniPath, profiles)) return {};
    if (std::wstring path = FirstValue(profiles, L"Install", L"Default"); !path.empty()) return path;
    std::string installs;
    // An unreadable installs.ini only skips this step, and the search goes on in the profiles
    // bytes already read.
    if (system.ReadFile(Beside(profilesIniPath, L"installs.ini"), installs)) {
        if (std::wstring path = FirstValue(installs, L"", L"Default"); !path.empty()) return path;
    }
    if (std::wstring path = MarkedDefaultProfilePath(profiles); !path.empty()) return path;
    return ReadIniValue(profiles, L"Profile0", L"Path");
}

}  // namespace services
