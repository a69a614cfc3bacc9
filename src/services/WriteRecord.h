#pragma once
// The files one job wrote, as the system saw them written: a System that
// passes every call on and notes each file a copy, write, move or registry
// save left behind (and forgets one that a move took away or a delete
// removed). A job runs its steps through it; its manifest names what it noted,
// so several jobs sharing one location each name only their own files.
#include <map>
#include <string>

#include "platform/System.h"

namespace services {

// A path as the system reads it: absolute, long form resolved, original case.
// Relative paths are read against the current directory.
std::wstring FullPath(platform::System& system, const std::wstring& path);

class WriteRecord : public platform::System {
public:
    explicit WriteRecord(platform::System& system) : system_(system) {}

    // FullPath of every file written and still there, by PathKey.
    const std::map<std::wstring, std::wstring>& Written() const { return written_; }
    // The first write the system refused for another reason than a missing
    // source (a full disk, a denied folder): its path and error; 0 when none was.
    std::uint32_t FirstWriteError() const { return firstWriteError_; }
    const std::wstring& FirstWriteFailure() const { return firstWriteFailure_; }

    std::uint32_t LastError() const override { return system_.LastError(); }
    bool GetUserName(std::wstring& name) override { return system_.GetUserName(name); }
    std::uint32_t GetWindowsDirectory(std::wstring& dir) override { return system_.GetWindowsDirectory(dir); }
    std::int32_t GetAppDataFolder(std::wstring& path) override { return system_.GetAppDataFolder(path); }
    std::int32_t GetLocalAppDataFolder(std::wstring& path) override { return system_.GetLocalAppDataFolder(path); }
    bool GetComputerName(std::wstring& name) override { return system_.GetComputerName(name); }
    platform::LocalTime GetLocalTime() override { return system_.GetLocalTime(); }
    std::uint32_t GetWindowsMajorVersion() override { return system_.GetWindowsMajorVersion(); }
    std::wstring GetCurrentDirectory() override { return system_.GetCurrentDirectory(); }

    std::uint32_t GetFileAttributes(const std::wstring& path) override { return system_.GetFileAttributes(path); }
    bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) override {
        return system_.SetFileAttributes(path, attributes);
    }
    bool FindFiles(const std::wstring& pattern, std::vector<platform::FindEntry>& entries) override {
        return system_.FindFiles(pattern, entries);
    }
    bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
    bool DeleteFile(const std::wstring& path) override;
    bool MoveFile(const std::wstring& from, const std::wstring& to) override;
    bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) override;
    bool CreateDirectory(const std::wstring& path) override { return system_.CreateDirectory(path); }
    bool RemoveDirectory(const std::wstring& path) override { return system_.RemoveDirectory(path); }
    bool ReadFile(const std::wstring& path, std::string& bytes) override { return system_.ReadFile(path, bytes); }
    bool WriteFile(const std::wstring& path, const std::string& bytes) override;
    bool OpenFileExclusive(const std::wstring& path, platform::Handle& file) override {
        return system_.OpenFileExclusive(path, file);
    }
    int ShellFileOperation(const platform::ShellFileRequest& request) override {
        return system_.ShellFileOperation(request);
    }
    void ShellOpen(platform::WindowHandle owner, const std::wstring& address) override {
        system_.ShellOpen(owner, address);
    }

    bool ProcessNames(std::vector<std::wstring>& exeNames) override { return system_.ProcessNames(exeNames); }

    bool OpenProcessToken(platform::Handle& token) override { return system_.OpenProcessToken(token); }
    bool LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) override {
        return system_.LookupPrivilegeValue(name, luid);
    }
    bool EnablePrivilege(platform::Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) override {
        return system_.EnablePrivilege(token, luid, previous);
    }
    bool RestorePrivileges(platform::Handle token, const std::vector<std::uint8_t>& previous) override {
        return system_.RestorePrivileges(token, previous);
    }
    bool CloseHandle(platform::Handle handle) override { return system_.CloseHandle(handle); }

    std::int32_t RegOpenKey(const std::wstring& subKey, std::uint32_t access, platform::Handle& key) override {
        return system_.RegOpenKey(subKey, access, key);
    }
    std::int32_t RegCreateKeyForRestore(const std::wstring& subKey, platform::Handle& key) override {
        return system_.RegCreateKeyForRestore(subKey, key);
    }
    std::int32_t RegCreateKey(const std::wstring& subKey, platform::Handle& key) override {
        return system_.RegCreateKey(subKey, key);
    }
    std::int32_t RegSaveKey(platform::Handle key, const std::wstring& file) override;
    std::int32_t RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t flags) override {
        return system_.RegRestoreKey(key, file, flags);
    }
    std::int32_t RegSetString(platform::Handle key, const std::wstring& name, const std::wstring& value) override {
        return system_.RegSetString(key, name, value);
    }
    std::int32_t RegGetString(platform::Handle key, const std::wstring& name, std::wstring& value) override {
        return system_.RegGetString(key, name, value);
    }
    std::int32_t RegDeleteTree(const std::wstring& subKey) override { return system_.RegDeleteTree(subKey); }
    std::int32_t RegCloseKey(platform::Handle key) override { return system_.RegCloseKey(key); }

    void Sleep(std::uint32_t milliseconds) override { system_.Sleep(milliseconds); }
    std::uint32_t TickCount() override { return system_.TickCount(); }
    std::wstring ErrorText(std::uint32_t code) override { return system_.ErrorText(code); }

    bool HttpGet(const std::wstring& address, platform::HttpHead& head,
                 const std::function<bool(std::string_view)>& block) override {
        return system_.HttpGet(address, head, block);
    }
    std::wstring GetTempFolder() override { return system_.GetTempFolder(); }
    bool CreateFileForWrite(const std::wstring& path, platform::Handle& file) override;
    bool WriteToFile(platform::Handle file, std::string_view bytes) override;
    bool FlushFile(platform::Handle file) override;
    bool OpenFileHeld(const std::wstring& path, platform::Handle& file) override {
        return system_.OpenFileHeld(path, file);
    }
    bool ReadFromFile(platform::Handle file, std::string& block, std::size_t most) override {
        return system_.ReadFromFile(file, block, most);
    }
    bool CheckSignature(platform::Handle file, const std::wstring& path, const std::wstring& signer) override {
        return system_.CheckSignature(file, path, signer);
    }
    bool ReadFileVersion(const std::wstring& path, std::wstring& version) override {
        return system_.ReadFileVersion(path, version);
    }
    bool UnprotectData(const std::string& blob, std::string& plain) override {
        return system_.UnprotectData(blob, plain);
    }
    bool StartProgram(const std::wstring& path, const std::wstring& parameters) override {
        return system_.StartProgram(path, parameters);
    }

private:
    bool Noted(bool done, const std::wstring& path);
    void Forget(const std::wstring& path);
    bool Failed(const std::wstring& path);

    platform::System& system_;
    std::map<std::wstring, std::wstring> written_;
    std::uint32_t firstWriteError_ = 0;
    std::wstring firstWriteFailure_;
};

}  // namespace services
