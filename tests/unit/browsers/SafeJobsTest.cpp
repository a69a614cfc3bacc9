// The safe pages' jobs on the in-memory Windows: a browser's whole tree is
// found on each generation, saved under its own name and merged back into the
// folder it came from; the checks before a job stop it in their order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

const std::wstring kBackup = L"D:\\safe";

struct SafeTree {
    const wchar_t* browser;     // the item of the browser choice
    int tickImage;
    const wchar_t* within;      // from the piece folder to the tree
    const wchar_t* name;        // the tree's name in a safe backup
    const wchar_t* settings;    // the settings file, below the tree
    const wchar_t* exeName;
    const wchar_t* closeMessage;
};

const SafeTree kFirefox{L"Firefox", 4, L"\\Mozilla", L"Mozilla", L"\\Firefox\\profiles.ini", L"firefox.exe",
                        L"Please Close Firefox"};
const SafeTree kOpera{L"Opera", 5, L"\\Opera", L"Opera", L"\\Opera\\profile\\speeddial.ini", L"opera.exe",
                      L"Please Close Opera"};
const SafeTree kSafari{L"Safari", 6, L"\\Apple Computer", L"Apple Computer", L"\\Safari\\Bookmarks.plist",
                       L"Safari.exe", L"Please Close Safari"};
const SafeTree kChrome{L"Chrome", 7, L"\\Google\\Chrome\\User Data", L"User Data", L"\\Default\\Bookmarks",
                       L"chrome.exe", L"Please Close Google Chrome"};
const SafeTree kTrees[] = {kFirefox, kOpera, kSafari, kChrome};

// The settings file, a file beside the tree's top, one two levels down.
void PutTreeAt(fake::FakeSystem& system, const SafeTree& tree, const std::wstring& folder, const std::string& mark) {
    for (const std::wstring& file : {std::wstring(tree.settings), std::wstring(L"\\top.dat"),
                                     std::wstring(L"\\deep\\er\\inner.dat")})
        system.PutFile(folder + file, Content(file, mark));
}

// The live tree below a piece folder; returns the tree's folder.
std::wstring PutTree(fake::FakeSystem& system, const SafeTree& tree, const std::wstring& piece,
                     const std::string& mark) {
    PutTreeAt(system, tree, piece + tree.within, mark);
    return piece + tree.within;
}

// The tree as a safe backup in location holds it.
void PutSaved(fake::FakeSystem& system, const SafeTree& tree, const std::wstring& location, const std::string& mark) {
    PutTreeAt(system, tree, location + L"\\" + tree.name, mark);
}

std::wstring RunSafe(support::Wizard& wizard, const std::wstring& operation, const std::wstring& browser,
                     const std::wstring& location) {
    wizard.Choose(operation);
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    if (!browser.empty()) wizard.Select(page, L"RadioGroup2", browser);
    RunAgain(wizard, page, location);
    return page;
}

std::set<int> SafeTicks(const support::Wizard& wizard, const std::wstring& page) {
    std::set<int> shown;
    for (int image = 3; image <= 7; ++image)
        if (wizard.Control(page, L"Image" + std::to_wstring(image)).Visible()) shown.insert(image);
    return shown;
}

std::string Everything(const fake::FakeSystem& system) {
    return system.TreeListing(L"C:\\") + system.TreeListing(L"D:\\");
}

struct Place {
    const Generation& generation;
    std::wstring piece;
};

// Every candidate of each generation; on another generation the "Documents
// and Settings" ones.
std::vector<Place> Candidates() {
    return {{Vista(), Vista().appData}, {Vista(), Vista().local}, {Xp(), Xp().appData},
            {Xp(), Xp().local},         {OtherGeneration(), OtherGeneration().roaming},
            {OtherGeneration(), OtherGeneration().local}};
}

// The tree goes into the location under its own name, byte for byte, with
// the browser's tick; changed later, it merges back: saved files replace live
// ones, files only the live tree has stay, and the backup is only read.
TEST(SafeJobs, EachTreeGoesOutAndComesBackFromEveryCandidate) {
    for (const SafeTree& tree : kTrees) {
        for (const Place& place : Candidates()) {
            SCOPED_TRACE(platform::ToUtf8(std::wstring(tree.browser) + L" in " + place.piece) + " on " +
                         place.generation.name);
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, place.generation);
                system.AddDrive(L'D');
            });
            const std::wstring live = PutTree(wizard.system, tree, place.piece, "saved");
            const std::string saved = wizard.system.TreeListing(live);

            const std::wstring backupPage = RunSafe(wizard, L"Backup (Safe)", tree.browser, kBackup);
            EXPECT_TRUE(wizard.backend.MessageTexts().empty());
            EXPECT_EQ(BackupTopLevel(wizard.system, kBackup), std::set<std::wstring>{tree.name});
            EXPECT_EQ(wizard.system.TreeListing(kBackup + L"\\" + tree.name), saved);
            EXPECT_EQ(SafeTicks(wizard, backupPage), std::set<int>{tree.tickImage});
            EXPECT_TRUE(Finished(wizard, backupPage));

            wizard.system.PutFile(live + L"\\top.dat", "changed since");
            wizard.system.PutFile(live + L"\\only live.dat", "kept");
            wizard.system.DeleteFile(live + L"\\deep\\er\\inner.dat");
            const std::string backup = wizard.system.TreeListing(kBackup);
            wizard.Click(backupPage, L"< Back");
            const std::wstring restorePage = RunSafe(wizard, L"Restore (Safe)", tree.browser, kBackup);
            EXPECT_TRUE(wizard.backend.MessageTexts().empty());
            wizard.system.DeleteFile(live + L"\\only live.dat");
            EXPECT_EQ(wizard.system.TreeListing(live), saved);
            EXPECT_EQ(wizard.system.TreeListing(kBackup), backup);
            EXPECT_EQ(SafeTicks(wizard, restorePage), std::set<int>{tree.tickImage});
            EXPECT_TRUE(Finished(wizard, restorePage));
        }
    }
}

// Every tree goes through the program's folder copy, never the shell: the
// backup brings each of its files under the tree's own name into the
// location (Opera's with the page copy, the others with CopyFolderTree), the
// restore brings them back into the folder they came from.
TEST(SafeJobs, EachTreeIsCopiedFileByFileUnderItsOwnNameBothWays) {
    for (const SafeTree& tree : kTrees) {
        SCOPED_TRACE(platform::ToUtf8(tree.browser));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutTree(system, tree, Vista().local, "live");
        });
        const std::wstring page = RunSafe(wizard, L"Backup (Safe)", tree.browser, kBackup);
        const std::size_t backupLines = wizard.system.Journal().size();
        wizard.Click(page, L"< Back");
        RunSafe(wizard, L"Restore (Safe)", tree.browser, kBackup);

        const std::wstring live = Vista().local + tree.within;
        const std::wstring saved = kBackup + L"\\" + tree.name;
        std::vector<std::wstring> backup, restore;
        for (const std::wstring& file : {std::wstring(tree.settings), std::wstring(L"\\top.dat"),
                                        std::wstring(L"\\deep\\er\\inner.dat")}) {
            backup.push_back(L"copy " + live + file + L" > " + saved + file);
            restore.push_back(L"copy " + saved + file + L" > " + live + file);
        }
        const auto& journal = wizard.system.Journal();
        EXPECT_THAT(std::vector<std::wstring>(journal.begin(), journal.begin() + backupLines),
                    ::testing::UnorderedElementsAreArray(backup));
        EXPECT_THAT(WithoutUndoCopy(std::vector<std::wstring>(journal.begin() + backupLines, journal.end())),
                    ::testing::UnorderedElementsAreArray(restore));
        EXPECT_TRUE(wizard.system.ShellRequests().empty());
    }
}

// On another generation every browser searches the "Documents and Settings"
// folders and never the Application Data folder the shell gives, Chrome too.
TEST(SafeJobs, AnotherGenerationNeverSearchesTheApplicationDataFolder) {
    for (const SafeTree& tree : kTrees) {
        for (const wchar_t* operation : {L"Backup (Safe)", L"Restore (Safe)"}) {
            SCOPED_TRACE(platform::ToUtf8(std::wstring(tree.browser) + L" " + operation));
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, OtherGeneration());
                system.AddDrive(L'D');
                PutTree(system, tree, OtherGeneration().appData, "live");
                PutSaved(system, tree, kBackup, "saved");
            });
            RunSafe(wizard, operation, tree.browser, kBackup);
            EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Settings Files Not Found."});
        }
    }
}

struct Refusal {
    const wchar_t* operation;
    const wchar_t* browser;   // empty: none chosen
    const wchar_t* running;   // empty: no browser runs
    bool installed;           // the browser's tree is on the machine
    const wchar_t* location;  // empty: the edit keeps its placeholder
    const wchar_t* message;   // empty: nothing is shown
};

// Everything is on the machine unless a case says otherwise: the live trees,
// a Firefox extension cache and a full safe backup in D:\safe; D:\empty holds
// no tree.
void PutRefusalScene(fake::FakeSystem& system, const Refusal& refusal) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    system.MakeFolder(L"D:\\empty");
    if (*refusal.running) system.SetProcesses({L"C:\\Program Files\\x\\" + std::wstring(refusal.running)});
    for (const SafeTree& tree : kTrees) {
        if (refusal.installed || tree.browser != std::wstring(refusal.browser))
            PutTree(system, tree, Vista().local, "live");
        PutSaved(system, tree, L"D:\\safe", "saved");
    }
    system.PutFile(Vista().local + L"\\Mozilla\\Firefox\\extensions.cache", "cache");
    system.PutFile(Vista().local + L"\\Microsoft\\Internet Explorer\\brndlog.txt", "brand");
}

// In their order: the location, the choice, the browser running, its settings
// file, and on restore the saved tree. A refusal changes nothing.
TEST(SafeJobs, RefusalsComeInTheirOrderAndChangeNothing) {
    const Refusal cases[] = {
        {L"Backup (Safe)", L"", L"", true, L"", L"Please Select Backup Location"},
        {L"Backup (Safe)", L"Firefox", L"firefox.exe", true, L"", L"Please Select Backup Location"},
        {L"Backup (Safe)", L"", L"firefox.exe", true, L"D:\\out", L""},
        {L"Backup (Safe)", L"Firefox", L"FIREFOX.EXE", false, L"D:\\out", L"Please Close Firefox"},
        {L"Backup (Safe)", L"Opera", L"opera.exe", true, L"D:\\out", L"Please Close Opera"},
        {L"Backup (Safe)", L"Safari", L"Safari.exe", true, L"D:\\out", L"Please Close Safari"},
        {L"Backup (Safe)", L"Chrome", L"chrome.exe", true, L"D:\\out", L"Please Close Google Chrome"},
        {L"Backup (Safe)", L"Safari", L"", false, L"D:\\out", L"Settings Files Not Found."},
        {L"Restore (Safe)", L"Chrome", L"chrome.exe", true, L"", L"Please Select Backup Location"},
        {L"Restore (Safe)", L"", L"", true, L"D:\\safe", L""},
        {L"Restore (Safe)", L"Internet Explorer", L"iexplore.exe", true, L"D:\\safe",
         L"Please Close Internet Explorer"},
        {L"Restore (Safe)", L"Firefox", L"firefox.exe", false, L"D:\\safe", L"Please Close Firefox"},
        {L"Restore (Safe)", L"Opera", L"opera.exe", true, L"D:\\safe", L"Please Close Opera"},
        {L"Restore (Safe)", L"Safari", L"safari.exe", true, L"D:\\safe", L"Please Close Safari"},
        {L"Restore (Safe)", L"Chrome", L"chrome.exe", true, L"D:\\safe", L"Please Close Google Chrome"},
        {L"Restore (Safe)", L"Opera", L"", false, L"D:\\safe", L"Settings Files Not Found."},
        {L"Restore (Safe)", L"Firefox", L"", true, L"Backup location:", L"Profile Folder Not Found."},
        {L"Restore (Safe)", L"Firefox", L"", true, L"D:\\empty", L"Profile Folder Not Found."},
        {L"Restore (Safe)", L"Opera", L"", true, L"D:\\empty", L"Profile Folder Not Found."},
        {L"Restore (Safe)", L"Safari", L"", true, L"D:\\empty", L"Profile Folder Not Found."},
        {L"Restore (Safe)", L"Chrome", L"", true, L"D:\\empty", L"Profile Folder Not Found."},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(platform::ToUtf8(std::wstring(refusal.operation) + L" " + refusal.browser + L" " +
                                      refusal.running + L": " + refusal.message));
        support::Wizard wizard([&](fake::FakeSystem& system) { PutRefusalScene(system, refusal); });
        const std::string before = Everything(wizard.system);
        wizard.Choose(refusal.operation);
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        if (*refusal.browser) wizard.Select(page, L"RadioGroup2", refusal.browser);
        if (*refusal.location) wizard.Type(page, L"JvDirectoryEdit2", refusal.location);
        wizard.Click(page, L"Next >");

        const std::vector<std::wstring> shown =
            *refusal.message ? std::vector<std::wstring>{refusal.message} : std::vector<std::wstring>{};
        EXPECT_EQ(wizard.backend.MessageTexts(), shown);
        EXPECT_EQ(Everything(wizard.system), before);
        EXPECT_TRUE(SafeTicks(wizard, page).empty());
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// Firefox's cache goes from the profile that the installation's
// "profiles.ini" names before the saved one replaces it.
TEST(SafeJobs, FirefoxCacheGoesFromTheProfileInUseBeforeTheRestore) {
    const std::wstring live = FirefoxFolder(Vista().roaming);
    const std::wstring saved = kBackup + L"\\Mozilla\\Firefox\\";
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutProfilesIni(system, live, L"Profiles/now.default");
        PutProfilesIni(system, saved, L"Profiles/then.default");
        for (const wchar_t* profile : {L"Profiles\\now.default", L"Profiles\\then.default"})
            system.PutFile(live + profile + L"\\extensions.cache", "cache");
        system.PutFile(saved + L"Profiles\\then.default\\prefs.js", "saved prefs");
    });
    const std::optional<std::string> savedIni = wizard.system.Content(saved + L"profiles.ini");
    const std::wstring page = RunSafe(wizard, L"Restore (Safe)", L"Firefox", kBackup);

    EXPECT_TRUE(Finished(wizard, page));
    EXPECT_FALSE(wizard.system.Exists(live + L"Profiles\\now.default\\extensions.cache"));
    EXPECT_TRUE(wizard.system.Exists(live + L"Profiles\\then.default\\extensions.cache"));
    EXPECT_EQ(wizard.system.Content(live + L"profiles.ini"), savedIni);
    EXPECT_EQ(wizard.system.Content(live + L"Profiles\\then.default\\prefs.js"), "saved prefs");
}

// A second browser saved into the same location lands beside the first, and
// both ticks stay.
TEST(SafeJobs, TwoBrowsersShareOneLocation) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Xp());
        system.AddDrive(L'D');
        PutTree(system, kFirefox, Xp().roaming, "firefox");
        PutTree(system, kChrome, Xp().local, "chrome");
    });
    const std::wstring page = RunSafe(wizard, L"Backup (Safe)", L"Firefox", kBackup);
    wizard.Click(page, L"< Back");
    RunSafe(wizard, L"Backup (Safe)", L"Chrome", kBackup);

    EXPECT_EQ(BackupTopLevel(wizard.system, kBackup), (std::set<std::wstring>{L"Mozilla", L"User Data"}));
    EXPECT_EQ(SafeTicks(wizard, page), (std::set<int>{4, 7}));
    EXPECT_TRUE(Finished(wizard, page));
}

// A safe backup of one generation restores into the folders of the other.
TEST(SafeJobs, BackupOfOneGenerationRestoresOnTheOther) {
    for (const SafeTree& tree : kTrees) {
        SCOPED_TRACE(platform::ToUtf8(tree.browser));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Xp());
            system.AddDrive(L'D');
        });
        const std::string saved = wizard.system.TreeListing(PutTree(wizard.system, tree, Xp().local, "saved"));
        const std::wstring page = RunSafe(wizard, L"Backup (Safe)", tree.browser, kBackup);
        wizard.Click(page, L"< Back");
        UseGeneration(wizard.system, Vista());
        const std::wstring live = PutTree(wizard.system, tree, Vista().local, "live");
        RunSafe(wizard, L"Restore (Safe)", tree.browser, kBackup);
        EXPECT_EQ(wizard.system.TreeListing(live), saved);
    }
}

// A tree that could not be copied whole is not shown as saved.
TEST(SafeJobs, AFailedCopyGetsNoTick) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutTree(system, kChrome, Vista().local, "live");
        PutSaved(system, kChrome, kBackup, "older");
        system.Lock(kBackup + L"\\User Data\\top.dat");
    });
    const std::wstring page = RunSafe(wizard, L"Backup (Safe)", L"Chrome", kBackup);
    EXPECT_TRUE(SafeTicks(wizard, page).empty());
    EXPECT_TRUE(Finished(wizard, page));
}

}  // namespace
