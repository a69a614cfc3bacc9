#pragma once
// The one door to Windows. Every call keeps the raw Windows meaning of its
// result; a failing call leaves its code for LastError(), as the thread's last
// error does on Windows. Win32System makes the real calls, FakeSystem (tests)
// is an in-memory Windows, and one contract suite holds both to the same rules.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WinConstants.h"

namespace platform {

using Handle = std::uintptr_t;   // token, key or file handle; 0 is "none"
using WindowHandle = std::uintptr_t;

struct FindEntry {
    std::wstring name;           // file name only, as the directory search gives it
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;      // bytes of a file, 0 for a folder
};

// What an HTTP server answered, before the body.
struct HttpHead {
    std::uint32_t status = 0;    // 200, 301, 404...
    std::wstring location;       // the Location header of a redirection
    std::int64_t length = -1;    // Content-Length; -1 when the server sends none
};

// The local date and time, as GetLocalTime gives them.
struct LocalTime {
    std::uint16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A file is written under its name with this added, beside where it goes,
// and takes its place only once it is complete and on the disk.
inline constexpr wchar_t kTemporarySuffix[] = L".tallowbox-new";

// SHFILEOPSTRUCTW as the logic fills it; from and to are NUL-separated lists
// closed by a second NUL.
struct ShellFileRequest {
    WindowHandle owner = 0;
    std::uint32_t operation = 0;  // FO_COPY, FO_RENAME
    std::wstring from;
    std::wstring to;
    std::uint16_t flags = 0;
};

class System {
public:
    virtual ~System() = default;

    virtual std::uint32_t LastError() const = 0;

    // Environment
    virtual bool GetUserName(std::wstring& name) = 0;             // GetUserNameW, 257-char buffer
    virtual std::uint32_t GetWindowsDirectory(std::wstring& dir) = 0;  // length, 0 on failure
    virtual std::int32_t GetAppDataFolder(std::wstring& path) = 0;    // SHGetFolderPathW CSIDL_APPDATA: HRESULT
    virtual std::int32_t GetLocalAppDataFolder(std::wstring& path) = 0;  // CSIDL_LOCAL_APPDATA: HRESULT
    virtual bool GetComputerName(std::wstring& name) = 0;          // GetComputerNameW
    virtual LocalTime GetLocalTime() = 0;
    virtual std::uint32_t GetWindowsMajorVersion() = 0;
    virtual std::wstring GetCurrentDirectory() = 0;

    // Files
    virtual std::uint32_t GetFileAttributes(const std::wstring& path) = 0;  // INVALID_FILE_ATTRIBUTES on failure
    virtual bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) = 0;
    // FindFirstFileW/FindNextFileW over a pattern; false (and LastError) when nothing matches.
    virtual bool FindFiles(const std::wstring& pattern, std::vector<FindEntry>& entries) = 0;
    // CopyFileW's result, with the bytes written beside the target first: a copy
    // that fails at any point (no space left, a read error) leaves the old
    // target as it was and no temporary file. Attributes and the time of the
    // last write come with the bytes.
    virtual bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) = 0;
    virtual bool DeleteFile(const std::wstring& path) = 0;
    virtual bool MoveFile(const std::wstring& from, const std::wstring& to) = 0;
    virtual bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) = 0;
    virtual bool CreateDirectory(const std::wstring& path) = 0;
    virtual bool RemoveDirectory(const std::wstring& path) = 0;
    virtual bool ReadFile(const std::wstring& path, std::string& bytes) = 0;   // whole file
    virtual bool WriteFile(const std::wstring& path, const std::string& bytes) = 0;  // create or replace
    // Opens a file without sharing, as another program holding it would; CloseHandle lets go.
    virtual bool OpenFileExclusive(const std::wstring& path, Handle& file) = 0;
    virtual int ShellFileOperation(const ShellFileRequest& request) = 0;  // SHFileOperationW's result
    virtual void ShellOpen(WindowHandle owner, const std::wstring& address) = 0;  // ShellExecuteW "open"

    // Processes: executable names of a snapshot; false when no snapshot can be taken.
    virtual bool ProcessNames(std::vector<std::wstring>& exeNames) = 0;

    // Privileges
    virtual bool OpenProcessToken(Handle& token) = 0;  // TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY
    virtual bool LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) = 0;
    // AdjustTokenPrivileges with one entry; true with LastError ERROR_NOT_ALL_ASSIGNED
    // when the token does not hold the privilege. previous gets the 16-byte old state.
    virtual bool EnablePrivilege(Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) = 0;
    virtual bool RestorePrivileges(Handle token, const std::vector<std::uint8_t>& previous) = 0;
    virtual bool CloseHandle(Handle handle) = 0;

    // Registry, below HKEY_CURRENT_USER. Results are Windows' LONG codes.
    virtual std::int32_t RegOpenKey(const std::wstring& subKey, std::uint32_t access, Handle& key) = 0;
    virtual std::int32_t RegCreateKeyForRestore(const std::wstring& subKey, Handle& key) = 0;  // REG_OPTION_BACKUP_RESTORE, KEY_WRITE
    virtual std::int32_t RegCreateKey(const std::wstring& subKey, Handle& key) = 0;
    virtual std::int32_t RegSaveKey(Handle key, const std::wstring& file) = 0;
    virtual std::int32_t RegRestoreKey(Handle key, const std::wstring& file, std::uint32_t flags) = 0;
    virtual std::int32_t RegSetString(Handle key, const std::wstring& name, const std::wstring& value) = 0;
    virtual std::int32_t RegGetString(Handle key, const std::wstring& name, std::wstring& value) = 0;
    virtual std::int32_t RegDeleteTree(const std::wstring& subKey) = 0;
    virtual std::int32_t RegCloseKey(Handle key) = 0;

    virtual void Sleep(std::uint32_t milliseconds) = 0;
    // Milliseconds since the system started. It wraps after 49 days: compare
    // two readings by their unsigned difference only.
    virtual std::uint32_t TickCount() = 0;
    virtual std::wstring ErrorText(std::uint32_t code) = 0;  // FormatMessageW from the system
    // CryptUnprotectData without prompt: false when the blob was not protected
    // by the user running the program on this machine.
    virtual bool UnprotectData(const std::string& blob, std::string& plain) = 0;

    // Web update: fetching, writing the download in blocks, checking and starting it.
    // One HTTP GET of an http or https address, following no redirection and
    // taking nothing from a cache. head is filled before the first block;
    // block returns false to stop. False when the server cannot be reached or
    // the transfer breaks off.
    virtual bool HttpGet(const std::wstring& address, HttpHead& head,
                         const std::function<bool(std::string_view)>& block) = 0;
    virtual std::wstring GetTempFolder() = 0;  // GetTempPathW: with a trailing backslash
    // Creates or empties a file for writing, shared with nobody; CloseHandle lets go.
    virtual bool CreateFileForWrite(const std::wstring& path, Handle& file) = 0;
    virtual bool WriteToFile(Handle file, std::string_view bytes) = 0;
    virtual bool FlushFile(Handle file) = 0;   // FlushFileBuffers: what was written is on the disk
    // Opens a file for reading while others may read it but neither write,
    // rename nor delete it: the file stays as checked until it is started.
    virtual bool OpenFileHeld(const std::wstring& path, Handle& file) = 0;
    // The next bytes of a held file, at most most of them; an empty block at its end.
    virtual bool ReadFromFile(Handle file, std::string& block, std::size_t most) = 0;
    // WinVerifyTrust of the held file, then its signer certificate's subject
    // (X.500 form, "CN=...") compared with signer.
    virtual bool CheckSignature(Handle file, const std::wstring& path, const std::wstring& signer) = 0;
    // The file version of a program's version resource, "1.2.0.0"; false
    // when the file has none.
    virtual bool ReadFileVersion(const std::wstring& path, std::wstring& version) = 0;
    // CreateProcessW of "path" parameters, in the file's folder.
    virtual bool StartProgram(const std::wstring& path, const std::wstring& parameters) = 0;
};

}  // namespace platform
