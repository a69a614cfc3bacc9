#pragma once
// Real folder trees for the job scenarios: seed a browser profile, read a
// tree back with its bytes, wipe it; pin the Windows version Wine reports;
// stand in for a running browser.
#include <windows.h>

#include <map>
#include <set>
#include <string>

namespace e2e {

// Path below the tree's folder -> bytes; a folder is listed as "name\" with no bytes.
using Tree = std::map<std::wstring, std::string>;

void WriteFileBytes(const std::wstring& path, const std::string& bytes);  // makes the parents
void MakeFolders(const std::wstring& path);
Tree ReadTree(const std::wstring& folder);     // empty when the folder is not there
void DeleteTree(const std::wstring& folder);   // the folder and everything below it
// The entries whose first path part is one of names.
Tree Only(const Tree& tree, const std::set<std::wstring>& names);
// The tree less the backups' manifests ("Tallowbox ... backup.sha256") at its top.
Tree WithoutManifests(const Tree& tree);
// Throws StepFailed naming the first entry that differs.
void ExpectSameTree(const Tree& actual, const Tree& expected, const std::string& what);

// The logged-on user's folders as the program builds them for a generation.
struct ProfilePlaces {
    std::wstring roaming;  // "...\AppData\Roaming" or "...\Application Data"
    std::wstring local;    // "...\AppData\Local" or "...\Local Settings\Application Data"
};
ProfilePlaces UsersPlaces();                  // drive + "\Users\" + user
ProfilePlaces DocumentsAndSettingsPlaces();   // drive + "\Documents and Settings\" + user
std::wstring DocumentsAndSettings();          // drive + "\Documents and Settings"

// Every file holds its name, the mark and bytes that text would not carry;
// every folder one file and a sub-folder with another.
void SeedEntries(const std::wstring& folder, const std::set<std::wstring>& files, const std::set<std::wstring>& folders,
                 const std::string& mark);

// The Windows version Wine reports to programs started from now on
// ("win7", "winxp64"); the earlier setting comes back at the end of the scope.
class PinnedWindowsVersion {
public:
    explicit PinnedWindowsVersion(const std::wstring& version);
    ~PinnedWindowsVersion();
    PinnedWindowsVersion(const PinnedWindowsVersion&) = delete;
    PinnedWindowsVersion& operator=(const PinnedWindowsVersion&) = delete;

private:
    bool hadValue_ = false;
    std::wstring previous_;
};

// The small sleeper program copied to exeName and started; ended by its own
// process handle at the end of the scope.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& exeName);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    std::wstring copy_;
    HANDLE process_ = nullptr;
};

// Folders the scenario made, deleted at the end of the scope.
class Scratch {
public:
    explicit Scratch(std::set<std::wstring> folders);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    std::set<std::wstring> folders_;
};

}  // namespace e2e
