// The Internet Explorer backup and restore pages' jobs on the in-memory
// Windows: registry keys as hive files, three folders, the pauses between.
#include <gtest/gtest.h>

#include "app/ItemSteps.h"

#include "platform/Text.h"
#include "unit/browsers/IeScenes.h"

namespace {

using namespace scenes;

// Every key saved and every folder copied in the order of the page, with the
// pause after "Search providers" and the three pauses of "Settings".
TEST(IeBackup, SavesEveryItemInOrderWithItsPauses) {
    // SCOPED_TRACE puts the generation's name into any failure message, so a mismatch on one
    // generation can be told apart from the others in this loop.
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        IePlaces places;
        // PutIe returns the paths it used for this generation; the scene captures them by
        // reference so that the expected journal and listings below can be built from the same
        // cookies parent, profile and data folder.
        support::Wizard wizard([&](fake::FakeSystem& system) { places = PutIe(system, generation, "live"); });
        RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\out");

        // The order here is the order the journal must record: each registry item as one Saved
        // entry, each folder as the Copies entries of its files, with kPause between "Search
        // providers" and the sessions key, and SettingsJournal building the Settings part from the
        // same Saved maker.
        const Journal expected = Joined({
            {Saved(kAutocomplete)},
            Copies(places.cookiesParent + L"\\Cookies", L"D:\\out\\Cookies", kCookieFiles),
            Copies(places.profile + L"\\Favorites", L"D:\\out\\Favorites", kFolderFiles),
            {Saved(kHistory), Saved(kSearch), kPause, Saved(kSessions)},
            Copies(places.dataFolder + L"Recovery", L"D:\\out\\Recovery", kFolderFiles),
            SettingsJournal(Saved),
            {Saved(kToolbar), Saved(kLinks)},
        });
        // The whole journal is compared at once, so an extra, missing or reordered step fails the
        // test, not only a missing file.
        EXPECT_EQ(wizard.system.Journal(), expected);
        // Each copied folder's backup listing must equal its live source listing, so nested files
        // are checked as well as the top-level ones named in the journal.
        for (const wchar_t* folder : {L"Cookies", L"Favorites", L"Recovery"}) {
            // Maps each folder name to the live parent it was copied from: Cookies sits under the
            // cookies parent, Favorites under the profile, Recovery under the data folder.
            const std::wstring source = std::wstring(folder) == L"Cookies"     ? places.cookiesParent
                                        : std::wstring(folder) == L"Favorites" ? places.profile
                                                                               : places.dataFolder;
            EXPECT_EQ(wizard.system.TreeListing(L"D:\\out\\" + std::wstring(folder)),
                      wizard.system.TreeListing(source + L"\\" + folder));
        }
        // With every box ticked and every source present, every item's tick must show.
        EXPECT_EQ(VisibleTicks(wizard, L"TForm6"), kAllTicks);
        // A full run raises no message box at all.
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(Finished(wizard, L"TForm6"));
    }
}

// Each item alone, and none: the pause after "Search providers" comes whatever is ticked.
TEST(IeBackup, EachItemAloneTakesOnlyItsOwnSteps) {
    // The paths are computed before any wizard exists because the expected journals in the cases
    // need them.
    const IePlaces vista = PlacesOf(Vista());
    // Each case pairs the boxes left ticked with the journal and the ticks expected; in every case
    // here the tick index is the box index plus two, e.g. box 6 gives tick 8.
    const struct {
        std::set<int> boxes;
        Journal journal;
        // Only the ticks of the chosen boxes may show, so an item that did not run leaves its tick
        // hidden.
        std::set<int> ticks;
    } cases[] = {
        {{}, {kPause}, {}},
        {{1}, {Saved(kAutocomplete), kPause}, {3}},
        {{2}, Joined({Copies(vista.cookiesParent + L"\\Cookies", L"D:\\out\\Cookies", kCookieFiles), {kPause}}), {4}},
        {{6}, {Saved(kSearch), kPause}, {8}},
        {{7},
         Joined({{kPause, Saved(kSessions)}, Copies(vista.dataFolder + L"Recovery", L"D:\\out\\Recovery", kFolderFiles)}),
         {9}},
        {{8}, Joined({{kPause}, SettingsJournal(Saved)}), {10}},
        {{10}, {kPause, Saved(kLinks)}, {12}},
    };
    // The first case ticks nothing and still expects a journal holding only kPause.
    for (const auto& run : cases) {
        // Prints the set of boxes, so a failure names the case.
        SCOPED_TRACE(::testing::PrintToString(run.boxes));
        // Each case gets a fresh wizard and system, so journals and ticks do not carry over
        // between cases.
        support::Wizard wizard([](fake::FakeSystem& system) { PutIe(system, Vista(), "live"); });
        wizard.Choose(L"Backup", L"Internet Explorer");
        // TickOnly leaves exactly these boxes ticked on the backup page before the job runs again.
        TickOnly(wizard, L"TForm6", run.boxes);
        RunAgain(wizard, L"TForm6", L"D:\\out");

        EXPECT_EQ(wizard.system.Journal(), run.journal);
        EXPECT_EQ(VisibleTicks(wizard, L"TForm6"), run.ticks);
        // The job must not change the user's choice of boxes.
        EXPECT_EQ(TickedBoxes(wizard, L"TForm6"), run.boxes);
        EXPECT_TRUE(Finished(wizard, L"TForm6"));
    }
}

// Missing folders untick their boxes; "rec.reg" is written all the same. A
// missing key writes no file and leaves an older file of that name.
TEST(IeBackup, MissingSourcesUntickFoldersAndLeaveKeysFilesAlone) {
    // The scene puts only what the test needs: the settings file so the data folder is found, two
    // registry keys, and an earlier "toolbar.reg" in the backup location.
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        // Without this file no data folder is found and the job would refuse with "Settings Files
        // Not Found." instead of running.
        system.PutFile(PlacesOf(Vista()).dataFolder + L"brndlog.txt", "brand");
        system.PutRegistryString(kSessions.key, L"Value", L"tabs");
        system.PutRegistryString(kHistory.key, L"Value", L"typed");
        system.PutFile(L"D:\\out\\toolbar.reg", "older");
    });
    RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\out");

    // Only "hist.reg", "rec.reg" and the untouched "toolbar.reg" are at the top of the backup, so
    // none of the absent keys produced a file and none of the missing folders was made.
    EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"), (std::set<std::wstring>{L"hist.reg", L"rec.reg", L"toolbar.reg"}));
    // The older "toolbar.reg" keeps its content because the missing toolbar key writes nothing
    // over it.
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\toolbar.reg"), "older");
    // Boxes 2, 3, 4 and 7 end unticked: the folder items whose sources are missing.
    EXPECT_EQ(TickedBoxes(wizard, L"TForm6"), (std::set<int>{1, 5, 6, 8, 9, 10}));
    // The remaining ticks are exactly the still-ticked boxes plus two, so a key that is absent
    // still shows its tick.
    EXPECT_EQ(VisibleTicks(wizard, L"TForm6"), (std::set<int>{3, 7, 8, 10, 11, 12}));
    EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    EXPECT_TRUE(Finished(wizard, L"TForm6"));
}

// A second backup replaces the hive files and merges the folders.
TEST(IeBackup, ASecondBackupReplacesHiveFilesAndMergesFolders) {
    IePlaces places;
    // The first backup is made from values labelled "first", so the second run's hive can be told
    // apart.
    support::Wizard wizard([&](fake::FakeSystem& system) { places = PutIe(system, Vista(), "first"); });
    RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\out");
    // The first hive's bytes are kept to show that the second run writes a different file in its
    // place.
    const std::string firstHistory = *wizard.system.Content(L"D:\\out\\hist.reg");
    // The history key changes between the runs, so the second hive must differ from the first.
    wizard.system.PutRegistryString(kHistory.key, L"Value", L"second");
    wizard.system.PutFile(places.profile + L"\\Favorites\\top.dat", "second");
    // A file that exists only in the backup's Favorites must survive the second copy.
    wizard.system.PutFile(L"D:\\out\\Favorites\\mine.url", "mine");
    // Going back to the backup page and clicking "Next >" repeats the job into the same location,
    // since the location is not typed again.
    wizard.ReturnTo(L"TForm6");
    wizard.Click(L"TForm6", L"Next >");

    EXPECT_NE(wizard.system.Content(L"D:\\out\\hist.reg"), firstHistory);
    // The file changed in the live Favorites replaces its earlier copy in the backup.
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\Favorites\\top.dat"), "second");
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\Favorites\\mine.url"), "mine");
    // A second copy into an existing folder merges into it instead of creating Favorites inside
    // Favorites.
    EXPECT_FALSE(wizard.system.Exists(L"D:\\out\\Favorites\\Favorites")) << "merged, not nested";
    // No file with this suffix may remain beside the replaced hive after the second run.
    EXPECT_FALSE(wizard.system.Exists(L"D:\\out\\hist.reg.tallowbox-new"));
    // The new hive holds the changed value.
    wizard.system.PutRegistryString(kHistory.key, L"Value", L"third");
    wizard.Click(L"TForm6", L"< Back");
    wizard.Choose(L"Restore", L"Internet Explorer");
    // Box 5 alone is the history key on the restore page, matching tick 7, which the
    // refused-restore test removes for history.
    TickOnly(wizard, L"TForm7", {5});
    RunAgain(wizard, L"TForm7", L"D:\\out");
    EXPECT_EQ(wizard.system.RegistryString(kHistory.key, L"Value"), L"second");
}

// Backed up on each generation, changed, restored: the keys and folders come
// back, the backup stays as it was, and the pauses come in the page's order.
TEST(IeRestore, RestoresEveryItemInOrderWithItsPauses) {
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        IePlaces places;
        support::Wizard wizard([&](fake::FakeSystem& system) { places = PutIe(system, generation, "saved"); });
        RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\backup");
        // RegistryOfIe is taken right after the backup, as the state the restore must bring back.
        const std::string savedRegistry = RegistryOfIe(wizard.system);
        // Every key is changed so that each restored key is visible in the final comparison.
        for (const Key& key : AllKeys()) wizard.system.PutRegistryString(key.key, L"Value", L"changed");
        // An extra value under a neighbouring key is added; the registry comparison below still
        // expects the saved text.
        wizard.system.PutRegistryString(kToolbar.key + L"Added", L"New", L"x");
        // top.dat exists in the backup and must be replaced by its saved content.
        wizard.system.PutFile(places.profile + L"\\Favorites\\top.dat", "changed");
        // own.url exists only in the live Favorites and must stay, so the restore merges instead
        // of clearing the folder.
        wizard.system.PutFile(places.profile + L"\\Favorites\\own.url", "own");
        // The backup's listing is kept to prove the restore only reads from it.
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        // The journal length before the restore lets the check below compare only the restore's
        // own entries.
        const std::size_t journalBefore = wizard.system.Journal().size();

        wizard.Click(L"TForm6", L"< Back");
        wizard.Choose(L"Restore", L"Internet Explorer");
        RunAgain(wizard, L"TForm7", L"D:\\backup");

        // Same order as the backup page, with Restored entries and the copy direction reversed;
        // the cookies use kCookieFilesBelowIndex because the top-level index is not restored.
        const Journal expected = Joined({
            {Restored(kAutocomplete)},
            Copies(L"D:\\backup\\Cookies", places.cookiesParent + L"\\Cookies", kCookieFilesBelowIndex),
            Copies(L"D:\\backup\\Favorites", places.profile + L"\\Favorites", kFolderFiles),
            {Restored(kHistory), Restored(kSearch), kPause, Restored(kSessions)},
            Copies(L"D:\\backup\\Recovery", places.dataFolder + L"Recovery", kFolderFiles),
            SettingsJournal([](const Key& key, const std::wstring&) { return Restored(key); }),
            {Restored(kToolbar), Restored(kLinks)},
        });
        // Only entries after journalBefore are compared, after WithoutUndoCopy filters them.
        EXPECT_EQ(WithoutUndoCopy(Journal(wizard.system.Journal().begin() + journalBefore, wizard.system.Journal().end())), expected);
        EXPECT_EQ(RegistryOfIe(wizard.system), savedRegistry);
        // The expected content is built from the "saved" label, not read from the backup, so both
        // sides of the copy are checked.
        EXPECT_EQ(wizard.system.Content(places.profile + L"\\Favorites\\top.dat"),
                  Content(L"Favorites\\top.dat", "saved"));
        EXPECT_EQ(wizard.system.Content(places.profile + L"\\Favorites\\own.url"), "own");
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        EXPECT_EQ(VisibleTicks(wizard, L"TForm7"), kAllTicks);
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(Finished(wizard, L"TForm7"));
    }
}

// The cookie index directly in the backup's "Cookies" stays out: the
// browser's own index keeps its place. Indexes in sub-folders are copied.
TEST(IeRestore, TheTopLevelCookieIndexStaysOut) {
    const struct {
        const char* scene;
        // With only the index in the backup's "Cookies", nothing at all is copied there.
        bool onlyIndex;   // the backup's "Cookies" holds nothing but its index
        // With no live "Cookies", the restore has to create the folder.
        bool liveCookies;  // the browser has a "Cookies" folder
    } cases[] = {{"cookies over cookies", false, true}, {"cookies into none", false, false},
                 {"only the index", true, true}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.scene);
        // The live path is the Vista cookies folder; every case reads its listing afterwards.
        const std::wstring live = PlacesOf(Vista()).cookiesParent + L"\\Cookies";
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            system.PutFile(PlacesOf(Vista()).dataFolder + L"brndlog.txt", "brand");
            system.PutFile(L"D:\\backup\\Cookies\\index.dat", "backup index");
            if (!run.onlyIndex) {
                system.PutFile(L"D:\\backup\\Cookies\\ann@site.txt", "backup cookie");
                // A sub-folder index must be copied, unlike the top-level one.
                system.PutFile(L"D:\\backup\\Cookies\\Low\\index.dat", "backup low index");
            }
            if (run.liveCookies) {
                system.PutFile(live + L"\\index.dat", "live index");
                system.PutFile(live + L"\\ann@own.txt", "own");
            }
        });
        // The backup is listed before the restore so that the check below shows it unchanged.
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        wizard.Choose(L"Restore", L"Internet Explorer");
        // Only box 2, the cookies folder, is ticked, so nothing else touches the system.
        TickOnly(wizard, L"TForm7", {2});
        RunAgain(wizard, L"TForm7", L"D:\\backup");

        std::string expected;
        if (run.liveCookies) expected += "ann@own.txt = own\n";
        if (!run.onlyIndex) expected += "ann@site.txt = backup cookie\n";
        // The live index stays, never replaced by the backup's index.
        if (run.liveCookies) expected += "index.dat = live index\n";
        if (!run.onlyIndex) expected += "Low\\\nLow\\index.dat = backup low index\n";
        EXPECT_EQ(wizard.system.TreeListing(live), expected);
        // Even when the live folder did not exist before, it exists as a folder afterwards.
        EXPECT_TRUE(wizard.system.IsFolder(live));
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        // Tick 4, for box 2, shows even in the "only the index" case where nothing is copied.
        EXPECT_EQ(VisibleTicks(wizard, L"TForm7"), std::set<int>{4});
    }
}

// A location without a backup restores nothing and says so: no key item
// ticks, no box is unticked, no pause is made.
TEST(IeRestore, ALocationWithoutBackupRestoresNothing) {
    support::Wizard wizard([](fake::FakeSystem& system) { PutIe(system, Vista(), "live"); });
    // An empty folder as the backup location: the location exists but holds no backup.
    wizard.system.MakeFolder(L"D:\\backup");
    const std::string registryBefore = RegistryOfIe(wizard.system);
    RunJob(wizard, L"Restore", L"Internet Explorer", L"D:\\backup");

    // Exactly one message is shown, kNothingToRestore.
    EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{app::kNothingToRestore});
    EXPECT_EQ(wizard.system.Journal(), Journal{});
    EXPECT_EQ(RegistryOfIe(wizard.system), registryBefore);
    // The ticked boxes stay as they were; box 3 is not in this set before or after.
    EXPECT_EQ(TickedBoxes(wizard, L"TForm7"), (std::set<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(VisibleTicks(wizard, L"TForm7"), std::set<int>{});
    // The page is not finished, so the user can pick another location.
    EXPECT_FALSE(Finished(wizard, L"TForm7"));
}

// A save or restore the system refuses shows the system's text and withholds
// its item's tick; the job goes on.
TEST(IePages, ARefusedSaveOrRestoreShowsTheSystemsTextAndTheJobGoesOn) {
    // Each case names the operation, what goes wrong, the system's text that must be shown and,
    // for the backup, the file left as it was.
    const struct {
        const wchar_t* operation;
        std::function<void(fake::FakeSystem&)> sabotage;
        std::wstring message;
        std::wstring unchanged;  // the file that stays as it was, or empty
    } cases[] = {
        {L"Backup",
         [](fake::FakeSystem& s) {
             // An older hive is put in place and held open, so writing the new "hist.reg" fails
             // with a sharing error.
             s.PutFile(L"D:\\backup\\hist.reg", "older");
             s.Lock(L"D:\\backup\\hist.reg");
         },
         L"The process cannot access the file because it is being used by another process.", L"hist.reg"},
        {L"Restore", [](fake::FakeSystem& s) { s.FailRestoreOf(kHistory.key, 5); }, L"Access is denied.", L""},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.operation);
        // Each case starts from a fresh system with Internet Explorer present.
        support::Wizard wizard([](fake::FakeSystem& system) { PutIe(system, Vista(), "live"); });
        // A first backup is made for both cases; the restore case needs it as its source.
        RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\backup");
        wizard.system.PutRegistryString(kHistory.key, L"Value", L"changed");
        // The links key is changed so the restore case can show that items after the refused one
        // still ran.
        wizard.system.PutRegistryString(kLinks.key, L"Value", L"changed");
        run.sabotage(wizard.system);
        // The history key's listing is read after the sabotage, so a refused restore must leave it
        // exactly as it is.
        const std::string historyBefore = wizard.system.RegistryListing(kHistory.key);
        wizard.Click(L"TForm6", L"< Back");
        // RunJob returns the page the job ran on, used for the tick and finish checks below.
        const std::wstring page = RunJob(wizard, run.operation, L"Internet Explorer", L"D:\\backup");

        // The only message is the system's own text for the failure.
        EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{run.message});
        if (!run.unchanged.empty()) {
            EXPECT_EQ(wizard.system.Content(L"D:\\backup\\" + run.unchanged), "older");
        }
        if (std::wstring(run.operation) == L"Restore") {
            EXPECT_EQ(wizard.system.RegistryListing(kHistory.key), historyBefore);
            // The links key is back at the value PutIe set for "live", so the restore went on past
            // history.
            EXPECT_EQ(wizard.system.RegistryString(kLinks.key, L"Value"), L"live links.reg") << "later items restored";
        }
        // Start from all ticks and remove only the refused item's.
        std::set<int> ticks = kAllTicks;
        // History; on the backup page its tick from the first backup stays.
        if (std::wstring(run.operation) == L"Restore") ticks.erase(7);
        EXPECT_EQ(VisibleTicks(wizard, page), ticks);
        EXPECT_TRUE(Finished(wizard, page));
    }
}

// Without the backup or restore privilege (no administrator rights) the job
// ends before its first step, saying what to do: the folders that come before
// the first ticked key are not half done.
TEST(IePages, ATokenWithoutThePrivilegeEndsTheJobBeforeItsFirstStep) {
    for (const wchar_t* operation : {L"Backup", L"Restore"}) {
        SCOPED_TRACE(operation);
        const bool backup = std::wstring(operation) == L"Backup";
        IePlaces places;
        support::Wizard wizard([&](fake::FakeSystem& system) { places = PutIe(system, Vista(), "live"); });
        if (!backup) {
            // The restore reads a backup made while the privilege was there.
            RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\backup");
            wizard.system.PutFile(places.profile + L"\\Favorites\\top.dat", "changed");
            wizard.Click(L"TForm6", L"< Back");
        }
        // Only the privilege the operation needs is removed: the backup privilege for a backup,
        // the restore privilege for a restore.
        wizard.system.SetPrivilegeHeld(backup ? L"SeBackupPrivilege" : L"SeRestorePrivilege", false);
        // For the restore, the journal already holds the preparatory backup; only the entries
        // after this point are checked.
        const std::size_t journalBefore = wizard.system.Journal().size();

        wizard.Choose(operation, L"Internet Explorer");
        const std::wstring page = backup ? L"TForm6" : L"TForm7";
        // Clicking "Autocomplete" flips the first key item, so folder items now come before the
        // first ticked key; the empty journal below then shows that the check happens before them.
        wizard.Click(page, L"Autocomplete");
        RunAgain(wizard, page, L"D:\\backup");

        const std::wstring doing = backup ? L"Saving" : L"Restoring";
        // The message names the operation, asks for "Run as administrator", and appends the
        // system's text after a blank line.
        EXPECT_EQ(wizard.backend.MessageTexts(),
                  std::vector<std::wstring>{doing +
                                            L" Internet Explorer's registry settings needs Tallowbox to be started "
                                            L"with \"Run as administrator\".\n\n"
                                            L"Not all privileges or groups referenced are assigned to the caller."});
        EXPECT_EQ(Journal(wizard.system.Journal().begin() + journalBefore, wizard.system.Journal().end()), Journal{})
            << "no folder, no key, no pause";
        if (backup) {
            // Nothing is written into the backup location, not even the folder items that come
            // first.
            EXPECT_EQ(TopLevel(wizard.system, L"D:\\backup"), std::set<std::wstring>{});
        } else {
            // The live Favorites keep the change, so the folder restore did not run.
            EXPECT_EQ(wizard.system.Content(places.profile + L"\\Favorites\\top.dat"), "changed");
        }
        EXPECT_EQ(VisibleTicks(wizard, page), std::set<int>{});
        EXPECT_FALSE(Finished(wizard, page));
        // Both privileges are disabled afterwards, whichever one the job tried.
        EXPECT_FALSE(wizard.system.PrivilegeEnabled(L"SeBackupPrivilege"));
        EXPECT_FALSE(wizard.system.PrivilegeEnabled(L"SeRestorePrivilege"));
        // Every handle the job opened is closed again even though it ended early.
        EXPECT_EQ(wizard.system.OpenHandleCount(), 0u);
    }
}

// The backup page searches two folders, the restore page three: a
// "brndlog.txt" only in the third is found by the restore page alone.
TEST(IePages, TheRestorePageSearchesAThirdFolder) {
    // Each case names a generation and the folder that only the restore page searches for it.
    const struct {
        const Generation& generation;
        std::wstring third;
    } cases[] = {
        {Vista(), L"C:\\Users\\ann\\AppData\\Roaming\\Microsoft\\Internet Explorer\\"},
        {Xp(), L"C:\\Documents and Settings\\ann\\Local Settings\\Application Data\\Microsoft\\Internet Explorer\\"},
        {OtherGeneration(),
         L"C:\\Documents and Settings\\ann\\Local Settings\\Application Data\\Microsoft\\Internet Explorer\\"},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.generation.name);
        // The same scene builds two separate systems, one for the backup and one for the restore,
        // so the restore does not see the backup's result.
        const auto scene = [&](fake::FakeSystem& system) {
            UseGeneration(system, run.generation);
            system.AddDrive(L'D');
            // AppData elsewhere, so that the third folder is not also the first.
            system.MakeFolder(L"D:\\Redirected");
            // With AppData moved to D:\Redirected, the third folder is not also one of the backup
            // page's two folders.
            system.SetAppDataFolder(L"D:\\Redirected");
            system.PutFile(run.third + L"brndlog.txt", "brand");
            // A backup holding only a Recovery file, so the restore has something to copy into the
            // third folder.
            system.PutFile(L"D:\\backup\\Recovery\\tab.dat", "tab");
        };
        support::Wizard backup(scene);
        RunJob(backup, L"Backup", L"Internet Explorer", L"D:\\out");
        // The backup page does not find the settings file and refuses.
        EXPECT_EQ(backup.backend.MessageTexts(), std::vector<std::wstring>{L"Settings Files Not Found."});

        support::Wizard restore(scene);
        RunJob(restore, L"Restore", L"Internet Explorer", L"D:\\backup");
        // The restore copies Recovery into the third folder, the one holding "brndlog.txt".
        EXPECT_EQ(restore.system.Content(run.third + L"Recovery\\tab.dat"), "tab");
        EXPECT_TRUE(Finished(restore, L"TForm7"));
    }
}

// The data folder is the first candidate that holds "brndlog.txt".
TEST(IePages, TheFirstFolderHoldingTheSettingsFileIsTheDataFolder) {
    // Each case lists the folders that hold the settings file and the one whose Recovery must be
    // copied.
    const struct {
        const Generation& generation;
        std::vector<std::wstring> holders;
        std::wstring winner;
    } cases[] = {
        {Vista(), {L"C:\\Users\\ann\\AppData\\Roaming", L"C:\\Users\\ann\\AppData\\Local"}, L"C:\\Users\\ann\\AppData\\Roaming"},
        {Vista(), {L"C:\\Users\\ann\\AppData\\Local"}, L"C:\\Users\\ann\\AppData\\Local"},
        {Xp(), {Xp().roaming}, Xp().roaming},
        {OtherGeneration(), {Vista().appData, OtherGeneration().roaming}, OtherGeneration().roaming},
    };
    for (const auto& run : cases) {
        // The winner's path is traced as UTF-8 for the failure message.
        SCOPED_TRACE(platform::ToUtf8(run.winner));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, run.generation);
            system.AddDrive(L'D');
            for (const auto& holder : run.holders) {
                system.PutFile(holder + L"\\Microsoft\\Internet Explorer\\brndlog.txt", "brand");
                // Each Recovery holds a file whose content is its holder's path, so the copied
                // file tells which folder was used.
                system.PutFile(holder + L"\\Microsoft\\Internet Explorer\\Recovery\\from.txt", platform::ToUtf8(holder));
            }
        });
        wizard.Choose(L"Backup", L"Internet Explorer");
        // Box 7 alone copies Recovery from the data folder, so the result shows which folder that
        // was.
        TickOnly(wizard, L"TForm6", {7});
        RunAgain(wizard, L"TForm6", L"D:\\out");
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\Recovery\\from.txt"), platform::ToUtf8(run.winner));
    }
}

}  // namespace
