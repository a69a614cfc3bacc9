/*
 * Declares the Windows implementation of platform::System, through which the program reaches
 * files, the registry, privileges, processes and the shell. Most members return bool and keep the
 * thread's error for LastError. The registry members and the shell folder lookups return the
 * system's code instead. Handles go out as raw values that the caller later passes to CloseHandle
 * or RegCloseKey. The class holds only the last error and a copy buffer that later copies reuse.
 */
#pragma once
// The System seam over the real Windows calls. Handles handed out through the
// interface are the raw values; CloseHandle and RegCloseKey release them.
#include <vector>

#include "platform/System.h"

namespace win32 {

class Win32System : public platform::System {
public:
    // The code kept by the last call that failed, or by the last privilege change even when it
    // succeeded; 0 until something sets it.
    std::uint32_t LastError() const override;

    bool GetUserName(std::wstring& name) override;
    // Returns the length; 260 or more means the path did not fit and dir was left empty.
    std::uint32_t GetWindowsDirectory(std::wstring& dir) override;
    // Returns the HRESULT; path stays empty unless the call succeeded.
    std::int32_t GetAppDataFolder(std::wstring& path) override;
    std::int32_t GetLocalAppDataFolder(std::wstring& path) override;
    bool GetComputerName(std::wstring& name) override;
    platform::LocalTime GetLocalTime() override;
    // 0 when the version cannot be read.
    std::uint32_t GetWindowsMajorVersion() override;
    // Empty on failure.
    std::wstring GetCurrentDirectory() override;

    // INVALID_FILE_ATTRIBUTES on failure.
    std::uint32_t GetFileAttributes(const std::wstring& path) override;
    bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) override;
    bool FindFiles(const std::wstring& pattern, std::vector<platform::FindEntry>& entries) override;
    // Goes through a temporary file beside the target, so the target is replaced whole or not at
    // all.
    bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
    bool DeleteFile(const std::wstring& path) override;
    bool MoveFile(const std::wstring& from, const std::wstring& to) override;
    bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) override;
    bool CreateDirectory(const std::wstring& path) override;
    bool RemoveDirectory(const std::wstring& path) override;
    bool ReadFile(const std::wstring& path, std::string& bytes) override;
    bool WriteFile(const std::wstring& path, const std::string& bytes) override;
    // Opens the file with no sharing; the handle is released with CloseHandle.
    bool OpenFileExclusive(const std::wstring& path, platform::Handle& file) override;
    // Returns the shell's result code and leaves LastError as it was.
    int ShellFileOperation(const platform::ShellFileRequest& request) override;
    void ShellOpen(platform::WindowHandle owner, const std::wstring& address) override;

    bool ProcessNames(std::vector<std::wstring>& exeNames) override;

    bool OpenProcessToken(platform::Handle& token) override;
    bool LookupPrivilegeValue(const std::wstring& name, std::uint64_t& luid) override;
    // previous receives the token's former state as opaque bytes, meant only for
    // RestorePrivileges.
    bool EnablePrivilege(platform::Handle token, std::uint64_t luid, std::vector<std::uint8_t>& previous) override;
    bool RestorePrivileges(platform::Handle token, const std::vector<std::uint8_t>& previous) override;
    bool CloseHandle(platform::Handle handle) override;

    // Subkeys are resolved under HKEY_CURRENT_USER; these return Windows error codes and set key
    // to 0 on failure.
    std::int32_t RegOpenKey(const std::wstring& subKey, std::uint32_t access, platform::Handle& key) override;
    std::int32_t RegCreateKeyForRestore(const std::wstring& subKey, platform::Handle& key) override;
    std::int32_t RegCreateKey(const std::wstring& subKey, platform::Handle& key) override;
    std::int32_t RegSaveKey(platform::Handle key, const std::wstring& file) override;
    std::int32_t RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t flags) override;
    std::int32_t RegSetString(platform::Handle key, const std::wstring& name, const std::wstring& value) override;
    std::int32_t RegGetString(platform::Handle key, const std::wstring& name, std::wstring& value) override;
    // Removes the subkey together with everything beneath it, deepest keys first.
    std::int32_t RegDeleteTree(const std::wstring& subKey) override;
    std::int32_t RegCloseKey(platform::Handle key) override;

    // Waits while serving window messages instead of blocking the thread.
    void Sleep(std::uint32_t milliseconds) override;
    std::uint32_t TickCount() override;
    std::wstring ErrorText(std::uint32_t code) override;
    // Returns false without keeping an error.
    bool UnprotectData(const std::string& blob, std::string& plain) override;

    // Web update (Win32SystemWeb.cpp)
    bool HttpGet(const std::wstring& address, platform::HttpHead& head,
                 const std::function<bool(std::string_view)>& block) override;
    std::wstring GetTempFolder() override;
    bool CreateFileForWrite(const std::wstring& path, platform::Handle& file) override;
    bool WriteToFile(platform::Handle file, std::string_view bytes) override;
    bool FlushFile(platform::Handle file) override;
    bool OpenFileHeld(const std::wstring& path, platform::Handle& file) override;
    bool ReadFromFile(platform::Handle file, std::string& block, std::size_t most) override;
    bool CheckSignature(platform::Handle file, const std::wstring& path, const std::wstring& signer) override;
    bool ReadFileVersion(const std::wstring& path, std::wstring& version) override;
    bool StartProgram(const std::wstring& path, const std::wstring& parameters) override;

private:
    // Keeps the thread's last error of a call that just failed; returns false.
    bool Failed();

    // Written by Failed and by the few methods that store a code themselves.
    std::uint32_t lastError_ = 0;
    std::vector<char> copyBuffer_;   // made on the first file copy, kept for the next
};

}  // namespace win32
