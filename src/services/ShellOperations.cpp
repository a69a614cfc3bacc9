#include "services/ShellOperations.h"

namespace services {
namespace {

// Source and target lists each hold one path closed by a second NUL.
int RunShell(platform::System& system, platform::WindowHandle owner, std::uint32_t operation, std::uint16_t flags,
             const std::wstring& from, const std::wstring& to) {
    platform::ShellFileRequest request;
    request.owner = owner;
    request.operation = operation;
    request.from = from + L'\0';
    request.to = to + L'\0';
    request.flags = flags;
    return system.ShellFileOperation(request);
}

}  // namespace

int CopyFolderTree(platform::System& system, const std::wstring& source, const std::wstring& targetFolder) {
    return RunShell(system, 0, platform::kFoCopy, platform::kShellCopyFlags, source, targetFolder);
}

int PageCopy(platform::System& system, platform::WindowHandle mainWindow, const std::wstring& source,
             const std::wstring& targetFolder) {
    return RunShell(system, mainWindow, platform::kFoCopy, platform::kShellCopyFlags, source, targetFolder);
}

void RenameShellItem(platform::System& system, const std::wstring& oldPath, const std::wstring& newPath) {
    RunShell(system, 0, platform::kFoRename, platform::kShellRenameFlags, oldPath, newPath);
}

bool CopyFileItem(platform::System& system, const std::wstring& source, const std::wstring& target) {
    return system.CopyFile(source, target, false);
}

}  // namespace services
