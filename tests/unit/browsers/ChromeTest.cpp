// The Chrome backup and restore pages' jobs on the in-memory Windows.
#include <gtest/gtest.h>

#include "app/ItemSteps.h"

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// Written without a trailing backslash, so every path below adds "\\" itself, while ChromeFolder's
// result already ends with one.
const std::wstring kProfile = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data\\Default";
// The visible ticks after a full backup. Their numbers run two above the box numbers: boxes 1 to
// 15 give ticks 3 to 17, and the Cache box 2 gives tick 4, which only "Select All" adds.
const std::set<int> kAllButCache = {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Chrome keeps its profile in the local folder of each generation.
std::wstring PutLiveProfile(fake::FakeSystem& system, const Generation& generation) {
    UseGeneration(system, generation);
    system.AddDrive(L'D');
    const std::wstring profile = ChromeFolder(generation.local);
    PutEntries(system, profile, kChromeFiles, kChromeFolders, "live");
    // Adds a "Login Data" file beside the items. The backup is expected to copy it together with
    // "Web Data".
    system.PutFile(profile + L"Login Data", "passwords");
    return profile;
}

void PutProfileAndBackup(fake::FakeSystem& system) {
    PutLiveProfile(system, Vista());
    // Each profile folder gets a file the backup lacks. A restore that merges must keep it, while
    // one that replaced the folder would lose it.
    for (const auto& folder : kChromeFolders) system.PutFile(kProfile + L"\\" + folder + L"\\own.dat", "own");
    PutEntries(system, L"D:\\backup", kChromeFiles, kChromeFolders, "backup");
}

// Every item name of the tables; "Cache" counts only when "Select All" reached it.
std::set<std::wstring> Entries(bool withCache) {
    std::set<std::wstring> names(kChromeFiles.begin(), kChromeFiles.end());
    names.insert(kChromeFolders.begin(), kChromeFolders.end());
    if (!withCache) names.erase(L"Cache");
    return names;
}

TEST(ChromeBackup, SavesEveryItemIntoANewLocationAndCacheOnlyThroughSelectAll) {
    for (const Generation& generation : AllGenerations()) {
        for (const bool selectAll : {false, true}) {
            SCOPED_TRACE(std::string(generation.name) + (selectAll ? " with Select All" : ""));
            std::wstring profile;
            support::Wizard wizard([&](fake::FakeSystem& system) { profile = PutLiveProfile(system, generation); });
            // A backup must leave the live profile exactly as it was.
            const std::string profileBefore = wizard.system.TreeListing(profile);
            wizard.Choose(L"Backup", L"Chrome");
            if (selectAll) wizard.Click(L"TForm8", L"Select All");
            RunAgain(wizard, L"TForm8", L"D:\\backups\\ann\\chrome");

            std::set<std::wstring> saved = Entries(selectAll);
            saved.insert(L"Login Data");  // with "Web Data"
            // BackupListing drops the manifests. The copy must then list the same names and
            // contents as the profile's saved entries, with nothing more.
            EXPECT_EQ(BackupListing(wizard.system, L"D:\\backups\\ann\\chrome"), ListingOf(wizard.system, profile, saved));
            EXPECT_EQ(wizard.system.TreeListing(profile), profileBefore);
            std::set<int> ticks = kAllButCache;
            // "Select All" adds the Cache tick: box 2, shown as tick 4.
            if (selectAll) ticks.insert(4);
            EXPECT_EQ(VisibleTicks(wizard, L"TForm8"), ticks);
            EXPECT_TRUE(Finished(wizard, L"TForm8"));
        }
    }
}

TEST(ChromeBackup, SearchesAppDataThenTheGenerationsFoldersInOrder) {
    // Each place that holds Chrome gets files marked with that place's name. The backup's
    // "History" therefore shows which place the search chose.
    for (const SearchCase& run : StandardSearchCases()) {
        SCOPED_TRACE(std::string(run.generation.name) + " wins " + platform::ToUtf8(run.winner));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseSearchCase(system, run);
            for (const auto& where : run.installed)
                PutEntries(system, ChromeFolder(SearchPlace(run, where)), kChromeFiles, {}, platform::ToUtf8(where));
        });
        RunJob(wizard, L"Backup", L"Chrome", L"D:\\out");
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\History"), Content(L"History", platform::ToUtf8(run.winner)));
    }
}

// Only "Bookmarks" exists, yet "Select All" ticks every box.
TEST(ChromeBackup, MissingFoldersUntickTheirBoxes) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutEntries(system, ChromeFolder(Vista().local), {L"Bookmarks"}, {}, "live");
    });
    wizard.Choose(L"Backup", L"Chrome");
    wizard.Click(L"TForm8", L"Select All");
    RunAgain(wizard, L"TForm8", L"D:\\out");

    EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"), std::set<std::wstring>{L"Bookmarks"});
    // Boxes 2, 6 and 11 lose their ticks. The other missing items keep theirs, and only
    // "Bookmarks" is copied.
    EXPECT_EQ(TickedBoxes(wizard, L"TForm8"), (std::set<int>{1, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15}));
    // The same set shifted by two: box 1 becomes tick 3 and box 15 becomes tick 17.
    EXPECT_EQ(VisibleTicks(wizard, L"TForm8"), (std::set<int>{3, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17}));
    EXPECT_TRUE(Finished(wizard, L"TForm8"));
}

// Each item replaces its file or merges its folder into the profile's; the
// rest stays, and the backup location is only read: nothing there is renamed.
TEST(ChromeRestore, EachItemWritesBackItsOwnEntry) {
    for (int box = 1; box <= 15; ++box) {
        SCOPED_TRACE(box);
        support::Wizard wizard(PutProfileAndBackup);
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        wizard.Choose(L"Restore", L"Chrome");
        // The box's caption is used as the entry's name on disk. A caption that differs from the
        // file or folder name would break the lookups below.
        const std::wstring entry = wizard.Control(L"TForm9", L"CheckBox" + std::to_wstring(box)).Caption();
        std::set<std::wstring> others = Entries(true);
        others.erase(entry);
        const std::string othersBefore = ListingOf(wizard.system, kProfile, others);
        TickOnly(wizard, L"TForm9", {box});
        RunAgain(wizard, L"TForm9", L"D:\\backup");

        // Folders are merged: the backup's deep file arrives and the profile's own file stays.
        if (wizard.system.IsFolder(L"D:\\backup\\" + entry)) {
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\" + entry + L"\\inner\\deep.dat"),
                      Content(entry + L"\\inner\\deep.dat", "backup"));
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\" + entry + L"\\own.dat"), "own");
        } else {
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\" + entry), Content(entry, "backup"));
        }
        // Every other item of the profile stays unchanged.
        EXPECT_EQ(ListingOf(wizard.system, kProfile, others), othersBefore);
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        // Only the restored box shows a tick, two above its number: box 5 shows tick 7.
        EXPECT_EQ(VisibleTicks(wizard, L"TForm9"), std::set<int>{box + 2});
    }
}

// "Cache" arrives under its own name, whether the profile has one or not, and
// a "Crasss" folder on either side is left alone; without a backup "Cache"
// the box is unticked.
TEST(ChromeRestore, CacheIsCopiedUnderItsOwnNameWithoutRenamingAnything) {
    const struct {
        const char* scene;
        bool backupCache;
        bool profileCache;
    } cases[] = {{"backup and profile", true, true}, {"backup only", true, false}, {"profile only", false, true}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.scene);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, kProfile, {L"Bookmarks"}, run.profileCache ? std::vector<std::wstring>{L"Cache"}
                                                                              : std::vector<std::wstring>{},
                       "live");
            if (run.profileCache) system.PutFile(kProfile + L"\\Cache\\own.dat", "own");
            PutEntries(system, L"D:\\backup", {}, run.backupCache ? std::vector<std::wstring>{L"Cache"}
                                                                  : std::vector<std::wstring>{},
                       "backup");
            // "Crasss" sits on both sides, and both copies must stay as they are after the
            // restore.
            system.PutFile(L"D:\\backup\\Crasss\\left.dat", "left");
            system.PutFile(kProfile + L"\\Crasss\\left.dat", "left");
        });
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        const std::string profileBefore = wizard.system.TreeListing(kProfile);
        const std::string profileCrasss = ListingOf(wizard.system, kProfile, {L"Crasss"});
        wizard.Choose(L"Restore", L"Chrome");
        // Box 2 is "Cache"; TickOnly reaches it through "Select All".
        TickOnly(wizard, L"TForm9", {2});
        RunAgain(wizard, L"TForm9", L"D:\\backup");

        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        EXPECT_EQ(ListingOf(wizard.system, kProfile, {L"Crasss"}), profileCrasss);
        if (run.backupCache) {
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\Cache\\inner\\deep.dat"),
                      Content(L"Cache\\inner\\deep.dat", "backup"));
            // Cache is merged like any other folder: the profile's own file stays only where the
            // profile had a "Cache".
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\Cache\\own.dat"),
                      run.profileCache ? std::optional<std::string>("own") : std::nullopt);
            EXPECT_EQ(VisibleTicks(wizard, L"TForm9"), std::set<int>{4});
            // The Cache box stays ticked after the job.
            EXPECT_EQ(TickedBoxes(wizard, L"TForm9"), std::set<int>{2});
        } else {
            // Nothing of the ticked item is there: the page says so and changes nothing.
            EXPECT_EQ(wizard.system.TreeListing(kProfile), profileBefore);
            EXPECT_TRUE(VisibleTicks(wizard, L"TForm9").empty());
            EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{app::kNothingToRestore});
        }
    }
}

// Every "Bookmarks" in the path found goes, so a user called "BookmarksFan"
// leaves a profile folder that is not there: both pages say so and write nothing.
TEST(ChromePages, AProfileFolderLostToTheSettingsFileNameIsReported) {
    for (const wchar_t* operation : {L"Backup", L"Restore"}) {
        SCOPED_TRACE(operation);
        support::Wizard wizard([](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.SetUserName(L"BookmarksFan");
            system.AddDrive(L'D');
            // Chrome is placed in BookmarksFan's real local folder. The search finds it, but the
            // trimmed path does not exist.
            PutEntries(system, ChromeFolder(L"C:\\Users\\BookmarksFan\\AppData\\Local"), kChromeFiles, {}, "live");
            PutEntries(system, L"D:\\backup", kChromeFiles, kChromeFolders, "backup");
        });
        // Both drives are captured whole, so any write anywhere would show.
        const std::string before = wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\");
        const std::wstring location = std::wstring(operation) == L"Backup" ? L"D:\\out" : L"D:\\backup";
        const std::wstring page = RunJob(wizard, operation, L"Chrome", location);

        // The exact message is shown once, and both drives stay unchanged.
        EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Profile Folder Not Found."});
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\"), before);
    }
}

}  // namespace
