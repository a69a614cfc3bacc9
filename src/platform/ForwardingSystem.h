/*
 * Wraps another System held by reference and hands each virtual call, arguments untouched, to that
 * System, returning its result unchanged. Out-parameters are filled by the wrapped System itself.
 * A subclass overrides just the calls it wants to note or alter, and reaches the wrapped System
 * through Inner(), for example to forward a call after recording its arguments. Since LastError
 * forwards too, the error code seen after any forwarded call is the wrapped System's own.
 */
#pragma once
// A System that passes every call on to another one. A wrapper that notes or
// changes a few calls derives from it and overrides only those.
#include "platform/System.h"

namespace platform {

// Not abstract: every pure virtual of System is overridden here, so it can be created directly as
// a plain pass-through.
class ForwardingSystem : public System {
public:
    // Stores only the reference, so the wrapped System is not owned and must outlive this wrapper.
    // explicit keeps a System from becoming a wrapper by implicit conversion.
    explicit ForwardingSystem(System& inner) : inner_(inner) {}

    // An override that fails without reaching the wrapped System leaves this reporting that
    // System's earlier code, unless LastError is overridden as well.
    std::uint32_t LastError() const override { return inner_.LastError(); }
    bool GetUserName(std::wstring& name) override { return inner_.GetUserName(name); }
    std::uint32_t GetWindowsDirectory(std::wstring& dir) override { return inner_.GetWindowsDirectory(dir); }
    std::int32_t GetAppDataFolder(std::wstring& path) override { return inner_.GetAppDataFolder(path); }
    std::int32_t GetLocalAppDataFolder(std::wstring& path) override { return inner_.GetLocalAppDataFolder(path); }
    bool GetComputerName(std::wstring& name) override { return inner_.GetComputerName(name); }
    LocalTime GetLocalTime() override { return inner_.GetLocalTime(); }
    std::uint32_t GetWindowsMajorVersion() override { return inner_.GetWindowsMajorVersion(); }
    std::wstring GetCurrentDirectory() override { return inner_.GetCurrentDirectory(); }
    std::uint32_t GetFileAttributes(const std::wstring& path) override { return inner_.GetFileAttributes(path); }
    bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) override {
        return inner_.SetFileAttributes(path, attributes);
    }
    // entries is handed straight through, so whatever the wrapped search appends is what the
    // caller sees.
    bool FindFiles(const std::wstring& pattern, std::vector<FindEntry>& entries) override {
        return inner_.FindFiles(pattern, entries);
    }
    // Writing beside the target and then replacing it is the wrapped System's work. Nothing here
    // stands between the copy and its result.
    bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) override {
        return inner_.CopyFile(from, to, failIfExists);
    }
    bool DeleteFile(const std::wstring& path) override { return inner_.DeleteFile(path); }
    bool MoveFile(const std::wstring& from, const std::wstring& to) override { return inner_.MoveFile(from, to); }
    bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) override {
        return inner_.MoveFileEx(from, to, flags);
    }
    bool CreateDirectory(const std::wstring& path) override { return inner_.CreateDirectory(path); }
    bool RemoveDirectory(const std::wstring& path) override { return inner_.RemoveDirectory(path); }
    bool ReadFile(const std::wstring& path, std::string& bytes) override { return inner_.ReadFile(path, bytes); }
    bool WriteFile(const std::wstring& path, const std::string& bytes) override {
        return inner_.WriteFile(path, bytes);
    }
    // Handles come from the wrapped System and are opaque here. They go back to it through
    // CloseHandle and the file calls below, so a handle is only meaningful to the System that
    // issued it.
    bool OpenFileExclusive(const std::wstring& path, Handle& file) override {
        return inner_.OpenFileExclusive(path, file);
    }
    // The request, with its NUL-separated from and to lists, passes by reference unchanged. The
    // int is the wrapped System's SHFileOperationW result.
    int ShellFileOperation(const ShellFileRequest& request) override { return inner_.ShellFileOperation(request); }
    void ShellOpen(WindowHandle owner, const std::wstring& address) override { inner_.ShellOpen(owner, address); }
    bool ProcessNames(std::vector<std::wstring>& exeNames) override { return inner_.ProcessNames(exeNames); }
    bool OpenProcessToken(Handle& token) override { return inner_.OpenProcessToken(token); }
    bool LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) override {
        return inner_.LookupPrivilegeValue(name, luid);
    }
    // previous is filled by the wrapped call and is what RestorePrivileges later takes back, so
    // both calls must reach the same System.
    bool EnablePrivilege(Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) override {
        return inner_.EnablePrivilege(token, luid, previous);
    }
    bool RestorePrivileges(Handle token, const std::vector<std::uint8_t>& previous) override {
        return inner_.RestorePrivileges(token, previous);
    }
    bool CloseHandle(Handle handle) override { return inner_.CloseHandle(handle); }
    // Registry results are LONG codes passed straight back, so success and failure codes reach the
    // caller as the wrapped System gave them. Key handles follow the same rule as file handles.
    std::int32_t RegOpenKey(const std::wstring& subKey, std::uint32_t access, Handle& key) override {
        return inner_.RegOpenKey(subKey, access, key);
    }
    std::int32_t RegCreateKeyForRestore(const std::wstring& subKey, Handle& key) override {
        return inner_.RegCreateKeyForRestore(subKey, key);
    }
    std::int32_t RegCreateKey(const std::wstring& subKey, Handle& key) override {
        return inner_.RegCreateKey(subKey, key);
    }
    std::int32_t RegSaveKey(Handle key, const std::wstring& file) override { return inner_.RegSaveKey(key, file); }
    std::int32_t RegRestoreKey(Handle key, const std::wstring& file, std::uint32_t flags) override {
        return inner_.RegRestoreKey(key, file, flags);
    }
    std::int32_t RegSetString(Handle key, const std::wstring& name, const std::wstring& value) override {
        return inner_.RegSetString(key, name, value);
    }
    std::int32_t RegGetString(Handle key, const std::wstring& name, std::wstring& value) override {
        return inner_.RegGetString(key, name, value);
    }
    std::int32_t RegDeleteTree(const std::wstring& subKey) override { return inner_.RegDeleteTree(subKey); }
    std::int32_t RegCloseKey(Handle key) override { return inner_.RegCloseKey(key); }
    // Waiting and the clock are forwarded too, so the time a run sees is the wrapped System's,
    // whether real or in-memory.
    void Sleep(std::uint32_t milliseconds) override { inner_.Sleep(milliseconds); }
    std::uint32_t TickCount() override { return inner_.TickCount(); }
    std::wstring ErrorText(std::uint32_t code) override { return inner_.ErrorText(code); }
    bool UnprotectData(const std::string& blob, std::string& plain) override {
        return inner_.UnprotectData(blob, plain);
    }
    // The block callback is the caller's own, so its false stops the wrapped transfer. head is
    // filled by the wrapped System before the first block.
    bool HttpGet(const std::wstring& address, HttpHead& head,
                 const std::function<bool(std::string_view)>& block) override {
        return inner_.HttpGet(address, head, block);
    }
    std::wstring GetTempFolder() override { return inner_.GetTempFolder(); }
    bool CreateFileForWrite(const std::wstring& path, Handle& file) override {
        return inner_.CreateFileForWrite(path, file);
    }
    bool WriteToFile(Handle file, std::string_view bytes) override { return inner_.WriteToFile(file, bytes); }
    bool FlushFile(Handle file) override { return inner_.FlushFile(file); }
    bool OpenFileHeld(const std::wstring& path, Handle& file) override { return inner_.OpenFileHeld(path, file); }
    // most caps a single block. The empty block that marks the end comes from the wrapped System
    // unchanged.
    bool ReadFromFile(Handle file, std::string& block, std::size_t most) override {
        return inner_.ReadFromFile(file, block, most);
    }
    bool CheckSignature(Handle file, const std::wstring& path, const std::wstring& signer) override {
        return inner_.CheckSignature(file, path, signer);
    }
    bool ReadFileVersion(const std::wstring& path, std::wstring& version) override {
        return inner_.ReadFileVersion(path, version);
    }
    bool StartProgram(const std::wstring& path, const std::wstring& parameters) override {
        return inner_.StartProgram(path, parameters);
    }

protected:
    // Protected, so only subclasses reach the wrapped System. It is a const member that still
    // yields a modifiable System, so forwarding works from const code as well.
    System& Inner() const { return inner_; }

private:
    // A reference member: the wrapper cannot be rebound to another System, and its copy assignment
    // is deleted.
    System& inner_;
};

}  // namespace platform
