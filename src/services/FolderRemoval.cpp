/*
 * Empties a folder depth first, each subfolder before its parent, then removes the folder itself,
 * working on the long form of the path.
 */
#include "services/FolderRemoval.h"

#include <vector>

#include "services/LongPath.h"

namespace services {

namespace {

bool RemoveBelow(platform::System& system, const std::wstring& folder) {
    std::vector<platform::FindEntry> entries;
    system.FindFiles(folder + L"\\*", entries);
    bool all = true;
    for (const platform::FindEntry& entry : entries) {
        if (entry.name == L"." || entry.name == L"..") continue;
        const std::wstring path = folder + L"\\" + entry.name;
        if (entry.attributes & platform::kAttributeDirectory) {
            // The call comes before && all, so every entry is still tried after an earlier
            // failure.
            all = RemoveBelow(system, path) && all;
            all = system.RemoveDirectory(path) && all;
            continue;
        }
        // A read-only file loses that attribute first, so the delete is not refused.
        if (entry.attributes & platform::kAttributeReadOnly) system.SetFileAttributes(path, platform::kAttributeNormal);
        all = system.DeleteFile(path) && all;
    }
    return all;
}

}  // namespace

bool RemoveFolderTree(platform::System& system, const std::wstring& folder) {
    const std::wstring longFolder = LongForm(folder);
    if (system.GetFileAttributes(longFolder) == platform::kInvalidFileAttributes) return true;
    // What RemoveBelow returns is not needed, because removing the folder fails while anything is
    // left in it.
    RemoveBelow(system, longFolder);
    return system.RemoveDirectory(longFolder);
}

}  // namespace services
