// The Opera and Safari pages' jobs on the in-memory Windows. Both keep one
// item beside their folder: "mail" beside Opera's "profile", "Preferences"
// beside "Safari".
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

const BesideLayout* const kBrowsers[] = {&Opera(), &Safari()};

std::set<int> AllTicks(const BesideLayout& browser) {
    std::set<int> ticks;
    for (int box = 1; box <= static_cast<int>(browser.restored.size()); ++box) ticks.insert(box + 2);
    return ticks;
}

// The browser in the local folder of each generation: candidate 2 on "6", 3
// on the others. A folder of the beside item's name inside the browser's
// folder is not the one saved.
TEST(OperaAndSafariBackup, SaveTheFolderAndTheItemBesideItIntoANewLocation) {
    for (const BesideLayout* browser : kBrowsers) {
        for (const Generation& generation : AllGenerations()) {
            SCOPED_TRACE(platform::ToUtf8(browser->browser) + " " + generation.name);
            const std::wstring folder = browser->Folder(generation.local);
            const std::wstring parent = browser->Parent(generation.local);
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, generation);
                system.AddDrive(L'D');
                browser->Put(system, generation.local, "live");
                system.PutFile(folder + L"\\" + browser->beside + L"\\decoy.dat", "decoy");
                system.PutFile(folder + L"\\not an item.dat", "not an item");
            });
            const std::string before = wizard.system.TreeListing(parent);
            RunJob(wizard, L"Backup", browser->browser, L"D:\\backups\\ann\\browser");

            const std::wstring out = L"D:\\backups\\ann\\browser";
            std::set<std::wstring> all = browser->Entries();
            all.insert(browser->beside);
            EXPECT_EQ(BackupTopLevel(wizard.system, out), all);
            EXPECT_EQ(ListingOf(wizard.system, out, browser->Entries()),
                      ListingOf(wizard.system, folder, browser->Entries()));
            EXPECT_EQ(ListingOf(wizard.system, out, {browser->beside}),
                      ListingOf(wizard.system, parent, {browser->beside}));
            EXPECT_EQ(wizard.system.TreeListing(parent), before);
            EXPECT_EQ(VisibleTicks(wizard, browser->backupPage), AllTicks(*browser));
            EXPECT_TRUE(Finished(wizard, browser->backupPage));
        }
    }
}

// Folder items without their folder are unticked and the later items still
// run; file items show their ticks without their files; Opera's
// "Preferences" keeps its box without "dictionaries". With no box ticked the
// job only finishes.
TEST(OperaAndSafariBackup, MissingFoldersUntickTheirBoxes) {
    const struct {
        const BesideLayout& browser;
        std::vector<std::wstring> files;
        bool noneTicked;
        std::set<int> ticked;
        std::set<int> ticks;
    } cases[] = {
        {Opera(), {L"speeddial.ini", L"opera6.adr", L"wand.dat"}, false,
         {1, 2, 3, 4, 5, 6, 11, 12, 13, 17, 18}, {3, 4, 5, 6, 7, 8, 13, 14, 15, 19, 20}},
        {Safari(), {L"Bookmarks.plist"}, false, {1, 3, 5, 6, 7, 9}, {3, 5, 7, 8, 9, 11}},
        {Safari(), {L"Bookmarks.plist"}, true, {}, {}},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(run.browser.browser) + (run.noneTicked ? " with no box ticked" : ""));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, run.browser.Folder(Vista().roaming), run.files, {}, "live");
        });
        const std::wstring page = run.browser.backupPage;
        wizard.Choose(L"Backup", run.browser.browser);
        if (run.noneTicked) wizard.Click(page, L"Deselect");
        RunAgain(wizard, page, L"D:\\out");

        const std::set<std::wstring> written(run.files.begin(), run.files.end());
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"), run.noneTicked ? std::set<std::wstring>{} : written);
        EXPECT_EQ(TickedBoxes(wizard, page), run.ticked);
        EXPECT_EQ(VisibleTicks(wizard, page), run.ticks);
        EXPECT_TRUE(Finished(wizard, page));
    }
}

// Each box replaces its files or merges its folder, the beside item into the
// parent folder; everything else stays (Opera's four entries that no box
// reads among them) and the backup location is only read.
TEST(OperaAndSafariRestore, EachItemWritesBackItsOwnEntries) {
    for (const BesideLayout* browser : kBrowsers) {
        const std::wstring folder = browser->Folder(Vista().local);
        const std::wstring parent = browser->Parent(Vista().local);
        for (int box = 1; box <= static_cast<int>(browser->restored.size()); ++box) {
            SCOPED_TRACE(platform::ToUtf8(browser->browser) + " box " + std::to_string(box));
            const std::set<std::wstring>& entries = browser->restored[box - 1];
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, Vista());
                system.AddDrive(L'D');
                browser->Put(system, Vista().local, "live");
                for (const auto& name : browser->folders) system.PutFile(folder + L"\\" + name + L"\\own.dat", "own");
                system.PutFile(parent + L"\\" + browser->beside + L"\\own.dat", "own");
                std::vector<std::wstring> folders = browser->folders;
                folders.push_back(browser->beside);
                PutEntries(system, L"D:\\backup", browser->files, folders, "backup");
            });
            const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
            std::set<std::wstring> others = browser->Entries();
            for (const auto& entry : entries) others.erase(entry);
            const std::string othersBefore = ListingOf(wizard.system, folder, others);
            const std::string besideBefore = ListingOf(wizard.system, parent, {browser->beside});
            wizard.Choose(L"Restore", browser->browser);
            TickOnly(wizard, browser->restorePage, {box});
            RunAgain(wizard, browser->restorePage, L"D:\\backup");

            for (const auto& entry : entries) {
                const std::wstring target = (entry == browser->beside ? parent : folder) + L"\\" + entry;
                if (wizard.system.IsFolder(L"D:\\backup\\" + entry)) {
                    EXPECT_EQ(wizard.system.Content(target + L"\\inner\\deep.dat"),
                              Content(entry + L"\\inner\\deep.dat", "backup"));
                    EXPECT_EQ(wizard.system.Content(target + L"\\own.dat"), "own");
                } else {
                    EXPECT_EQ(wizard.system.Content(target), Content(entry, "backup"));
                }
            }
            EXPECT_EQ(ListingOf(wizard.system, folder, others), othersBefore);
            if (!entries.contains(browser->beside)) {
                EXPECT_EQ(ListingOf(wizard.system, parent, {browser->beside}), besideBefore);
            }
            EXPECT_FALSE(wizard.system.Exists(folder + L"\\" + browser->beside));
            EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
            EXPECT_EQ(VisibleTicks(wizard, browser->restorePage), std::set<int>{box + 2});
        }
    }
}

// A location that holds one file of the first item: the folder items are
// unticked and the browser's folders untouched; the other file items, with
// nothing in the location, show no tick.
TEST(OperaAndSafariRestore, MissingBackupFoldersUntickTheirBoxes) {
    const struct {
        const BesideLayout& browser;
        std::wstring file;   // the first item's
        std::set<int> ticked;
    } cases[] = {
        {Opera(), L"opera6.adr", {1, 2, 3, 4, 5, 6, 11, 12, 13, 17, 18}},
        {Safari(), L"Bookmarks.plist", {1, 3, 5, 6, 7, 9}},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(run.browser.browser));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            run.browser.Put(system, Vista().local, "live");
            system.PutFile(L"D:\\partial\\" + run.file, Content(run.file, "live"));
        });
        const std::string before = wizard.system.TreeListing(run.browser.Parent(Vista().local));
        const std::wstring page = RunJob(wizard, L"Restore", run.browser.browser, L"D:\\partial");

        EXPECT_EQ(wizard.system.TreeListing(run.browser.Parent(Vista().local)), before);
        EXPECT_EQ(TickedBoxes(wizard, page), run.ticked);
        EXPECT_EQ(VisibleTicks(wizard, page), std::set<int>{3});
        EXPECT_TRUE(Finished(wizard, page));
    }
}

// Both pages of both browsers search AppData, then the generation's usual
// folder, then the other; the first holding the settings file wins, and
// every item comes from there or goes there.
TEST(OperaAndSafariPages, SearchAppDataThenTheGenerationsFoldersInOrder) {
    const struct {
        const wchar_t* operation;
        const BesideLayout& browser;
        std::wstring file;  // in the backup location, or restored into the winner
        bool beside;        // restored into the winner's parent folder
    } pages[] = {{L"Backup", Opera(), L"wand.dat", false},
                 {L"Restore", Opera(), L"mail\\top.dat", true},
                 {L"Backup", Safari(), L"Preferences\\top.dat", true},
                 {L"Restore", Safari(), L"History.plist", false}};
    for (const auto& page : pages) {
        for (const SearchCase& run : StandardSearchCases()) {
            SCOPED_TRACE(std::wstring(page.operation) + L" " + page.browser.browser + L" " +
                         platform::FromUtf8(run.generation.name) + L" wins " + run.winner);
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseSearchCase(system, run);
                for (const auto& where : run.installed)
                    page.browser.Put(system, SearchPlace(run, where), platform::ToUtf8(where));
                PutEntries(system, L"D:\\backup", {L"History.plist"}, {L"mail"}, "backup");
            });
            const bool backup = std::wstring(page.operation) == L"Backup";
            RunJob(wizard, page.operation, page.browser.browser, backup ? L"D:\\out" : L"D:\\backup");

            if (backup) {
                EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + page.file),
                          Content(page.file, platform::ToUtf8(run.winner)));
            } else {
                const std::wstring winner = SearchPlace(run, run.winner);
                const std::wstring target = page.beside ? page.browser.Parent(winner) : page.browser.Folder(winner);
                EXPECT_EQ(wizard.system.Content(target + L"\\" + page.file), Content(page.file, "backup"));
            }
        }
    }
}

}  // namespace
