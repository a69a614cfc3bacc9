// The environment, processes, privileges and handles of the in-memory Windows.
#include "fake/FakeSystem.h"

#include <array>
#include <stdexcept>

#include "platform/Text.h"

namespace fake {
namespace {

// The code LookupPrivilegeValue leaves in the last error for a name it does not know; the flag is
// the enabled bit in a privilege's attributes.
constexpr std::uint32_t kErrorNoSuchPrivilege = 1313;
constexpr std::uint32_t kPrivilegeEnabledFlag = 0x2;

struct KnownPrivilege {
    const wchar_t* name;
    std::uint64_t luid;
};
// Same numbers as Windows gives them.
constexpr std::array<KnownPrivilege, 5> kKnownPrivileges{{
    {L"SeTcbPrivilege", 7},
    {L"SeBackupPrivilege", 17},
    {L"SeRestorePrivilege", 18},
    {L"SeShutdownPrivilege", 19},
    {L"SeChangeNotifyPrivilege", 23},
}};

// For test setup: an unknown name throws instead of setting a last error as LookupPrivilegeValue
// does.
std::uint64_t LuidOf(const std::wstring& name) {
    for (const auto& known : kKnownPrivileges)
        if (platform::EqualsIgnoreCase(known.name, name)) return known.luid;
    throw std::invalid_argument("unknown privilege: " + platform::ToUtf8(name));
}

// The previous state as AdjustTokenPrivileges writes it: a count, then per
// entry the LUID and the attributes, little-endian.
void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // 0x12345678 is written as the bytes 78 56 34 12.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads four bytes from at with no bounds check; RestorePrivileges checks the size before calling
// it.
std::uint32_t GetUint32(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return value;
}

struct KnownError {
    std::uint32_t code;
    const wchar_t* text;
};
// ErrorText looks codes up in this table; a code missing from it gives an empty text.
constexpr KnownError kErrorTexts[] = {
    {0, L"The operation completed successfully."},
    {2, L"The system cannot find the file specified."},
    {3, L"The system cannot find the path specified."},
    {5, L"Access is denied."},
    {6, L"The handle is invalid."},
    {17, L"The system cannot move the file to a different disk drive."},
    {32, L"The process cannot access the file because it is being used by another process."},
    {80, L"The file exists."},
    {87, L"The parameter is incorrect."},
    {112, L"There is not enough space on the disk."},
    {123, L"The filename, directory name, or volume label syntax is incorrect."},
    {145, L"The directory is not empty."},
    {183, L"Cannot create a file when that file already exists."},
    {267, L"The directory name is invalid."},
    {1009, L"The configuration registry database is corrupt."},
    {1018, L"Illegal operation attempted on a registry key that has been marked for deletion."},
    {1300, L"Not all privileges or groups referenced are assigned to the caller."},
    {1313, L"A specified privilege does not exist."},
    {1314, L"A required privilege is not held by the client."},
};

}  // namespace

FakeSystem::FakeSystem()
    : userName_(L"tester"),
      windowsDirectory_(L"C:\\WINDOWS"),
      appData_(L"C:\\Users\\tester\\AppData\\Roaming"),
      currentDirectory_(L"C:\\") {
    // The drive must exist first: Locate finds no path on a drive without a root, and the Windows
    // and AppData folders are on C:.
    AddDrive(L'C');
    MakeFolder(windowsDirectory_);
    MakeFolder(appData_);
    MakeFolder(localAppData_);
    MakeFolder(tempFolder_);
    // A user's token: the system account's privileges are missing.
    for (const auto& known : kKnownPrivileges) privileges_[known.luid].held = known.luid != LuidOf(L"SeTcbPrivilege");
    // Change notification starts enabled, like in an ordinary user token; the other privileges
    // only get their held flag set above.
    privileges_[LuidOf(L"SeChangeNotifyPrivilege")].enabled = true;
}

// Lets failing calls end in one statement, "return Fail(code);", with the code kept for the last
// error.
bool FakeSystem::Fail(std::uint32_t error) {
    lastError_ = error;
    return false;
}

// Steps by 4 from nextHandle_, so each call gives a new value and tokens and file handles never
// share one.
platform::Handle FakeSystem::NewHandle() { return nextHandle_ += 4; }

void FakeSystem::AddDrive(wchar_t letter) { files_.AddRoot(std::wstring{platform::ToUpper(letter), L':'}); }

void FakeSystem::SetUserName(std::optional<std::wstring> name) { userName_ = std::move(name); }

bool FakeSystem::GetUserName(std::wstring& name) {
    // No name set stands for a failing lookup; a name over 256 characters does not fit a user-name
    // buffer and reports ERROR_INSUFFICIENT_BUFFER.
    if (!userName_) return Fail(platform::kErrorAccessDenied);
    if (userName_->size() > 256) return Fail(platform::kErrorInsufficientBuffer);
    name = *userName_;
    return true;
}

std::uint32_t FakeSystem::GetWindowsDirectory(std::wstring& dir) {
    // Like the Windows call, 0 means failure with the reason in the last error, and otherwise the
    // length of the text is returned.
    if (windowsDirectoryError_ != 0) {
        Fail(windowsDirectoryError_);
        return 0;
    }
    dir = windowsDirectory_;
    return static_cast<std::uint32_t>(dir.size());
}

std::int32_t FakeSystem::GetAppDataFolder(std::wstring& path) {
    // A nonzero result set by a test is returned unchanged and the path is left untouched; both
    // AppData lookups share it.
    if (appDataResult_ != 0) return appDataResult_;
    path = appData_;
    return 0;
}

std::int32_t FakeSystem::GetLocalAppDataFolder(std::wstring& path) {
    if (appDataResult_ != 0) return appDataResult_;
    path = localAppData_;
    return 0;
}

bool FakeSystem::GetComputerName(std::wstring& name) {
    name = computerName_;
    return true;
}

bool FakeSystem::ProcessNames(std::vector<std::wstring>& exeNames) {
    if (processSnapshotFails_) return Fail(platform::kErrorAccessDenied);
    exeNames = processes_;
    return true;
}

bool FakeSystem::OpenProcessToken(platform::Handle& token) {
    if (openTokenError_ != 0) return Fail(openTokenError_);
    // The handle is recorded so the privilege calls and CloseHandle accept it.
    token = NewHandle();
    tokens_.insert(token);
    return true;
}

bool FakeSystem::LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) {
    for (const auto& known : kKnownPrivileges) {
        if (platform::EqualsIgnoreCase(known.name, name)) {
            luid = known.luid;
            return true;
        }
    }
    return Fail(kErrorNoSuchPrivilege);
}

bool FakeSystem::EnablePrivilege(platform::Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) {
    // Returns true even when the privilege is not held; only the last error,
    // ERROR_NOT_ALL_ASSIGNED, shows that, as with AdjustTokenPrivileges.
    if (!tokens_.count(token)) return Fail(platform::kErrorInvalidHandle);
    if (privilegeCallError_ != 0) return Fail(privilegeCallError_);
    previous.clear();
    const auto found = privileges_.find(luid);
    const bool held = found != privileges_.end() && found->second.held;
    // Only a privilege whose state changes is listed in the previous state;
    // the record keeps room for one entry either way.
    const bool changes = held && !found->second.enabled;
    // The record is always 16 bytes. Example: SeBackupPrivilege held and disabled gives count 1,
    // LUID 17 and 0, attributes 0; already enabled gives count 0.
    PutUint32(previous, changes ? 1 : 0);
    PutUint32(previous, static_cast<std::uint32_t>(luid));
    PutUint32(previous, static_cast<std::uint32_t>(luid >> 32));
    // Attributes 0 mean disabled, which is the only earlier state a listed entry can have had.
    PutUint32(previous, 0);
    if (held) found->second.enabled = true;
    lastError_ = held ? platform::kErrorSuccess : platform::kErrorNotAllAssigned;
    return true;
}

bool FakeSystem::RestorePrivileges(platform::Handle token, const std::vector<std::uint8_t>& previous) {
    if (!tokens_.count(token)) return Fail(platform::kErrorInvalidHandle);
    if (privilegeCallError_ != 0) return Fail(privilegeCallError_);
    // Both size checks come before any entry is read, so GetUint32 stays inside the record; a
    // count too large for the bytes fails with ERROR_INVALID_PARAMETER.
    if (previous.size() < 4) return Fail(platform::kErrorInvalidParameter);
    const std::uint32_t count = GetUint32(previous, 0);
    if (previous.size() < 4 + 12 * static_cast<std::size_t>(count)) return Fail(platform::kErrorInvalidParameter);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 4 + 12 * i;
        const std::uint64_t luid = GetUint32(previous, at) | (static_cast<std::uint64_t>(GetUint32(previous, at + 4)) << 32);
        const auto found = privileges_.find(luid);
        // Entries for unknown or unheld privileges are skipped. Restoring the record of
        // EnablePrivilege turns a listed privilege off again, and a count of 0 changes nothing.
        if (found != privileges_.end() && found->second.held)
            found->second.enabled = (GetUint32(previous, at + 8) & kPrivilegeEnabledFlag) != 0;
    }
    lastError_ = platform::kErrorSuccess;
    return true;
}

bool FakeSystem::CloseHandle(platform::Handle handle) {
    // Token handles are checked first; any other handle drops its read offset before the file lock
    // table is checked.
    if (tokens_.erase(handle)) return true;
    readOffsets_.erase(handle);
    const auto lock = fileLocks_.find(handle);
    if (lock == fileLocks_.end()) return Fail(platform::kErrorInvalidHandle);
    const Location where = SceneLocation(lock->second);
    // The entry is looked up again by its path, so a file that has since gone away is skipped, and
    // the count never drops below zero.
    if (where.node && where.node->exclusiveOpens > 0) --where.node->exclusiveOpens;
    fileLocks_.erase(lock);
    return true;
}

// Nothing waits: the time is recorded, added to the fake clock and written to the journal, so
// tests can check both the waits and their order.
void FakeSystem::Sleep(std::uint32_t milliseconds) {
    sleeps_.push_back(milliseconds);
    clock_ += milliseconds;
    journal_.push_back(L"sleep " + std::to_wstring(milliseconds));
}

std::wstring FakeSystem::ErrorText(std::uint32_t code) {
    for (const auto& known : kErrorTexts)
        if (known.code == code) return known.text;
    constexpr std::uint32_t kErrorMessageNotFound = 317;
    // A code missing from the table leaves 317 as the last error and gives an empty text.
    Fail(kErrorMessageNotFound);
    return L"";
}

std::string FakeSystem::ProtectFor(const std::string& owner, const std::string& plain) {
    // The blob is readable text that names its owner, so a blob made for one owner fails to
    // unprotect for another.
    return "protected for " + owner + ":" + plain;
}

bool FakeSystem::UnprotectData(const std::string& blob, std::string& plain) {
    constexpr std::uint32_t kErrorInvalidData = 13;
    // Example: with owner "tester", "protected for tester:abc" gives "abc"; anything without that
    // start fails with error 13.
    const std::string start = ProtectFor(dataProtectionOwner_, "");
    if (!blob.starts_with(start)) return Fail(kErrorInvalidData);
    plain = blob.substr(start.size());
    return true;
}

void FakeSystem::SetPrivilegeHeld(const std::wstring& name, bool held) {
    auto& privilege = privileges_[LuidOf(name)];
    privilege.held = held;
    // Taking a privilege away also disables it, so no privilege is ever enabled while not held; an
    // unknown name throws.
    if (!held) privilege.enabled = false;
}

bool FakeSystem::PrivilegeEnabled(const std::wstring& name) const { return PrivilegeEnabled(LuidOf(name)); }

bool FakeSystem::PrivilegeEnabled(std::uint64_t luid) const {
    const auto found = privileges_.find(luid);
    return found != privileges_.end() && found->second.enabled;
}

// The sum of open token, file and registry key handles.
std::size_t FakeSystem::OpenHandleCount() const { return tokens_.size() + fileLocks_.size() + keys_.size(); }

}  // namespace fake
