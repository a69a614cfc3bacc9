// The current user's registry of the in-memory Windows. Registry calls give
// their code as the result and leave the last error alone, as Windows does.
#include "fake/FakeSystem.h"

namespace fake {
namespace {

// Windows' ERROR_KEY_DELETED, given for a handle whose key has since been removed.
constexpr std::int32_t kErrorKeyDeleted = 1018;
// Windows' fixed privilege values: SeBackupPrivilege is 17 and SeRestorePrivilege is 18.
constexpr std::uint64_t kBackupPrivilege = 17;
constexpr std::uint64_t kRestorePrivilege = 18;

std::int32_t Code(std::uint32_t error) { return static_cast<std::int32_t>(error); }

// An empty top matches every key; the backslash added to top keeps "Soft" from matching
// "Software".
bool IsAtOrBelow(const std::wstring& keyPath, const std::wstring& top) {
    return top.empty() || keyPath == top || keyPath.rfind(top + L"\\", 0) == 0;
}

}  // namespace

// A handle never handed out, or already closed, gives an invalid handle; an open handle whose key
// was removed since, for example by RegDeleteTree, gives key deleted.
RegistryKey* FakeSystem::KeyOf(platform::Handle key, std::int32_t& error) {
    const auto open = keys_.find(key);
    if (open == keys_.end()) {
        error = Code(platform::kErrorInvalidHandle);
        return nullptr;
    }
    RegistryKey* found = registry_.Find(open->second);
    error = found ? 0 : kErrorKeyDeleted;
    return found;
}

// The access asked for is ignored, and each call hands out a new handle even for a key that is
// already open.
std::int32_t FakeSystem::RegOpenKey(const std::wstring& subKey, std::uint32_t, platform::Handle& key) {
    if (!registry_.Find(subKey)) return Code(platform::kErrorFileNotFound);
    key = NewHandle();
    keys_[key] = subKey;
    return 0;
}

std::int32_t FakeSystem::RegCreateKey(const std::wstring& subKey, platform::Handle& key) {
    registry_.Create(subKey);
    key = NewHandle();
    keys_[key] = subKey;
    return 0;
}

std::int32_t FakeSystem::RegCreateKeyForRestore(const std::wstring& subKey, platform::Handle& key) {
    // A failure set with FailCreateKeyForRestore comes first, so no key is made and no handle is
    // handed out.
    if (createForRestoreError_ != 0) return createForRestoreError_;
    return RegCreateKey(subKey, key);
}

std::int32_t FakeSystem::RegSaveKey(platform::Handle key, const std::wstring& file) {
    std::int32_t error = 0;
    const RegistryKey* saved = KeyOf(key, error);
    if (!saved) return error;
    // Logged before the privilege check, so the journal shows attempts that fail.
    journal_.push_back(L"save " + keys_[key] + L" > " + file);
    if (!PrivilegeEnabled(kBackupPrivilege)) return Code(platform::kErrorPrivilegeNotHeld);
    ParsedPath parsed;
    if (const auto bad = ParsePath(file, currentDirectory_, parsed)) return Code(bad);
    const Location where = files_.Locate(parsed);
    // An existing file is never overwritten.
    if (where.node) return Code(platform::kErrorAlreadyExists);
    if (!where.parent) return Code(where.missingError);
    std::string hive = Registry::SaveHive(*saved);
    if (!TakeSpace(parsed, hive.size())) return Code(platform::kErrorDiskFull);
    files_.Add(*where.parent, NewFile(where.name, std::move(hive)));
    return 0;
}

std::int32_t FakeSystem::RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t) {
    std::int32_t error = 0;
    RegistryKey* restored = KeyOf(key, error);
    if (!restored) return error;
    journal_.push_back(L"restore " + keys_[key] + L" < " + file);
    if (!PrivilegeEnabled(kRestorePrivilege)) return Code(platform::kErrorPrivilegeNotHeld);
    // A failure set on this key or on any key below it fails the restore: one set on "A\B" stops
    // restoring "A" and "A\B" but not "A\B\C".
    const std::wstring keyPath = Registry::PathKey(keys_[key]);
    for (const auto& [failing, code] : restoreFailures_)
        if (IsAtOrBelow(failing, keyPath)) return code;
    ParsedPath parsed;
    if (const auto bad = ParsePath(file, currentDirectory_, parsed)) return Code(bad);
    const Location where = files_.Locate(parsed);
    if (!where.node) return Code(where.missingError);
    if (where.node->folder) return Code(platform::kErrorAccessDenied);
    if (where.node->Locked()) return Code(platform::kErrorSharingViolation);
    auto hive = Registry::LoadHive(where.node->content);
    // File content that does not load as a hive gives kErrorBadDb.
    if (!hive) return Code(platform::kErrorBadDb);
    Registry::Replace(*restored, std::move(hive));
    return 0;
}

std::int32_t FakeSystem::RegSetString(platform::Handle key, const std::wstring& name, const std::wstring& value) {
    std::int32_t error = 0;
    RegistryKey* target = KeyOf(key, error);
    if (!target) return error;
    // Values are found case-blind, and each set stores the name as it was written that time.
    target->values[NameKey(name)] = {name, value};
    return 0;
}

std::int32_t FakeSystem::RegGetString(platform::Handle key, const std::wstring& name, std::wstring& value) {
    std::int32_t error = 0;
    const RegistryKey* source = KeyOf(key, error);
    if (!source) return error;
    const auto found = source->values.find(NameKey(name));
    if (found == source->values.end()) return Code(platform::kErrorFileNotFound);
    value = found->second.second;
    return 0;
}

std::int32_t FakeSystem::RegDeleteTree(const std::wstring& subKey) {
    return registry_.Delete(subKey) ? 0 : Code(platform::kErrorFileNotFound);
}

std::int32_t FakeSystem::RegCloseKey(platform::Handle key) {
    // Closing a handle a second time gives an invalid handle.
    return keys_.erase(key) ? 0 : Code(platform::kErrorInvalidHandle);
}

// --- Test helpers ---

void FakeSystem::PutRegistryString(const std::wstring& subKey, const std::wstring& name, const std::wstring& value) {
    registry_.Create(subKey).values[NameKey(name)] = {name, value};
}

std::optional<std::wstring> FakeSystem::RegistryString(const std::wstring& subKey, const std::wstring& name) const {
    const RegistryKey* key = registry_.Find(subKey);
    if (!key) return std::nullopt;
    const auto found = key->values.find(NameKey(name));
    if (found == key->values.end()) return std::nullopt;
    return found->second.second;
}

bool FakeSystem::RegistryKeyExists(const std::wstring& subKey) const { return registry_.Find(subKey) != nullptr; }

std::string FakeSystem::RegistryListing(const std::wstring& subKey) const {
    const RegistryKey* key = registry_.Find(subKey);
    // A missing key gives an empty listing rather than throwing.
    return key ? Registry::Listing(*key) : std::string{};
}

void FakeSystem::FailRestoreOf(const std::wstring& subKey, std::int32_t code) {
    restoreFailures_[Registry::PathKey(subKey)] = code;
}

}  // namespace fake
