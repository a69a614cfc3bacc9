// The contract suite against the real calls: a scratch folder under the
// temporary folder and a scratch key under HKEY_CURRENT_USER, both removed
// after each case. Under Wine the known differences from Windows are named.
#include "win32/WindowsApi.h"

#include "suite/ContractBackend.h"
#include "win32/Handles.h"
#include "win32/Win32System.h"

namespace contract {
namespace {

// ntdll exports wine_get_version only under Wine.
bool IsWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

// Wine gives Windows programs the Unix account's name.
bool IsWineAsRoot() {
    // Holds 256 characters plus the terminator. If the name does not fit, GetUserNameW fails and
    // the result is false.
    wchar_t name[257];
    DWORD size = 257;
    return IsWine() && ::GetUserNameW(name, &size) && std::wstring(name) == L"root";
}

// The process id keeps parallel runs apart, the tick count keeps successive runs apart, and the
// counter keeps two names made within one tick distinct.
std::wstring UniqueName() {
    static unsigned counter = 0;
    return std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(::GetTickCount()) + L"-" +
           std::to_wstring(++counter);
}

// Removes depth first. Attributes are reset to normal so read-only entries can be deleted, and "."
// and ".." are skipped to avoid recursing into the folder itself or its parent.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW data;
    win32::UniqueFind find(::FindFirstFileW((folder + L"\\*").c_str(), &data));
    if (find) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                ::DeleteFileW(path.c_str());
        } while (::FindNextFileW(find.get(), &data));
    }
    // The search handle is closed before RemoveDirectoryW so it no longer holds the folder open.
    find.reset();
    ::RemoveDirectoryW(folder.c_str());
}

std::wstring CurrentDirectory() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = ::GetCurrentDirectoryW(MAX_PATH + 1, buffer);
    // When the buffer is too small, GetCurrentDirectoryW returns the size it needs, which exceeds
    // MAX_PATH. That case and failure (0) both give an empty string.
    return length > 0 && length <= MAX_PATH ? std::wstring(buffer, length) : std::wstring();
}

class Win32ContractBackend : public ContractBackend {
public:
    // The directory is saved first so the destructor can leave the scratch folder. GetTempPathW's
    // result ends in a backslash, so the name is appended directly. Making the scratch folder
    // current places relative paths inside it. The key shares the folder's unique name.
    Win32ContractBackend() : previousDirectory_(CurrentDirectory()) {
        wchar_t temp[MAX_PATH + 1];
        const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
        const std::wstring name = UniqueName();
        scratch_ = std::wstring(temp, length) + L"tallowbox-contract-" + name;
        ::CreateDirectoryW(scratch_.c_str(), nullptr);
        ::SetCurrentDirectoryW(scratch_.c_str());
        key_ = std::wstring(kKeyParent) + L"\\" + name;
    }
    ~Win32ContractBackend() override {
        ::SetCurrentDirectoryW(previousDirectory_.c_str());
        RemoveTree(L"\\\\?\\" + scratch_);   // the long form reaches the deep cases too
        // Set only once SmallVolumeFolder has made a folder.
        if (!small_.empty()) RemoveTree(small_);
        system_.RegDeleteTree(key_);
        ::RegDeleteKeyW(HKEY_CURRENT_USER, kKeyParent);  // only once no other run's key is left
    }

    platform::System& System() override { return system_; }
    std::wstring ScratchFolder() const override { return scratch_; }
    std::wstring ScratchKey() const override { return key_; }

    std::wstring OwnExeName() const override {
        wchar_t path[MAX_PATH + 1];
        const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
        const std::wstring full(path, length);
        // With no separator, find_last_of gives npos, and npos + 1 is 0, so the whole path is
        // returned.
        return full.substr(full.find_last_of(L"\\/") + 1);
    }

    // The test's wrapper (tests/small-volume) mounts a small volume and names
    // its drive in TALLOWBOX_SMALL_VOLUME.
    std::wstring SmallVolumeFolder(std::string& why) override {
        wchar_t drive[16];
        // 0 means the variable is unset. A value too long for 16 characters returns the size
        // needed. Either way the case is skipped with a reason.
        const DWORD length = ::GetEnvironmentVariableW(L"TALLOWBOX_SMALL_VOLUME", drive, 16);
        if (length == 0 || length >= 16) {
            why = "no small volume given: this case runs through tests/small-volume";
            return {};
        }
        small_ = std::wstring(drive, length) + L"\\contract-" + UniqueName();
        ::CreateDirectoryW(small_.c_str(), nullptr);
        return small_;
    }

    std::string Differs(Deviation deviation) const override {
        // An empty text means Windows behaves as the suite expects. Only Wine reports deviations,
        // and a read-only target is overwritten only when running as root.
        if (!wine_) return {};
        switch (deviation) {
            case Deviation::SaveKeyOverwritesFile:
                return "Wine's RegSaveKeyW writes over an existing file; Windows answers ERROR_ALREADY_EXISTS";
            case Deviation::RestoreKeyIsStub:
                return "Wine's RegRestoreKeyW is a stub: it answers 0 and restores nothing";
            case Deviation::EveryPrivilegeGranted:
                return "Wine grants every privilege: no ERROR_NOT_ALL_ASSIGNED, no ERROR_PRIVILEGE_NOT_HELD";
            case Deviation::ReadOnlyTargetOverwritten:
                return wineAsRoot_ ? "Wine running as root writes over read-only files" : "";
        }
        return {};
    }

private:
    static constexpr const wchar_t* kKeyParent = L"Software\\TallowboxContract";

    win32::Win32System system_;
    const bool wine_ = IsWine();
    const bool wineAsRoot_ = IsWineAsRoot();
    std::wstring previousDirectory_;
    std::wstring scratch_;
    std::wstring key_;
    std::wstring small_;
};

}  // namespace

std::unique_ptr<ContractBackend> MakeContractBackend() { return std::make_unique<Win32ContractBackend>(); }

}  // namespace contract
