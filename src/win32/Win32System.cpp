/*
 * Implements the platform System interface over the Windows API, mostly one Windows call per
 * method. Failures are reported in two ways. Most methods return false and keep the thread's error
 * in lastError_ through Failed. Registry and shell folder calls hand back the system's own code
 * instead. Handles cross the interface as platform::Handle values cast from HANDLE or HKEY, and
 * callers pass them back to CloseHandle or RegCloseKey. Subkey paths are resolved under
 * HKEY_CURRENT_USER. File copies go through a temporary file and a buffer kept between copies.
 * LastError must be read before the next failing call, which overwrites it.
 */
#include "win32/Win32System.h"

#include <algorithm>
#include <cstring>

#include "win32/Handles.h"
#include "win32/MessagePump.h"

namespace win32 {
namespace {

// These casts change the type without any check, so a key or handle must come back to the kind of
// call that made it.
HKEY AsKey(platform::Handle key) { return reinterpret_cast<HKEY>(key); }
HANDLE AsHandle(platform::Handle handle) { return reinterpret_cast<HANDLE>(handle); }
template <typename T>
platform::Handle ToHandle(T value) { return reinterpret_cast<platform::Handle>(value); }

// Undoes the packing of LookupPrivilegeValue: the low 32 bits go to LowPart and the high 32 bits
// to HighPart; e.g. 0x0000000100000014 gives HighPart 1 and LowPart 20.
LUID ToLuid(std::uint64_t value) {
    LUID luid;
    luid.LowPart = static_cast<DWORD>(value);
    luid.HighPart = static_cast<LONG>(value >> 32);
    return luid;
}

// One privilege entry: the 16 bytes the previous state is kept in.
static_assert(sizeof(TOKEN_PRIVILEGES) == 16);

// RegDeleteTreeW and SHDeleteKeyW are not on every system we run on; the
// walk deletes the deepest keys first, then the key itself.
LONG DeleteKeyTree(HKEY parent, const wchar_t* subKey) {
    UniqueKey key;
    LONG result = ::RegOpenKeyExW(parent, subKey, 0, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | DELETE, key.put());
    if (result != ERROR_SUCCESS) return result;
    wchar_t child[256];  // key names are at most 255 characters
    for (;;) {
        // Reset each round, because RegEnumKeyExW writes the length of the name it returned back
        // into it.
        DWORD length = 256;
        // Always index 0: deleting a child moves the next one into that place, so the loop ends
        // only when no children remain.
        result = ::RegEnumKeyExW(key.get(), 0, child, &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS) return result;
        // Recursion goes as deep as the tree; the first failure stops the walk, and keys already
        // deleted stay deleted.
        result = DeleteKeyTree(key.get(), child);
        if (result != ERROR_SUCCESS) return result;
    }
    // This key's own handle is closed before the parent deletes it.
    key.reset();
    return ::RegDeleteKeyW(parent, subKey);
}

// The attributes and the time of the last write of an open file. From Vista
// on one request reads both; XP's kernel32 only has the call that reads the
// volume's serial number as well, which costs more.
bool ReadFileFacts(HANDLE file, DWORD& attributes, FILETIME& written) {
    // Same layout as the system's basic file information record; only the attributes and the write
    // time are read from it.
    struct BasicInfo {
        LARGE_INTEGER created, accessed, written, changed;
        DWORD attributes;
    };
    using InfoByHandle = BOOL(WINAPI*)(HANDLE, int, void*, DWORD);
    // Class 0 of the by-handle-ex call is the basic-information class.
    constexpr int kFileBasicInfo = 0;
    // Looked up once per process; it is null where kernel32 lacks the export, and that case takes
    // the fallback below.
    static const auto byHandleEx = reinterpret_cast<InfoByHandle>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetFileInformationByHandleEx")));
    if (byHandleEx) {
        BasicInfo info;
        if (!byHandleEx(file, kFileBasicInfo, &info, sizeof info)) return false;
        attributes = info.attributes;
        // LARGE_INTEGER and FILETIME count the same 100-nanosecond ticks, so the two halves carry
        // over unchanged.
        written.dwLowDateTime = info.written.LowPart;
        written.dwHighDateTime = static_cast<DWORD>(info.written.HighPart);
        return true;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(file, &info)) return false;
    attributes = info.dwFileAttributes;
    written = info.ftLastWriteTime;
    return true;
}

// The rest of one open file into another; false with the system's error.
// A temporary file is made with the source's attributes, read-only among them.
void RemoveTemporary(const std::wstring& path) {
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path.c_str());
}

bool CopyBytes(HANDLE from, HANDLE to, std::vector<char>& buffer) {
    constexpr DWORD kBufferSize = 256 * 1024;
    // The caller's buffer grows to 256 KiB on the first copy; on later copies resize leaves it as
    // it is.
    buffer.resize(kBufferSize);
    for (;;) {
        DWORD read = 0;
        DWORD written = 0;
        if (!::ReadFile(from, buffer.data(), kBufferSize, &read, nullptr)) return false;
        // A read of zero bytes means end of file, and this is the only way the loop succeeds.
        if (read == 0) return true;
        if (!::WriteFile(to, buffer.data(), read, &written, nullptr)) return false;
        // A short write without an error is reported as a full disk, so the caller's Failed picks
        // up a code that means something.
        if (written != read) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
    }
}

}  // namespace

// Returns false so that failing paths can write return Failed() or end with || Failed().
bool Win32System::Failed() {
    lastError_ = ::GetLastError();
    return false;
}

std::uint32_t Win32System::LastError() const { return lastError_; }

// Environment

bool Win32System::GetUserName(std::wstring& name) {
    // 257 characters fit the longest user name plus its NUL; if the call fails, name stays empty.
    wchar_t buffer[257];
    DWORD size = 257;
    name.clear();
    if (!::GetUserNameW(buffer, &size)) return Failed();
    name = buffer;
    return true;
}

std::uint32_t Win32System::GetWindowsDirectory(std::wstring& dir) {
    // 260 is MAX_PATH. A return of 260 or more is the size needed, so dir stays empty while that
    // length still goes back to the caller. Zero is a failure, with the error kept.
    wchar_t buffer[260];
    UINT length = ::GetWindowsDirectoryW(buffer, 260);
    dir.clear();
    if (length == 0) Failed();
    else if (length < 260) dir = buffer;
    return length;
}

std::int32_t Win32System::GetAppDataFolder(std::wstring& path) {
    // Zeroed so that no stale text is read. The HRESULT goes back as it is and lastError_ is not
    // touched; path is empty unless the call succeeded.
    wchar_t buffer[262] = {};
    HRESULT result = ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer);
    path = SUCCEEDED(result) ? buffer : L"";
    return result;
}

// Same steps as GetAppDataFolder, for the local, non-roaming folder.
std::int32_t Win32System::GetLocalAppDataFolder(std::wstring& path) {
    wchar_t buffer[262] = {};
    HRESULT result = ::SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer);
    path = SUCCEEDED(result) ? buffer : L"";
    return result;
}

bool Win32System::GetComputerName(std::wstring& name) {
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    name.clear();
    if (!::GetComputerNameW(buffer, &size)) return Failed();
    // size now holds the characters written without the NUL, so assign copies exactly the name.
    name.assign(buffer, size);
    return true;
}

platform::LocalTime Win32System::GetLocalTime() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    // Only the date and whole seconds are passed on; the day of the week and milliseconds are
    // dropped.
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// GetVersionExW on purpose: without supportedOS entries in the manifest,
// Windows 8 and later report 6.2, which keeps them on the "Users" layout.
std::uint32_t Win32System::GetWindowsMajorVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    // 0 tells the caller the version is unknown; the error is kept.
    if (!::GetVersionExW(&info)) {
        Failed();
        return 0;
    }
    return info.dwMajorVersion;
}

std::wstring Win32System::GetCurrentDirectory() {
    std::wstring dir;
    // With an empty buffer the call returns the size needed, NUL included.
    DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
    while (needed != 0) {
        dir.resize(needed);
        DWORD length = ::GetCurrentDirectoryW(needed, dir.data());
        // A result below the buffer size is the length written without the NUL; e.g. needed 20
        // gives length 19, and dir is cut to 19.
        if (length < needed) {
            dir.resize(length);
            // A second call that returns zero is a failure and falls through to Failed.
            if (length == 0) break;
            return dir;
        }
        needed = length;  // changed in between: try again with the new size
    }
    // An empty string is the failure signal, with the error kept.
    Failed();
    return {};
}

// Files

std::uint32_t Win32System::GetFileAttributes(const std::wstring& path) {
    // INVALID_FILE_ATTRIBUTES goes back to the caller as it is, with the error kept for LastError.
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) Failed();
    return attributes;
}

bool Win32System::SetFileAttributes(const std::wstring& path, std::uint32_t attributes) {
    // When the call succeeds, || skips Failed; otherwise Failed keeps the error and yields false.
    return ::SetFileAttributesW(path.c_str(), attributes) || Failed();
}

bool Win32System::FindFiles(const std::wstring& pattern, std::vector<platform::FindEntry>& entries) {
    entries.clear();
    WIN32_FIND_DATAW data;
    // UniqueFind closes the search on every return.
    UniqueFind find(::FindFirstFileW(pattern.c_str(), &data));
    // A pattern with no match also ends here as a failure, with entries left empty.
    if (!find) return Failed();
    do {
        // The two 32-bit halves are joined so that sizes above 4 GiB come out whole.
        const std::uint64_t size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        // Nothing is filtered: directories come with their attribute bits, and so do . and .. when
        // the pattern matches them.
        entries.push_back({data.cFileName, data.dwFileAttributes, size});
    } while (::FindNextFileW(find.get(), &data));
    return true;
}

// Our own CopyFileW: the bytes, the attributes and the time of the last
// write, the source shared as CopyFileW shares it. Under Wine it makes fewer
// server requests per file than CopyFileW, which also opens the target
// first to compare volumes, and a tree copy is mostly those requests. The
// bytes go to a temporary file beside the target, which takes the target's
// place in one replace once it is complete and flushed: a copy that fails at
// any point leaves the old target as it was and no temporary file.
bool Win32System::CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) {
    // With this wide sharing, other processes can keep reading, writing or deleting the source
    // while it is copied.
    UniqueFile source(::CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    DWORD attributes = 0;
    FILETIME written;
    // The attributes and write time are read from the open handle, so they belong to the same file
    // the bytes come from.
    if (!source || !ReadFileFacts(source.get(), attributes, written)) return Failed();
    // This check runs only when asked. A target that appears after it is still caught by the move,
    // which then has no replace flag.
    if (failIfExists && ::GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
        lastError_ = ERROR_FILE_EXISTS;
        return false;
    }
    // Only these attribute bits pass to the copy; the source's other bits are dropped.
    constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD kept = attributes & kKeptAttributes;
    const std::wstring temporary = to + platform::kTemporarySuffix;
    RemoveTemporary(temporary);   // left by a copy that was cut short
    // CREATE_NEW with no sharing keeps the temporary file to this copy alone. A read-only
    // attribute given here still lets this handle write, because it only applies to later opens.
    UniqueFile target(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target) return Failed();

    // The write time is set after the last byte has been written, and the flush makes the bytes
    // durable before the rename.
    bool copied = CopyBytes(source.get(), target.get(), copyBuffer_) &&
                  ::SetFileTime(target.get(), nullptr, nullptr, &written) && ::FlushFileBuffers(target.get());
    if (copied) {
        // The handle is closed before the move, because the temporary file was opened without
        // sharing.
        target.reset();
        // With failIfExists the move itself refuses an existing target, which also covers a target
        // made since the check.
        const DWORD replace = failIfExists ? 0 : MOVEFILE_REPLACE_EXISTING;
        // With write-through, the move returns only once the rename is on disk.
        copied = ::MoveFileExW(temporary.c_str(), to.c_str(), replace | MOVEFILE_WRITE_THROUGH);
    }
    if (copied) return true;
    // The error is kept before cleanup, because the cleanup calls would overwrite it.
    Failed();
    target.reset();
    RemoveTemporary(temporary);
    return false;
}

bool Win32System::DeleteFile(const std::wstring& path) {
    return ::DeleteFileW(path.c_str()) || Failed();
}

bool Win32System::MoveFile(const std::wstring& from, const std::wstring& to) {
    return ::MoveFileW(from.c_str(), to.c_str()) || Failed();
}

bool Win32System::MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) {
    return ::MoveFileExW(from.c_str(), to.c_str(), flags) || Failed();
}

bool Win32System::CreateDirectory(const std::wstring& path) {
    return ::CreateDirectoryW(path.c_str(), nullptr) || Failed();
}

bool Win32System::RemoveDirectory(const std::wstring& path) {
    return ::RemoveDirectoryW(path.c_str()) || Failed();
}

bool Win32System::ReadFile(const std::wstring& path, std::string& bytes) {
    bytes.clear();
    // FILE_SHARE_READ only: the open fails while another handle has the file open for writing.
    UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return Failed();
    // A 64 KiB chunk on the stack for each call.
    char chunk[65536];
    DWORD read = 0;
    // A read of zero bytes appends nothing and ends the loop, so an empty file gives an empty
    // string.
    do {
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr)) return Failed();
        bytes.append(chunk, read);
    } while (read != 0);
    return true;
}

bool Win32System::WriteFile(const std::wstring& path, const std::string& bytes) {
    // CREATE_ALWAYS truncates an existing file, so a write that fails part way leaves the file
    // partly written.
    UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file) return Failed();
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        // At most 1 MiB per call keeps each size within a DWORD; e.g. 2.5 MiB goes out as 1, 1 and
        // 0.5 MiB.
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!::WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr)) return Failed();
        // Advances by what was actually written, so a short write goes on from where it stopped.
        done += written;
    }
    return true;
}

// Share mode 0: the open fails while any other handle has the file, and keeps other opens out
// while this handle is held.
bool Win32System::OpenFileExclusive(const std::wstring& path, platform::Handle& file) {
    // 0 stands for no handle whenever the open fails.
    file = 0;
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Failed();
    file = ToHandle(handle);
    return true;
}

int Win32System::ShellFileOperation(const platform::ShellFileRequest& request) {
    // The lists end with a second NUL; c_str() adds it after this one, so a
    // request that already closes its lists only gets a harmless third.
    const std::wstring from = request.from + L'\0';
    const std::wstring to = request.to + L'\0';
    SHFILEOPSTRUCTW operation{};
    // The operation code and flags pass through unchanged; the shell's result code is returned as
    // it is and lastError_ is not touched.
    operation.hwnd = reinterpret_cast<HWND>(request.owner);
    operation.wFunc = request.operation;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    operation.fFlags = request.flags;
    return ::SHFileOperationW(&operation);
}

// The result of ShellExecuteW is dropped, so the caller learns nothing of a failure.
void Win32System::ShellOpen(platform::WindowHandle owner, const std::wstring& address) {
    ::ShellExecuteW(reinterpret_cast<HWND>(owner), L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Processes

bool Win32System::ProcessNames(std::vector<std::wstring>& exeNames) {
    exeNames.clear();
    UniqueSnapshot snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return Failed();
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;  // 556 bytes is only the x86 size; x64 refuses it
    // A snapshot with no first entry is reported as a failure.
    if (!::Process32FirstW(snapshot.get(), &entry)) return Failed();
    do {
        // wcsnlen caps the name at MAX_PATH characters in case it lacks a NUL.
        exeNames.emplace_back(entry.szExeFile, ::wcsnlen(entry.szExeFile, MAX_PATH));
    } while (::Process32NextW(snapshot.get(), &entry));
    return true;
}

// Privileges

bool Win32System::OpenProcessToken(platform::Handle& token) {
    HANDLE handle = nullptr;
    token = 0;
    // These rights, adjust and query, are the ones EnablePrivilege and RestorePrivileges use on
    // this token.
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &handle)) return Failed();
    token = ToHandle(handle);
    return true;
}

bool Win32System::LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) {
    LUID value;
    if (!::LookupPrivilegeValueW(nullptr, name.c_str(), &value)) return Failed();
    // HighPart goes into the upper 32 bits. Casting it to DWORD first stops a negative HighPart
    // from filling those bits with ones; ToLuid undoes this packing.
    luid = (static_cast<std::uint64_t>(static_cast<DWORD>(value.HighPart)) << 32) | value.LowPart;
    return true;
}

// The call succeeds even when the token does not hold the privilege; only
// the thread's last error (ERROR_NOT_ALL_ASSIGNED) says so, so it is kept on
// success too.
bool Win32System::EnablePrivilege(platform::Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) {
    TOKEN_PRIVILEGES change{};
    change.PrivilegeCount = 1;
    change.Privileges[0].Luid = ToLuid(luid);
    change.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    TOKEN_PRIVILEGES old{};
    DWORD length = 0;
    // The buffer for the previous state holds exactly one entry, which is all that a change to one
    // privilege reports.
    BOOL ok = ::AdjustTokenPrivileges(AsHandle(token), FALSE, &change, sizeof old, &old, &length);
    // Read right away, because success together with ERROR_NOT_ALL_ASSIGNED is the case the caller
    // has to see.
    lastError_ = ::GetLastError();
    if (!ok) return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&old);
    // The bytes are opaque to callers and are meant only to be handed back to RestorePrivileges.
    previous.assign(bytes, bytes + sizeof old);
    return true;
}

bool Win32System::RestorePrivileges(platform::Handle token, const std::vector<std::uint8_t>& previous) {
    // Anything shorter than one full entry cannot be a saved state.
    if (previous.size() < sizeof(TOKEN_PRIVILEGES)) {
        lastError_ = ERROR_INVALID_PARAMETER;
        return false;
    }
    TOKEN_PRIVILEGES state;
    // memcpy is used because the vector's bytes need not be aligned for the struct.
    std::memcpy(&state, previous.data(), sizeof state);
    // Applying the saved state puts the privilege back as it was before EnablePrivilege; no
    // previous state is asked for this time.
    BOOL ok = ::AdjustTokenPrivileges(AsHandle(token), FALSE, &state, 0, nullptr, nullptr);
    // Kept on success too, as in EnablePrivilege.
    lastError_ = ::GetLastError();
    return ok;
}

bool Win32System::CloseHandle(platform::Handle handle) {
    return ::CloseHandle(AsHandle(handle)) || Failed();
}

// Registry

std::int32_t Win32System::RegOpenKey(const std::wstring& subKey, std::uint32_t access, platform::Handle& key) {
    HKEY opened = nullptr;
    // The registry calls return their LONG code directly and leave lastError_ alone; key is set to
    // 0 on failure.
    LONG result = ::RegOpenKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, access, &opened);
    key = result == ERROR_SUCCESS ? ToHandle(opened) : 0;
    return result;
}

std::int32_t Win32System::RegCreateKeyForRestore(const std::wstring& subKey, platform::Handle& key) {
    HKEY created = nullptr;
    // With this option the requested access is ignored, and the key opens with the rights that the
    // enabled backup or restore privilege grants.
    LONG result = ::RegCreateKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, REG_OPTION_BACKUP_RESTORE,
                                    KEY_WRITE, nullptr, &created, nullptr);
    key = result == ERROR_SUCCESS ? ToHandle(created) : 0;
    return result;
}

std::int32_t Win32System::RegCreateKey(const std::wstring& subKey, platform::Handle& key) {
    HKEY created = nullptr;
    // A non-volatile key outlives a restart; if the key already exists, it is opened, not
    // replaced.
    LONG result = ::RegCreateKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_READ | KEY_WRITE, nullptr, &created, nullptr);
    key = result == ERROR_SUCCESS ? ToHandle(created) : 0;
    return result;
}

std::int32_t Win32System::RegSaveKey(platform::Handle key, const std::wstring& file) {
    // No security attributes are given, so the file gets a default descriptor; the call fails if
    // the file already exists.
    return ::RegSaveKeyW(AsKey(key), file.c_str(), nullptr);
}

std::int32_t Win32System::RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t flags) {
    return ::RegRestoreKeyW(AsKey(key), file.c_str(), flags);
}

std::int32_t Win32System::RegSetString(platform::Handle key, const std::wstring& name, const std::wstring& value) {
    // The size is in bytes and includes the NUL; e.g. L"abc" gives (3 + 1) * 2 = 8.
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(AsKey(key), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
}

std::int32_t Win32System::RegGetString(platform::Handle key, const std::wstring& name, std::wstring& value) {
    value.clear();
    DWORD type = 0;
    DWORD bytes = 0;
    // This first query has no buffer and returns only the type and the size in bytes.
    LONG result = ::RegQueryValueExW(AsKey(key), name.c_str(), nullptr, &type, nullptr, &bytes);
    while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
        // Any type other than a string ends the query, with value left empty.
        if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_UNSUPPORTED_TYPE;
        // One more character: a stored string need not end with its NUL.
        std::wstring buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD size = bytes;
        result = ::RegQueryValueExW(AsKey(key), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                    &size);
        if (result == ERROR_SUCCESS) {
            // c_str() cuts at the first NUL, so the stored terminator and the extra character are
            // dropped.
            value = buffer.c_str();
            return result;
        }
        bytes = size;  // grown in between: ask again with the new size
    }
    // Any other code, such as one for a missing value, is returned unchanged, with value empty.
    return result;
}

std::int32_t Win32System::RegDeleteTree(const std::wstring& subKey) {
    // As in DeleteKeyTree, the first failure stops the delete, and the keys already removed stay
    // removed.
    return DeleteKeyTree(HKEY_CURRENT_USER, subKey.c_str());
}

std::int32_t Win32System::RegCloseKey(platform::Handle key) { return ::RegCloseKey(AsKey(key)); }

// A pause inside a job keeps the windows painting.
void Win32System::Sleep(std::uint32_t milliseconds) { WaitServingMessages(milliseconds); }

// A 32-bit millisecond count that wraps after about 49.7 days; unsigned subtraction still gives
// correct differences across the wrap.
std::uint32_t Win32System::TickCount() { return ::GetTickCount(); }

std::wstring Win32System::ErrorText(std::uint32_t code) {
    wchar_t buffer[1024];
    // Language 0 lets the system choose. Inserts are ignored, so messages with placeholders come
    // back as plain text.
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                    buffer, 1024, nullptr);
    // On failure the text comes back empty and the error is kept.
    if (length == 0) Failed();
    std::wstring text(buffer, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
    return text;
}

bool Win32System::UnprotectData(const std::string& blob, std::string& plain) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), reinterpret_cast<BYTE*>(const_cast<char*>(blob.data()))};
    DATA_BLOB out{};
    // With the UI forbidden, a blob that would need a prompt fails instead of showing one;
    // lastError_ is not set on this path.
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return false;
    // LocalMemory frees the buffer that the call allocated, on every exit from here on.
    const LocalMemory owned(out.pbData);  // released on return
    plain.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
    return true;
}

}  // namespace win32
