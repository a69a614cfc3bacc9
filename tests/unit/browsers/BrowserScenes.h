#pragma once
// Scenes for the browser pages' jobs on the in-memory Windows: the user "ann"
// on each Windows generation, the browsers' profiles with every file and
// folder the pages know, and the steps and readings of one job.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fake/FakeSystem.h"
#include "unit/support/Wizard.h"

namespace scenes {

struct Generation {
    const char* name;
    std::uint32_t major;
    std::wstring appData;  // what the shell gives as the Application Data folder
    std::wstring local;    // the local piece's folder of that generation
    std::wstring roaming;  // the roaming piece's folder
};

// "6": the "Users" layout; "5": "Documents and Settings"; any other number
// searches the "Documents and Settings" folders and never the AppData one.
const Generation& Vista();
const Generation& Xp();
const Generation& OtherGeneration();
const std::vector<Generation>& AllGenerations();

void UseGeneration(fake::FakeSystem& system, const Generation& generation);

// Every file and folder of the pages' item tables (plus "signons.txt", which
// only a restore reads), each file holding its name, the mark and bytes that
// text would not carry. Returns the entries' names.
extern const std::vector<std::wstring> kFirefoxFiles;
extern const std::vector<std::wstring> kFirefoxFolders;
extern const std::vector<std::wstring> kChromeFiles;
extern const std::vector<std::wstring> kChromeFolders;
// What today's browsers write beside or instead of those: the entries the
// items added for them ("Network\Cookies" lies in a sub-folder).
extern const std::vector<std::wstring> kTodayFirefoxFiles;
extern const std::vector<std::wstring> kTodayFirefoxFolders;
extern const std::vector<std::wstring> kTodayChromeFiles;
extern const std::vector<std::wstring> kTodayChromeFolders;
extern const std::vector<std::wstring> kOperaFiles;   // Opera's profile folder
extern const std::vector<std::wstring> kOperaFolders;
extern const std::vector<std::wstring> kSafariFiles;  // the Safari folder
extern const std::vector<std::wstring> kSafariFolders;
std::string Content(const std::wstring& name, const std::string& mark);
// Files and folders below folder: each file holds Content(name, mark); each
// folder one file and one sub-folder with a file.
void PutEntries(fake::FakeSystem& system, const std::wstring& folder, const std::vector<std::wstring>& files,
                const std::vector<std::wstring>& folders, const std::string& mark);

// "profiles.ini" in the Firefox folder (ending with "\"), naming pathValue as Profile0's "Path".
void PutProfilesIni(fake::FakeSystem& system, const std::wstring& firefoxFolder, const std::wstring& pathValue);
// The same, with every Firefox entry in profileFolder.
void PutFirefox(fake::FakeSystem& system, const std::wstring& firefoxFolder, const std::wstring& pathValue,
                const std::wstring& profileFolder, const std::string& mark);
// "profiles.ini" of a Firefox of today: an old "Profile0" ("Profiles/old.default",
// still marked Default=1) and the profile in use, "Profiles/used.default-release",
// which the install section names.
std::string TodaysProfilesIni();
std::wstring FirefoxFolder(const std::wstring& piece);  // piece + "\Mozilla\Firefox\"
std::wstring ChromeFolder(const std::wstring& piece);   // piece + "\Google\Chrome\User Data\Default\"

// Opera and Safari keep their data in a folder below a parent folder that
// also holds one item folder: "profile" and "mail" in piece + "\Opera\Opera",
// "Safari" and "Preferences" in piece + "\Apple Computer".
struct BesideLayout {
    const wchar_t* browser;  // as the intro page names it
    const wchar_t* backupPage;
    const wchar_t* restorePage;
    std::wstring parentBelowPiece;
    std::wstring folder;
    std::vector<std::wstring> files;    // in the folder
    std::vector<std::wstring> folders;  // in the folder
    std::wstring beside;                // the item folder in the parent
    std::vector<std::set<std::wstring>> restored;  // what each restore box writes back, box by box
    std::wstring settingsFile;

    std::wstring Parent(const std::wstring& piece) const { return piece + parentBelowPiece; }
    std::wstring Folder(const std::wstring& piece) const { return Parent(piece) + L"\\" + folder; }
    std::set<std::wstring> Entries() const;  // the files and folders of the folder
    // Every entry as PutEntries makes them, "beside" included.
    void Put(fake::FakeSystem& system, const std::wstring& piece, const std::string& mark) const;
};
const BesideLayout& Opera();
const BesideLayout& Safari();

// Where a page's search finds the browser: "appdata" (D:\\Redirected, the
// shell's Application Data folder), "local" or "roaming" of the generation.
struct SearchCase {
    const Generation& generation;
    std::vector<std::wstring> installed;
    std::wstring winner;
};
// The pages that search AppData, then the generation's usual folder, then the other.
const std::vector<SearchCase>& StandardSearchCases();
void UseSearchCase(fake::FakeSystem& system, const SearchCase& run);  // the generation, drive D, the AppData folder
std::wstring SearchPlace(const SearchCase& run, const std::wstring& where);

// Intro page: operation and browser, then the location typed on the page and
// "Next >". Returns the page's class name.
std::wstring RunJob(support::Wizard& wizard, const std::wstring& operation, const std::wstring& browser,
                    const std::wstring& location);
// "Next >" again on a page that is already shown.
void RunAgain(support::Wizard& wizard, const std::wstring& page, const std::wstring& location);
// Ticks only these boxes; the "Cache" box is reached through "Select All".
void TickOnly(support::Wizard& wizard, const std::wstring& page, const std::set<int>& boxes);

std::set<int> VisibleTicks(const support::Wizard& wizard, const std::wstring& page);
std::set<int> TickedBoxes(const support::Wizard& wizard, const std::wstring& page);
bool Finished(const support::Wizard& wizard, const std::wstring& page);
// The names directly in folder; empty when it is not there.
std::set<std::wstring> TopLevel(const fake::FakeSystem& system, const std::wstring& folder);
// TreeListing's lines below folder whose top-level name is one of names.
std::string ListingOf(const fake::FakeSystem& system, const std::wstring& folder, const std::set<std::wstring>& names);

// A backup location's listing and names less the backups' manifests
// ("Tallowbox ... backup.sha256"): what the jobs copied.
std::string BackupListing(const fake::FakeSystem& system, const std::wstring& folder);
std::set<std::wstring> BackupTopLevel(const fake::FakeSystem& system, const std::wstring& folder);
// A restore's journal after the copy it saves first into "Before restore", that copy's pauses included.
std::vector<std::wstring> WithoutUndoCopy(const std::vector<std::wstring>& journal);

}  // namespace scenes
