/*
 * Turns the pages' copy and rename requests into calls on the program's folder copy, the shell's
 * file operation and the system's file copy. CopyFolderTreeWithout lists the source folder itself,
 * so it can skip one top-level file and hand every other entry to the folder copy.
 */
#include "services/ShellOperations.h"

#include <vector>

#include "platform/Text.h"
#include "services/CreateFolderPath.h"
#include "services/FolderCopy.h"

namespace services {

int CopyFolderTree(platform::System& system, const std::wstring& source, const std::wstring& targetFolder,
                   CopyProgress* progress) {
    return CopyFolder(system, source, targetFolder, progress);
}

int PageCopy(platform::System& system, const std::wstring& source, const std::wstring& targetFolder,
             CopyProgress* progress) {
    // A trailing "\" makes CopyFolder treat the target as a folder to make and copy into, so the
    // copy keeps its source's name even when the target is missing.
    const bool closed = !targetFolder.empty() && targetFolder.back() == L'\\';
    return CopyFolder(system, source, closed ? targetFolder : targetFolder + L'\\', progress);
}

int CopyFolderTreeWithout(platform::System& system, const std::wstring& source, const std::wstring& copy,
                          const std::wstring& leftOut, CopyProgress* progress) {
    std::vector<platform::FindEntry> entries;
    // A file-not-found from the listing counts as no entries: the target folder is still made and
    // 0 is returned.
    if (!system.FindFiles(source + L"\\*", entries) && system.LastError() != platform::kErrorFileNotFound) {
        const std::uint32_t error = system.LastError();
        if (progress) progress->CopyFailed(source, error);
        return static_cast<int>(error);
    }
    // The entries go into the target folder under their own names once it is there.
    CreateFolderPath(system, copy);
    const std::wstring into = !copy.empty() && copy.back() == L'\\' ? copy : copy + L'\\';
    int firstError = 0;
    for (const platform::FindEntry& entry : entries) {
        if (entry.name == L"." || entry.name == L"..") continue;
        const bool isFolder = (entry.attributes & platform::kAttributeDirectory) != 0;
        // Only files directly in source are left out, with letter case ignored; CopyFolder copies
        // any deeper files of that name.
        if (!isFolder && platform::EqualsIgnoreCase(entry.name, leftOut)) continue;
        const int result = CopyFolder(system, source + L"\\" + entry.name, into, progress);
        if (firstError == 0) firstError = result;
    }
    return firstError;
}

void RenameShellItem(platform::System& system, const std::wstring& oldPath, const std::wstring& newPath) {
    platform::ShellFileRequest request;
    request.operation = platform::kFoRename;
    request.from = oldPath + L'\0';
    request.to = newPath + L'\0';
    request.flags = platform::kShellRenameFlags;
    system.ShellFileOperation(request);
}

bool CopyFileItem(platform::System& system, const std::wstring& source, const std::wstring& target) {
    return system.CopyFile(source, target, false);
}

}  // namespace services
