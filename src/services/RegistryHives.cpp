#include "services/RegistryHives.h"

#include "services/FileChecks.h"
#include "services/PrivilegeScope.h"
#include "services/SystemHandles.h"

namespace services {
namespace {

// Beside the hive file, so that the finished save can take its place in one move.
std::wstring TemporaryName(const std::wstring& file) { return file + L".tallowbox-new"; }

// The system's save never writes over a file: a new save goes to a temporary
// file first, which then replaces the old one, so a failure leaves the old
// file whole and no temporary file behind.
std::int32_t SaveReplacing(platform::System& system, platform::Handle key, const std::wstring& file) {
    if (!FileExists(system, file)) return system.RegSaveKey(key, file);
    const std::wstring temporary = TemporaryName(file);
    system.DeleteFile(temporary);   // left by a save that was cut short
    if (const std::int32_t result = system.RegSaveKey(key, temporary)) {
        system.DeleteFile(temporary);
        return result;
    }
    if (!system.MoveFileEx(temporary, file, platform::kMoveFileReplaceExisting)) {
        const auto error = static_cast<std::int32_t>(system.LastError());
        system.DeleteFile(temporary);
        return error;
    }
    return 0;
}

}  // namespace

void SaveRegistryKeyToFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                           const ShowMessage& showMessage) {
    platform::Handle opened = 0;
    if (system.RegOpenKey(subKey, platform::kKeyQueryValue, opened) != 0) return;
    const KeyHandle key(system, opened);
    const PrivilegeScope backup(system, L"SeBackupPrivilege");
    if (const std::int32_t result = SaveReplacing(system, key.Get(), file))
        showMessage(system.ErrorText(static_cast<std::uint32_t>(result)));
}

void RestoreRegistryKeyFromFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                                const ShowMessage& showMessage) {
    const PrivilegeScope restore(system, L"SeRestorePrivilege");
    if (!FileExists(system, file)) return;
    platform::Handle created = 0;
    std::int32_t result = system.RegCreateKeyForRestore(subKey, created);
    if (result == 0) {
        const KeyHandle key(system, created);
        result = system.RegRestoreKey(key.Get(), file, 0);
    }
    if (result != 0) showMessage(system.ErrorText(static_cast<std::uint32_t>(result)));
}

}  // namespace services
