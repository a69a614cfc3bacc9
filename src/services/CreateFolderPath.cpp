/*
 * Makes a folder path from the root down. Each prefix that ends at a separator or at the end of
 * the path, past the root that RootLength measures, is made when it is missing.
 */
#include "services/CreateFolderPath.h"

#include "services/FileChecks.h"

namespace services {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The part that names no folder to make: "C:\", "C:", "\\server\share\", "\" or nothing.
std::size_t RootLength(const std::wstring& path) {
    if (path.size() >= 2 && path[1] == L':') return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    // For "\\server\share\a" this returns the length of "\\server\share\". With no separator after
    // the share name, the whole path is root.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        std::size_t end = 2;
        for (int part = 0; part < 2 && end != std::wstring::npos; ++part) {
            end = path.find_first_of(L"\\/", end);
            if (end != std::wstring::npos) ++end;
        }
        return end == std::wstring::npos ? path.size() : end;
    }
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

}  // namespace

std::uint32_t CreateFolderPath(platform::System& system, const std::wstring& path) {
    const std::size_t root = RootLength(path);
    for (std::size_t end = root; end <= path.size(); ++end) {
        if (end < path.size() && !IsSeparator(path[end])) continue;
        const std::wstring folder = path.substr(0, end);
        // Doubled or trailing separators give prefixes that end in one, as "D:\a\" comes after
        // "D:\a". These prefixes are skipped.
        if (folder.size() <= root || IsSeparator(folder.back()) || FolderExists(system, folder)) continue;
        if (system.CreateDirectory(folder)) continue;
        const std::uint32_t error = system.LastError();
        // A failed create still counts as success when the folder is there afterwards.
        if (!FolderExists(system, folder)) return error != 0 ? error : platform::kErrorPathNotFound;
    }
    // A drive that is not there has no folder to make.
    if (FolderExists(system, path)) return 0;
    return system.LastError() != 0 ? system.LastError() : platform::kErrorPathNotFound;
}

}  // namespace services
