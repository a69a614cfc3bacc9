#include "services/ShellOperations.h"

#include "platform/Text.h"
#include "services/CreateFolderPath.h"

namespace services {
namespace {

// Each path of a list ends with a NUL; the list is closed by a second NUL.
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

bool IsDotEntry(const std::wstring& name) { return name == L"." || name == L".."; }

}  // namespace

int CopyFolderTree(platform::System& system, const std::wstring& source, const std::wstring& targetFolder) {
    return RunShell(system, 0, platform::kFoCopy, platform::kShellCopyFlags, source, targetFolder);
}

int PageCopy(platform::System& system, platform::WindowHandle mainWindow, const std::wstring& source,
             const std::wstring& targetFolder) {
    return RunShell(system, mainWindow, platform::kFoCopy, platform::kShellCopyFlags, source, targetFolder);
}

int CopyFolderTreeWithout(platform::System& system, const std::wstring& source, const std::wstring& copy,
                          const std::wstring& leftOut) {
    std::vector<platform::FindEntry> entries;
    system.FindFiles(source + L"\\*", entries);
    std::wstring sources;
    for (const platform::FindEntry& entry : entries) {
        if (IsDotEntry(entry.name)) continue;
        const bool isFolder = (entry.attributes & platform::kAttributeDirectory) != 0;
        if (!isFolder && platform::EqualsIgnoreCase(entry.name, leftOut)) continue;
        sources += source + L"\\" + entry.name + L'\0';
    }
    // Several sources go into the target folder under their own names once it is there.
    CreateFolderPath(system, copy);
    if (sources.empty()) return 0;
    return RunShell(system, 0, platform::kFoCopy, platform::kShellCopyFlags, sources, copy);
}

void RenameShellItem(platform::System& system, const std::wstring& oldPath, const std::wstring& newPath) {
    RunShell(system, 0, platform::kFoRename, platform::kShellRenameFlags, oldPath, newPath);
}

bool CopyFileItem(platform::System& system, const std::wstring& source, const std::wstring& target) {
    return system.CopyFile(source, target, false);
}

}  // namespace services
