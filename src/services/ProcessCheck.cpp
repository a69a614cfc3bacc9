/*
 * Lists the running processes' names through the system and compares each one's file-name part
 * with the wanted name, both upper-cased.
 */
#include "services/ProcessCheck.h"

#include <algorithm>
#include <vector>

#include "platform/Text.h"

namespace services {
namespace {

constexpr std::size_t kMaxExeName = 260;

std::wstring FileNamePart(const std::wstring& exeName) {
    // Stops the name at its first NUL and after at most 260 units, so an unterminated or overlong
    // name still compares.
    const std::wstring name = exeName.substr(0, std::min(exeName.find(L'\0'), kMaxExeName));
    const auto separator = name.find_last_of(L"\\:");
    return separator == std::wstring::npos ? name : name.substr(separator + 1);
}

}  // namespace

bool IsProcessRunning(platform::System& system, const std::wstring& exeName) {
    std::vector<std::wstring> names;
    if (!system.ProcessNames(names)) return false;
    const std::wstring wanted = platform::ToUpperAscii(exeName);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::wstring& name) { return platform::ToUpperAscii(FileNamePart(name)) == wanted; });
}

}  // namespace services
