/*
 * Tests paths by their attributes, with a directory search as a fallback when the attributes
 * cannot be read. SearchFileInDirs tries each folder of a ";" list in order through FileExists.
 */
#include "services/FileChecks.h"

#include <algorithm>
#include <vector>

namespace services {

bool FolderExists(platform::System& system, const std::wstring& path) {
    const std::uint32_t attributes = system.GetFileAttributes(path);
    return attributes != platform::kInvalidFileAttributes && (attributes & platform::kAttributeDirectory) != 0;
}

bool FileExists(platform::System& system, const std::wstring& path) {
    const std::uint32_t attributes = system.GetFileAttributes(path);
    if (attributes != platform::kInvalidFileAttributes) return (attributes & platform::kAttributeDirectory) == 0;
    // Only these errors mean the entry is absent. Any other error goes on to the directory search,
    // whose first entry decides.
    switch (system.LastError()) {
        case platform::kErrorFileNotFound:
        case platform::kErrorPathNotFound:
        case platform::kErrorInvalidName:
            return false;
        default:
            break;
    }
    std::vector<platform::FindEntry> entries;
    return system.FindFiles(path, entries) && !entries.empty() &&
           (entries.front().attributes & platform::kAttributeDirectory) == 0;
}

std::wstring SearchFileInDirs(platform::System& system, const std::wstring& name, const std::wstring& dirList) {
    if (name.empty()) return {};
    std::size_t position = 0;
    while (position < dirList.size()) {
        if (dirList[position] == L';') {
            ++position;
            continue;
        }
        // Each entry runs to the next ";" or to the end. position is never on ";" here, so
        // candidate is not empty and back() is valid.
        const std::size_t end = std::min(dirList.find(L';', position), dirList.size());
        std::wstring candidate = dirList.substr(position, end - position);
        position = end;
        // "C:\a;;D:" with "x.dll" tries "C:\a\x.dll", then "D:x.dll".
        if (candidate.back() != L':' && candidate.back() != L'\\') candidate += L'\\';
        candidate += name;
        if (FileExists(system, candidate)) return candidate;
    }
    return {};
}

}  // namespace services
