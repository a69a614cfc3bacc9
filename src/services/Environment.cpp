/*
 * Reads the logon name, the Windows directory, the application data folder and the major version
 * from platform::System. Each text is cut at its first NUL. The Windows directory is then cut down
 * further to its drive or share.
 */
#include "services/Environment.h"

#include <algorithm>

#include "platform/SystemError.h"

namespace services {
namespace {

constexpr std::size_t kMaxUserName = 256;
constexpr std::size_t kMaxFolderPath = 261;

// The system hands over C strings; whatever follows a NUL is not part of them.
std::wstring UpToNul(const std::wstring& text, std::size_t maxLength) {
    // find gives npos when there is no NUL, so the min leaves just maxLength. Passing npos as
    // maxLength keeps the whole text.
    return text.substr(0, std::min(text.find(L'\0'), maxLength));
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring DrivePart(const std::wstring& path) {
    if (path.size() >= 2 && path[1] == L':') return path.substr(0, 2);
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // "\\server\share": up to the separator after the share name.
        std::size_t separators = 0;
        // "\\srv\share\Windows" stops at the second separator after index 2, giving "\\srv\share".
        // With fewer separators, the whole path is returned.
        for (std::size_t i = 2; i < path.size(); ++i)
            if (IsSeparator(path[i]) && ++separators == 2) return path.substr(0, i);
        return path;
    }
    return {};
}

}  // namespace

std::wstring GetLoggedOnUserName(platform::System& system) {
    std::wstring name;
    if (!system.GetUserName(name)) return {};
    return UpToNul(name, kMaxUserName);
}

std::wstring GetWindowsDrive(platform::System& system) {
    std::wstring directory;
    if (system.GetWindowsDirectory(directory) == 0) platform::ThrowSystemError(system, system.LastError());
    return DrivePart(UpToNul(directory, std::wstring::npos));
}

std::wstring GetSpecialFolderPath(platform::System& system) {
    std::wstring path;
    // A nonzero result from GetAppDataFolder is the failure case here.
    if (system.GetAppDataFolder(path) != 0) return {};
    return UpToNul(path, kMaxFolderPath);
}

std::wstring WindowsGeneration(platform::System& system) { return std::to_wstring(system.GetWindowsMajorVersion()); }

}  // namespace services
