/*
 * File and registry helpers for scenarios. A Tree maps each path relative to a folder to its
 * bytes, and folders appear as keys ending in a backslash with empty contents, so whole folder
 * states can be snapshotted, filtered and compared. Seeded files carry their own name, a mark and
 * a NUL, 0xFF, CR and LF, so a comparison shows which file landed where and catches altered bytes.
 * PinnedWindowsVersion, RunningProgram and Scratch are scoped guards that set the Wine Windows
 * version, keep a renamed sleeper process running, and wipe folders, each undoing its work in its
 * destructor.
 */
#include "e2e/FileTrees.h"

#include "e2e/Driver.h"
#include "win32/Handles.h"

namespace e2e {

namespace {

const wchar_t* const kWineKey = L"Software\\Wine";

using win32::UniqueFile;
using win32::UniqueFind;
using win32::UniqueKey;

// Everything before the last backslash; a path with no backslash comes back whole, because
// substr(0, npos) keeps it all.
std::wstring Parent(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

// Reads in 4 KiB chunks until ReadFile fails or reports 0 bytes at the end; a read error mid-file
// ends the loop with the bytes read so far.
std::string ReadBytes(const std::wstring& path) {
    UniqueFile file{::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    if (!file) throw StepFailed("cannot read " + Narrow(path));
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}

void ReadInto(const std::wstring& folder, const std::wstring& prefix, Tree& tree) {
    WIN32_FIND_DATAW found;
    UniqueFind search{::FindFirstFileW((folder + L"\\*").c_str(), &found)};
    if (!search) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            tree[prefix + name + L"\\"];
            ReadInto(folder + L"\\" + name, prefix + name + L"\\", tree);
        } else {
            tree[prefix + name] = ReadBytes(folder + L"\\" + name);
        }
    } while (::FindNextFileW(search.get(), &found));
}

// First path component: Network\Cookies gives Network, and a path with no backslash is its own top
// name.
std::wstring TopName(const std::wstring& path) { return path.substr(0, path.find(L'\\')); }

std::wstring UserName() {
    // 257 units hold a user name of up to 256 characters plus the terminator.
    wchar_t name[257] = {};
    DWORD size = 257;
    if (!::GetUserNameW(name, &size)) throw StepFailed("no user name");
    return name;
}

// The first two characters of the Windows folder, for example C: from C:\windows.
std::wstring Drive() {
    wchar_t windows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    return std::wstring(windows).substr(0, 2);
}

}  // namespace

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    // Missing parent folders are created first; CREATE_ALWAYS truncates an existing file, and a
    // short write fails like an error.
    MakeFolders(Parent(path));
    UniqueFile file{
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    DWORD written = 0;
    if (!file ||
        !::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        throw StepFailed("cannot write " + Narrow(path));
}

void MakeFolders(const std::wstring& path) {
    // Stops at paths of three characters or fewer, such as C:\, and at any path that already
    // exists, file or folder; parents are created before the path itself.
    if (path.size() <= 3 || ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    MakeFolders(Parent(path));
    if (!::CreateDirectoryW(path.c_str(), nullptr)) throw StepFailed("cannot make " + Narrow(path));
}

Tree ReadTree(const std::wstring& folder) {
    Tree tree;
    ReadInto(folder, L"", tree);
    return tree;
}

// Clears the attributes before each delete so read-only files go too; the search handle is closed
// by the inner scope before the folder itself is removed, and failures are ignored.
void DeleteTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    {
        UniqueFind search{::FindFirstFileW((folder + L"\\*").c_str(), &found)};
        if (!search) return;
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(path);
            } else {
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(path.c_str());
            }
        } while (::FindNextFileW(search.get(), &found));
    }
    ::RemoveDirectoryW(folder.c_str());
}

Tree Only(const Tree& tree, const std::set<std::wstring>& names) {
    Tree kept;
    for (const auto& [path, bytes] : tree)
        if (names.count(TopName(path))) kept[path] = bytes;
    return kept;
}

Tree WithoutManifests(const Tree& tree) {
    Tree kept;
    for (const auto& [path, bytes] : tree) {
        // Drops only top-level files named "Tallowbox ... backup.sha256"; 14 is the length of "
        // backup.sha256".
        const bool manifest = path.find(L'\\') == std::wstring::npos && path.rfind(L"Tallowbox ", 0) == 0 &&
                              path.size() > 14 && path.substr(path.size() - 14) == L" backup.sha256";
        if (!manifest) kept[path] = bytes;
    }
    return kept;
}

// Checks both directions, so missing, changed and extra entries all fail; folder keys count too,
// so an unexpected empty folder fails.
void ExpectSameTree(const Tree& actual, const Tree& expected, const std::string& what) {
    for (const auto& [path, bytes] : expected) {
        const auto found = actual.find(path);
        if (found == actual.end()) throw StepFailed(what + ": missing " + Narrow(path));
        if (found->second != bytes) throw StepFailed(what + ": other bytes in " + Narrow(path));
    }
    for (const auto& [path, bytes] : actual)
        if (!expected.count(path)) throw StepFailed(what + ": unexpected " + Narrow(path));
}

ProfilePlaces UsersPlaces() {
    const std::wstring root = Drive() + L"\\Users\\" + UserName();
    // Roaming then Local AppData under the Users folder.
    return {root + L"\\AppData\\Roaming", root + L"\\AppData\\Local"};
}

std::wstring DocumentsAndSettings() { return Drive() + L"\\Documents and Settings"; }

ProfilePlaces DocumentsAndSettingsPlaces() {
    const std::wstring root = DocumentsAndSettings() + L"\\" + UserName();
    return {root + L"\\Application Data", root + L"\\Local Settings\\Application Data"};
}

void SeedEntries(const std::wstring& folder, const std::set<std::wstring>& files, const std::set<std::wstring>& folders,
                 const std::string& mark) {
    const auto content = [&](const std::wstring& name) {
        // The explicit length of 4 keeps the NUL; "Network\\Cookies" seeded with mark "work" holds
        // "Network\Cookies work" followed by NUL, 0xFF, CR and LF.
        return Narrow(name) + " " + mark + std::string("\0\xff\r\n", 4);
    };
    MakeFolders(folder);
    for (const auto& name : files) WriteFileBytes(folder + L"\\" + name, content(name));
    for (const auto& name : folders) {
        // Each seeded folder gets one file at its top and one two levels down.
        WriteFileBytes(folder + L"\\" + name + L"\\top.dat", content(name + L"\\top.dat"));
        WriteFileBytes(folder + L"\\" + name + L"\\inner\\deep.dat", content(name + L"\\inner\\deep.dat"));
    }
}

PinnedWindowsVersion::PinnedWindowsVersion(const std::wstring& version) {
    UniqueKey wine;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, kWineKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                          wine.put(), nullptr) != ERROR_SUCCESS)
        throw StepFailed("cannot open HKCU\\Software\\Wine");
    wchar_t previous[64] = {};
    // One unit is held back so the value read is always terminated; the remembered flag lets the
    // destructor restore the old value or delete it.
    DWORD size = sizeof previous - sizeof(wchar_t);
    DWORD type = 0;
    hadValue_ = ::RegQueryValueExW(wine.get(), L"Version", nullptr, &type, reinterpret_cast<BYTE*>(previous), &size) ==
                    ERROR_SUCCESS &&
                type == REG_SZ;
    previous_ = previous;
    // Size in bytes, including the terminating NUL.
    const DWORD bytes = static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(wine.get(), L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version.c_str()), bytes) !=
        ERROR_SUCCESS)
        throw StepFailed("cannot set the Windows version");
}

PinnedWindowsVersion::~PinnedWindowsVersion() {
    UniqueKey wine;
    // If the key cannot be opened, nothing is restored; any failure while restoring is ignored.
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kWineKey, 0, KEY_SET_VALUE, wine.put()) != ERROR_SUCCESS) return;
    if (hadValue_)
        ::RegSetValueExW(wine.get(), L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_.c_str()),
                         static_cast<DWORD>((previous_.size() + 1) * sizeof(wchar_t)));
    else
        ::RegDeleteValueW(wine.get(), L"Version");
}

// Copies e2e_sleeper.exe from the driver's own folder into a per-process temp folder under the
// given name, so the running process carries that name; the copy is deleted if it cannot be
// started.
RunningProgram::RunningProgram(const std::wstring& exeName) {
    wchar_t driver[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, driver, MAX_PATH);
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder =
        std::wstring(temp) + L"tallowbox-e2e-running-" + std::to_wstring(::GetCurrentProcessId());
    MakeFolders(folder);
    copy_ = folder + L"\\" + exeName;
    if (!::CopyFileW((Parent(driver) + L"\\e2e_sleeper.exe").c_str(), copy_.c_str(), FALSE))
        throw StepFailed("cannot copy the sleeper to " + Narrow(copy_));
    std::wstring commandLine = L"\"" + copy_ + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(copy_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        ::DeleteFileW(copy_.c_str());
        throw StepFailed("cannot start " + Narrow(copy_));
    }
    ::CloseHandle(started.hThread);
    process_ = started.hProcess;
}

// Terminates the copy and waits up to 10 s for it to end before deleting the file and its folder.
RunningProgram::~RunningProgram() {
    if (process_) {
        ::TerminateProcess(process_, 0);
        ::WaitForSingleObject(process_, 10000);
        ::CloseHandle(process_);
    }
    ::DeleteFileW(copy_.c_str());
    ::RemoveDirectoryW(Parent(copy_).c_str());
}

// Wipes each folder at construction and again at destruction, so a scenario starts from empty
// folders and leaves nothing behind.
Scratch::Scratch(std::set<std::wstring> folders) : folders_(std::move(folders)) {
    for (const auto& folder : folders_) DeleteTree(folder);
}

Scratch::~Scratch() {
    for (const auto& folder : folders_) DeleteTree(folder);
}

}  // namespace e2e
