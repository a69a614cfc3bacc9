#pragma once
// An in-memory Windows for the logic's tests: drives and folders with
// case-blind paths, read-only and locked files, a registry below
// HKEY_CURRENT_USER with hive files, privileges, processes and the user's
// environment. It keeps Windows' own results and error codes; the contract
// suite holds it to what the real system does. Sleeps and shell requests are
// recorded, never carried out in time or on screen.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fake/FakeFileTree.h"
#include "fake/FakeRegistry.h"
#include "platform/System.h"

namespace fake {

struct ShellOpenRecord {
    platform::WindowHandle owner = 0;
    std::wstring address;
};

class FakeSystem : public platform::System {
public:
    FakeSystem();

    // --- platform::System ---
    std::uint32_t LastError() const override { return lastError_; }

    bool GetUserName(std::wstring& name) override;
    std::uint32_t GetWindowsDirectory(std::wstring& dir) override;
    std::int32_t GetAppDataFolder(std::wstring& path) override;
    std::int32_t GetLocalAppDataFolder(std::wstring& path) override;
    bool GetComputerName(std::wstring& name) override;
    platform::LocalTime GetLocalTime() override { return localTime_; }
    std::uint32_t GetWindowsMajorVersion() override { return majorVersion_; }
    std::wstring GetCurrentDirectory() override { return currentDirectory_; }

    std::uint32_t GetFileAttributes(const std::wstring& path) override;
    bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) override;
    bool FindFiles(const std::wstring& pattern, std::vector<platform::FindEntry>& entries) override;
    bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
    bool DeleteFile(const std::wstring& path) override;
    bool MoveFile(const std::wstring& from, const std::wstring& to) override;
    bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) override;
    bool CreateDirectory(const std::wstring& path) override;
    bool RemoveDirectory(const std::wstring& path) override;
    bool ReadFile(const std::wstring& path, std::string& bytes) override;
    bool WriteFile(const std::wstring& path, const std::string& bytes) override;
    bool OpenFileExclusive(const std::wstring& path, platform::Handle& file) override;
    int ShellFileOperation(const platform::ShellFileRequest& request) override;
    void ShellOpen(platform::WindowHandle owner, const std::wstring& address) override;

    bool ProcessNames(std::vector<std::wstring>& exeNames) override;

    bool OpenProcessToken(platform::Handle& token) override;
    bool LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) override;
    bool EnablePrivilege(platform::Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) override;
    bool RestorePrivileges(platform::Handle token, const std::vector<std::uint8_t>& previous) override;
    bool CloseHandle(platform::Handle handle) override;

    std::int32_t RegOpenKey(const std::wstring& subKey, std::uint32_t access, platform::Handle& key) override;
    std::int32_t RegCreateKeyForRestore(const std::wstring& subKey, platform::Handle& key) override;
    std::int32_t RegCreateKey(const std::wstring& subKey, platform::Handle& key) override;
    std::int32_t RegSaveKey(platform::Handle key, const std::wstring& file) override;
    std::int32_t RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t flags) override;
    std::int32_t RegSetString(platform::Handle key, const std::wstring& name, const std::wstring& value) override;
    std::int32_t RegGetString(platform::Handle key, const std::wstring& name, std::wstring& value) override;
    std::int32_t RegDeleteTree(const std::wstring& subKey) override;
    std::int32_t RegCloseKey(platform::Handle key) override;

    void Sleep(std::uint32_t milliseconds) override;
    std::uint32_t TickCount() override { return clock_; }
    std::wstring ErrorText(std::uint32_t code) override;
    bool UnprotectData(const std::string& blob, std::string& plain) override;

    // --- Setting the scene ---
    // Windows' data protection: a blob protected for one user on one machine
    // ("ann@PC"), unprotected only while that is who runs the program.
    static std::string ProtectFor(const std::string& owner, const std::string& plain);
    void SetDataProtectionOwner(std::string owner) { dataProtectionOwner_ = std::move(owner); }
    void AddDrive(wchar_t letter);
    void SetUserName(std::optional<std::wstring> name);     // nullopt: GetUserNameW fails
    void SetWindowsDirectory(std::wstring dir) { windowsDirectory_ = std::move(dir); }
    void FailWindowsDirectory(std::uint32_t error) { windowsDirectoryError_ = error; }
    void SetAppDataFolder(std::wstring path) { appData_ = std::move(path); appDataResult_ = 0; }
    void FailAppDataFolder(std::int32_t hresult) { appDataResult_ = hresult; }
    void SetLocalAppDataFolder(std::wstring path) { localAppData_ = std::move(path); }
    void SetComputerName(std::wstring name) { computerName_ = std::move(name); }
    void SetLocalTime(platform::LocalTime time) { localTime_ = time; }
    void SetMajorVersion(std::uint32_t major) { majorVersion_ = major; }
    void SetCurrentDirectory(std::wstring dir) { currentDirectory_ = std::move(dir); }

    // Files and folders; parents are made as needed.
    void PutFile(const std::wstring& path, const std::string& content);
    void MakeFolder(const std::wstring& path);
    void SetReadOnly(const std::wstring& path, bool readOnly);
    // As another program holding the file open without sharing: reads, copies,
    // moves and deletes fail with ERROR_SHARING_VIOLATION.
    void Lock(const std::wstring& path);
    void Unlock(const std::wstring& path);
    // As pagefile.sys: even the attributes cannot be read (ERROR_SHARING_VIOLATION),
    // only a directory search sees the file.
    void LockAttributes(const std::wstring& path);
    bool Exists(const std::wstring& path) const;
    bool IsFolder(const std::wstring& path) const;
    std::optional<std::string> Content(const std::wstring& path) const;
    // Every entry below a folder, one line each, sorted: "sub\" for folders,
    // "sub\name = <bytes>" for files (non-printable bytes as \xNN).
    std::string TreeListing(const std::wstring& folder) const;

    // Registry below HKEY_CURRENT_USER; keys are made as needed.
    void PutRegistryString(const std::wstring& subKey, const std::wstring& name, const std::wstring& value);
    std::optional<std::wstring> RegistryString(const std::wstring& subKey, const std::wstring& name) const;
    bool RegistryKeyExists(const std::wstring& subKey) const;
    // Every key and value below a key, one line each, for comparisons.
    std::string RegistryListing(const std::wstring& subKey) const;
    // RegRestoreKey of this key (or a key below it) fails with code, as a key in use does.
    void FailRestoreOf(const std::wstring& subKey, std::int32_t code);
    void FailCreateKeyForRestore(std::int32_t code) { createForRestoreError_ = code; }

    // Privileges by name ("SeBackupPrivilege", "SeRestorePrivilege").
    void SetPrivilegeHeld(const std::wstring& name, bool held);
    bool PrivilegeEnabled(const std::wstring& name) const;
    void FailPrivilegeCall(std::uint32_t error) { privilegeCallError_ = error; }   // 0: works
    void FailOpenProcessToken(std::uint32_t error) { openTokenError_ = error; }    // 0: works

    // The drive ("C:") fills up once this many more bytes are written to it: a
    // copy, write or hive save that needs more fails with ERROR_DISK_FULL and
    // leaves nothing (a download keeps the bytes that fitted). Deleting frees nothing.
    void FillDiskAfter(const std::wstring& drive, std::uint64_t bytes);

    // The clock moves with every sleep, and by this much with every file copied.
    void SetCopyDuration(std::uint32_t milliseconds) { copyMilliseconds_ = milliseconds; }

    void SetProcesses(std::vector<std::wstring> exeNames) { processes_ = std::move(exeNames); }
    void FailProcessSnapshot(bool fail) { processSnapshotFails_ = fail; }

    // --- What happened ---
    const std::vector<platform::ShellFileRequest>& ShellRequests() const { return shellRequests_; }
    const std::vector<ShellOpenRecord>& ShellOpens() const { return shellOpens_; }
    const std::vector<std::uint32_t>& Sleeps() const { return sleeps_; }
    // Registry saves and restores, shell requests, files copied and sleeps in
    // the order made, one line each: "save <key> > <file>", "restore <key> <
    // <file>", "shell <from> > <to>" (a list's paths joined by " + "),
    // "copy <from> > <to>" (a file that arrived), "sleep <ms>".
    const std::vector<std::wstring>& Journal() const { return journal_; }
    // Tokens, keys and file handles handed out and not yet closed.
    std::size_t OpenHandleCount() const;

    // --- Web update: a web server, code signatures and started programs ---
    bool HttpGet(const std::wstring& address, platform::HttpHead& head,
                 const std::function<bool(std::string_view)>& block) override;
    std::wstring GetTempFolder() override { return tempFolder_; }
    bool CreateFileForWrite(const std::wstring& path, platform::Handle& file) override;
    bool WriteToFile(platform::Handle file, std::string_view bytes) override;
    bool FlushFile(platform::Handle file) override;
    // Held as OpenFileExclusive holds (stricter than Windows, where others may still read).
    bool OpenFileHeld(const std::wstring& path, platform::Handle& file) override;
    bool ReadFromFile(platform::Handle file, std::string& block, std::size_t most) override;
    bool CheckSignature(platform::Handle file, const std::wstring& path, const std::wstring& signer) override;
    bool ReadFileVersion(const std::wstring& path, std::wstring& version) override;
    bool StartProgram(const std::wstring& path, const std::wstring& parameters) override;

    struct WebReply {
        std::uint32_t status = 200;
        std::string body;
        std::wstring location;
        bool sendsLength = true;
        std::size_t breaksAfter = std::string::npos;  // the transfer breaks off after this many bytes
    };
    // An address nobody serves cannot be reached, as a server that is down.
    void ServeWeb(const std::wstring& address, WebReply reply) { web_[address] = std::move(reply); }
    static constexpr std::size_t kWebBlock = 1024;
    // Files with exactly this content carry a valid signature of signer;
    // trusted: whether its chain ends at a trusted root.
    void SignContent(const std::string& content, std::wstring signer, bool trusted = true);
    // Files with exactly this content carry a version resource of this file version.
    void SetFileVersion(const std::string& content, std::wstring version) { versions_[content] = std::move(version); }
    void SetTempFolder(std::wstring folder) { tempFolder_ = std::move(folder); }
    struct StartRecord {
        std::wstring path;
        std::wstring parameters;
        bool held = false;   // the file was held open when it was started
    };
    const std::vector<std::wstring>& WebRequests() const { return webRequests_; }
    const std::vector<StartRecord>& Starts() const { return starts_; }

private:
    bool Fail(std::uint32_t error);
    // False (ERROR_DISK_FULL) when fewer bytes are free on the path's drive; takes them otherwise.
    bool TakeSpace(const ParsedPath& path, std::size_t bytes);
    std::uint64_t FreeSpace(const ParsedPath& path) const;
    platform::Handle NewHandle();
    // Reads path as Windows would; false (and the error kept) when the text is no path.
    bool Resolve(const std::wstring& path, ParsedPath& parsed, Location& where);
    Location SceneLocation(const std::wstring& path) const;   // for the test helpers
    Node& SceneNode(const std::wstring& path) const;          // throws when missing
    Node* MakeFolders(const ParsedPath& folder);             // null when a file is in the way
    bool MoveEntry(const std::wstring& from, const std::wstring& to, bool replace, bool copyAllowed);
    int ShellCopy(const std::wstring& from, const std::wstring& to);
    int ShellRename(const std::wstring& from, const std::wstring& to);
    struct ShellPaths {
        std::size_t source;   // the length of the source entry's path
        std::size_t target;   // the length of the path of the folder it goes into
    };
    int CopyInto(const Node& source, Node& folder, const std::wstring& name, ShellPaths paths);
    RegistryKey* KeyOf(platform::Handle key, std::int32_t& error);
    bool PrivilegeEnabled(std::uint64_t luid) const;

    std::uint32_t lastError_ = 0;
    FileTree files_;
    Registry registry_;

    std::optional<std::wstring> userName_;
    std::string dataProtectionOwner_ = "ann@PC";
    std::wstring windowsDirectory_;
    std::uint32_t windowsDirectoryError_ = 0;
    std::wstring appData_;
    std::int32_t appDataResult_ = 0;
    std::wstring localAppData_ = L"C:\\Users\\tester\\AppData\\Local";
    std::wstring computerName_ = L"TESTPC";
    platform::LocalTime localTime_{2026, 3, 14, 9, 26, 53};
    std::uint32_t majorVersion_ = 6;
    std::wstring currentDirectory_;

    struct Privilege {
        bool held = false;
        bool enabled = false;
    };
    std::map<std::uint64_t, Privilege> privileges_;
    std::uint32_t privilegeCallError_ = 0;
    std::uint32_t openTokenError_ = 0;

    std::vector<std::wstring> processes_;
    bool processSnapshotFails_ = false;
    std::int32_t createForRestoreError_ = 0;
    std::map<std::wstring, std::int32_t> restoreFailures_;   // by Registry::PathKey

    platform::Handle nextHandle_ = 0x100;
    std::set<platform::Handle> tokens_;
    std::map<platform::Handle, std::wstring> fileLocks_;   // handle -> locked path
    std::map<platform::Handle, std::wstring> keys_;        // handle -> sub-key path

    std::vector<platform::ShellFileRequest> shellRequests_;
    std::vector<ShellOpenRecord> shellOpens_;
    std::vector<std::uint32_t> sleeps_;
    std::uint32_t clock_ = 0xFFFFFF00;   // a quarter second before the wrap: only differences count
    std::uint32_t copyMilliseconds_ = 0;
    std::map<std::wstring, std::uint64_t> freeBytes_;   // by NameKey of the root; a drive not listed never fills
    std::vector<std::wstring> journal_;

    // Web update
    std::map<std::wstring, WebReply> web_;
    struct Signature {
        std::wstring signer;
        bool trusted = true;
    };
    std::map<std::string, Signature> signatures_;   // by signed content
    std::map<std::string, std::wstring> versions_;   // by content
    std::wstring tempFolder_ = L"C:\\Temp\\";
    std::set<platform::Handle> writers_;
    std::map<platform::Handle, std::size_t> readOffsets_;   // held files read in blocks
    std::vector<std::wstring> webRequests_;
    std::vector<StartRecord> starts_;
};

}  // namespace fake
