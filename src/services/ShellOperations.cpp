#include "services/ShellOperations.h"

#include "services/FolderCopy.h"

namespace services {
int CopyFolderTree(platform::System& system, const std::wstring& source, const std::wstring& targetFolder,
                   CopyProgress* progress) {
    return CopyFolder(system, source, targetFolder, progress);
}

int PageCopy(platform::System& system, const std::wstring& source, const std::wstring& targetFolder,
             CopyProgress* progress) {
    const bool closed = !targetFolder.empty() && targetFolder.back() == L'\\';
    return CopyFolder(system, source, closed ? targetFolder : targetFolder + L'\\', progress);
}

// Source and target lists each hold one path closed by a second NUL.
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
