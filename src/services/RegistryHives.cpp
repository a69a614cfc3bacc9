#include "services/RegistryHives.h"

#include "services/FileChecks.h"
#include "services/PrivilegeScope.h"
#include "services/SystemHandles.h"

namespace services {
namespace {

// The system's save never writes over a file: it goes to a temporary file
// beside the hive file, which then takes its place in one replace, so a
// failure leaves the old file whole and no temporary file behind.
std::int32_t SaveReplacing(platform::System& system, platform::Handle key, const std::wstring& file) {
    const std::wstring temporary = file + platform::kTemporarySuffix;
    system.DeleteFile(temporary);   // left by a save that was cut short
    std::int32_t result = system.RegSaveKey(key, temporary);
    if (result == 0 &&
        !system.MoveFileEx(temporary, file, platform::kMoveFileReplaceExisting | platform::kMoveFileWriteThrough))
        result = static_cast<std::int32_t>(system.LastError());
    if (result != 0) system.DeleteFile(temporary);
    return result;
}

}  // namespace

HiveOutcome SaveRegistryKeyToFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                                  const ShowMessage& showMessage) {
    platform::Handle opened = 0;
    if (system.RegOpenKey(subKey, platform::kKeyQueryValue, opened) != 0) return HiveOutcome::NothingThere;
    const KeyHandle key(system, opened);
    const PrivilegeScope backup(system, L"SeBackupPrivilege");
    const std::int32_t result = SaveReplacing(system, key.Get(), file);
    if (result == 0) return HiveOutcome::Done;
    showMessage(system.ErrorText(static_cast<std::uint32_t>(result)));
    return HiveOutcome::Refused;
}

HiveOutcome RestoreRegistryKeyFromFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                                       const ShowMessage& showMessage) {
    const PrivilegeScope restore(system, L"SeRestorePrivilege");
    if (!FileExists(system, file)) return HiveOutcome::NothingThere;
    platform::Handle created = 0;
    std::int32_t result = system.RegCreateKeyForRestore(subKey, created);
    if (result == 0) {
        const KeyHandle key(system, created);
        result = system.RegRestoreKey(key.Get(), file, 0);
    }
    if (result == 0) return HiveOutcome::Done;
    showMessage(system.ErrorText(static_cast<std::uint32_t>(result)));
    return HiveOutcome::Refused;
}

}  // namespace services
