// What the pages promise whatever goes wrong: a failed write leaves the old
// file as it was, a tick means its data arrived, whatever failed is named at
// the end of the job, and a job that cannot do anything changes nothing and
// says why.
#include <gtest/gtest.h>

#include <functional>

#include "app/ItemSteps.h"
#include "platform/Text.h"
#include "services/FolderCopy.h"
#include "unit/browsers/IeScenes.h"

namespace {

using namespace scenes;

const std::wstring kFirefoxProfile = L"C:\\Users\\ann\\AppData\\Roaming\\Mozilla\\Firefox\\Profiles\\x1y2.default";
const std::wstring kChromeProfile = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data\\Default";
const std::wstring kDiskFull = L"There is not enough space on the disk.";

void PutFirefoxAndBackup(fake::FakeSystem& system) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/x1y2.default", kFirefoxProfile, "live");
    PutEntries(system, L"D:\\backup", kFirefoxFiles, kFirefoxFolders, "backup");
}

void PutChromeAndBackup(fake::FakeSystem& system) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live");
    PutEntries(system, L"D:\\backup", kChromeFiles, kChromeFolders, "backup");
}

std::uint64_t BytesBelow(fake::FakeSystem& system, const std::wstring& folder) {
    std::vector<platform::FindEntry> entries;
    if (!system.FindFiles(folder + L"\\*", entries)) return 0;
    std::uint64_t bytes = 0;
    for (const platform::FindEntry& entry : entries) {
        if (entry.name == L"." || entry.name == L"..") continue;
        bytes += entry.attributes & platform::kAttributeDirectory ? BytesBelow(system, folder + L"\\" + entry.name)
                                                                   : entry.size;
    }
    return bytes;
}

// What a restore of these boxes saves into "Before restore" before its first
// change, measured on a twin of the scene: a drive filled just after it lets
// the restore itself run out of space.
std::uint64_t UndoCopyBytes(const std::function<void(fake::FakeSystem&)>& scene, const std::wstring& browser,
                            const std::set<int>& boxes) {
    support::Wizard twin(scene);
    twin.Choose(L"Restore", browser);
    const std::wstring page = twin.app.ActiveForm()->ClassName();
    TickOnly(twin, page, boxes);
    RunAgain(twin, page, L"D:\\backup");
    std::wstring local;
    twin.system.GetLocalAppDataFolder(local);
    const std::uint64_t bytes = BytesBelow(twin.system, local + L"\\Tallowbox\\Before restore");
    EXPECT_NE(bytes, 0u) << "the twin saved nothing";
    return bytes;
}

std::wstring Message(const support::Wizard& wizard) {
    const auto texts = wizard.backend.MessageTexts();
    return texts.size() == 1 ? texts[0] : L"<" + std::to_wstring(texts.size()) + L" messages>";
}

// The profile's drive fills up after the copy saved into "Before restore"
// and the first restored file: that file arrives, the
// next ones of the item fail and stay byte for byte as they were, the report
// names them with the system's text, and the item shows no tick.
TEST(NothingLost, ARestoreThatRunsOutOfSpaceLeavesTheProfileFilesAsTheyWere) {
    const struct {
        const wchar_t* browser;
        std::function<void(fake::FakeSystem&)> scene;
        std::wstring profile;
        std::set<int> boxes;
        std::wstring arrives;  // the first file, which fits
        std::wstring fails;    // the next one
        std::set<int> ticks;   // shown at the end
    } cases[] = {
        {L"Firefox", PutFirefoxAndBackup, kFirefoxProfile, {2, 13}, L"cookies.txt", L"cookies.sqlite", {}},
        {L"Chrome", PutChromeAndBackup, kChromeProfile, {8, 1}, L"Bookmarks", L"History", {3}},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(run.browser));
        support::Wizard wizard(run.scene);
        wizard.system.FillDiskAfter(L"C:", UndoCopyBytes(run.scene, run.browser, run.boxes) +
                                               Content(run.arrives, "backup").size());
        const std::string before = wizard.system.TreeListing(run.profile);
        wizard.Choose(L"Restore", run.browser);
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        TickOnly(wizard, page, run.boxes);
        RunAgain(wizard, page, L"D:\\backup");

        EXPECT_EQ(wizard.system.Content(run.profile + L"\\" + run.arrives), Content(run.arrives, "backup"));
        EXPECT_EQ(wizard.system.Content(run.profile + L"\\" + run.fails), Content(run.fails, "live"));
        const std::wstring report = Message(wizard);
        EXPECT_NE(report.find(L"D:\\backup\\" + run.fails + L"\n" + kDiskFull), std::wstring::npos)
            << platform::ToUtf8(report);
        EXPECT_EQ(VisibleTicks(wizard, page), run.ticks);
        EXPECT_TRUE(Finished(wizard, page));
        // Nothing but the file that fitted changed, and no temporary file is left.
        std::string after = wizard.system.TreeListing(run.profile);
        EXPECT_EQ(after.find("tallowbox-new"), std::string::npos);
        EXPECT_NE(after, before);
        wizard.system.PutFile(run.profile + L"\\" + run.arrives, Content(run.arrives, "live"));
        EXPECT_EQ(wizard.system.TreeListing(run.profile), before);
    }
}

TEST(NothingLost, AHiveFileThatDoesNotFitLeavesTheOlderOneAndWithholdsTheTick) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        PutIe(system, Vista(), "live");
        system.PutFile(L"D:\\backup\\hist.reg", "older");
        system.FillDiskAfter(L"D:", 0);
    });
    const std::wstring page = RunJob(wizard, L"Backup", L"Internet Explorer", L"D:\\backup");

    EXPECT_EQ(wizard.system.Content(L"D:\\backup\\hist.reg"), "older");
    EXPECT_FALSE(wizard.system.Exists(L"D:\\backup\\hist.reg.tallowbox-new"));
    EXPECT_EQ(VisibleTicks(wizard, page).count(7), 0u);
    EXPECT_TRUE(Finished(wizard, page));
}

// A location that cannot be made (here on a drive that is not there) ends the
// job before its first item with the system's text.
TEST(NothingLost, ABackupLocationThatCannotBeMadeEndsTheJobBeforeItsFirstItem) {
    const struct {
        const wchar_t* operation;
        const wchar_t* browser;
        std::function<void(fake::FakeSystem&)> scene;
    } cases[] = {
        {L"Backup", L"Firefox", PutFirefoxAndBackup},
        {L"Backup", L"Chrome", PutChromeAndBackup},
        {L"Backup", L"Internet Explorer", [](fake::FakeSystem& s) { PutIe(s, Vista(), "live"); }},
        {L"Backup (Safe)", L"Chrome", PutChromeAndBackup},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(run.browser));
        support::Wizard wizard(run.scene);
        std::wstring page;
        if (std::wstring(run.operation) == L"Backup") {
            page = RunJob(wizard, run.operation, run.browser, L"Q:\\out");
        } else {
            wizard.Choose(run.operation);
            page = wizard.app.ActiveForm()->ClassName();
            wizard.Select(page, L"RadioGroup2", run.browser);
            RunAgain(wizard, page, L"Q:\\out");
        }
        EXPECT_EQ(Message(wizard), L"Q:\\out\n\nThe system cannot find the path specified.");
        EXPECT_TRUE(wizard.system.Journal().empty());
        if (std::wstring(run.operation) == L"Backup") EXPECT_TRUE(VisibleTicks(wizard, page).empty());
        else EXPECT_FALSE(wizard.Control(page, L"Image7").Visible());
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// A mistyped location that exists but holds none of the ticked items: nothing
// changes, no tick, no "Finish", and the page says so.
TEST(NothingLost, ARestoreFromAFolderWithoutTheItemsChangesNothingAndSaysSo) {
    const struct {
        const wchar_t* browser;
        std::function<void(fake::FakeSystem&)> scene;
    } cases[] = {
        {L"Firefox", PutFirefoxAndBackup},
        {L"Chrome", PutChromeAndBackup},
        {L"Internet Explorer", [](fake::FakeSystem& s) { PutIe(s, Vista(), "live"); }},
        {L"Opera", [](fake::FakeSystem& s) { UseGeneration(s, Vista()); Opera().Put(s, Vista().appData, "live"); }},
        {L"Safari", [](fake::FakeSystem& s) { UseGeneration(s, Vista()); Safari().Put(s, Vista().appData, "live"); }},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(run.browser));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            run.scene(system);
            system.AddDrive(L'D');
            system.MakeFolder(L"D:\\empty");
            system.PutFile(L"D:\\empty\\notes.txt", "not a backup");
        });
        const std::string before = wizard.system.TreeListing(L"C:\\");
        const std::string keysBefore = wizard.system.RegistryListing(L"Software");
        const std::wstring page = RunJob(wizard, L"Restore", run.browser, L"D:\\empty");

        EXPECT_EQ(Message(wizard), app::kNothingToRestore);
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\"), before);
        EXPECT_EQ(wizard.system.RegistryListing(L"Software"), keysBefore);
        EXPECT_TRUE(wizard.system.Journal().empty());
        EXPECT_TRUE(VisibleTicks(wizard, page).empty());
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// A backup with only some items: those restore and show their ticks; the
// others, none of whose files are there, show none.
TEST(NothingLost, AnItemWithNothingInTheLocationGetsNoTick) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/x1y2.default", kFirefoxProfile, "live");
        system.PutFile(L"D:\\backup\\cookies.sqlite", "backup cookies");
        system.PutFile(L"D:\\backup\\prefs.js", "backup prefs");
    });
    const std::wstring page = RunJob(wizard, L"Restore", L"Firefox", L"D:\\backup");

    EXPECT_EQ(VisibleTicks(wizard, page), (std::set<int>{4, 9}));   // Cookies, Preferences
    EXPECT_EQ(wizard.system.Content(kFirefoxProfile + L"\\cookies.sqlite"), "backup cookies");
    EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    EXPECT_TRUE(Finished(wizard, page));
}

// The copy engine's refusals are failures of their item, named at the end.
TEST(NothingLost, ACopyTheEngineRefusesIsNamedAndWithholdsTheTick) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutEntries(system, kChromeProfile, kChromeFiles, {}, "live");
        system.PutFile(kChromeProfile + L"\\Extensions", "a file where the folder goes");
        PutEntries(system, L"D:\\backup", kChromeFiles, kChromeFolders, "backup");
    });
    wizard.Choose(L"Restore", L"Chrome");
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    TickOnly(wizard, page, {6, 1});
    RunAgain(wizard, page, L"D:\\backup");

    EXPECT_EQ(Message(wizard), L"1 file could not be copied:\n\nD:\\backup\\Extensions\n" +
                                   services::CopyRefusalText(services::kCopyFolderOntoFile));
    EXPECT_EQ(wizard.system.Content(kChromeProfile + L"\\Extensions"), "a file where the folder goes");
    EXPECT_EQ(VisibleTicks(wizard, page), (std::set<int>{3}));   // Bookmarks, not Extensions
    EXPECT_TRUE(Finished(wizard, page));
}

// Internet Explorer's restore puts folders only into a profile that is
// there: a logon name whose profile folder has another name (a domain
// account's "bob.CORP") makes no stray folder.
TEST(NothingLost, TheIeRestoreMakesNoProfileFolder) {
    for (const wchar_t* operation : {L"Restore", L"Restore (Safe)"}) {
        SCOPED_TRACE(platform::ToUtf8(operation));
        support::Wizard wizard([](fake::FakeSystem& system) {
            system.SetUserName(L"bob");
            system.SetMajorVersion(6);
            system.AddDrive(L'D');
            system.MakeFolder(L"C:\\Users\\bob.CORP\\AppData\\Roaming");
            system.SetAppDataFolder(L"C:\\Users\\bob.CORP\\AppData\\Roaming");
            system.PutFile(L"C:\\Users\\bob.CORP\\AppData\\Roaming\\Microsoft\\Internet Explorer\\brndlog.txt", "log");
            PutEntries(system, L"D:\\backup", {}, {L"Favorites", L"Cookies"}, "backup");
        });
        const std::string before = wizard.system.TreeListing(L"C:\\");
        std::wstring page;
        if (std::wstring(operation) == L"Restore") {
            page = RunJob(wizard, operation, L"Internet Explorer", L"D:\\backup");
        } else {
            wizard.Choose(operation);
            page = wizard.app.ActiveForm()->ClassName();
            wizard.Select(page, L"RadioGroup2", L"Internet Explorer");
            RunAgain(wizard, page, L"D:\\backup");
        }
        EXPECT_EQ(Message(wizard), L"Profile Folder Not Found.");
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\"), before);
        EXPECT_FALSE(wizard.system.Exists(L"C:\\Users\\bob"));
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// The safe Internet Explorer restore refuses a location that holds none of
// its hive files and folders, as the other browsers' safe restores do.
TEST(NothingLost, TheSafeIeRestoreRefusesALocationWithoutItsBackup) {
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "an empty folder" : "no folder");
        support::Wizard wizard([exists](fake::FakeSystem& system) {
            PutIe(system, Vista(), "live");
            if (exists) system.MakeFolder(L"D:\\empty");
        });
        const std::string keysBefore = wizard.system.RegistryListing(L"Software");
        wizard.Choose(L"Restore (Safe)");
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        wizard.Select(page, L"RadioGroup2", L"Internet Explorer");
        RunAgain(wizard, page, L"D:\\empty");

        EXPECT_EQ(Message(wizard), L"Profile Folder Not Found.");
        EXPECT_TRUE(wizard.system.Journal().empty());
        EXPECT_EQ(wizard.system.RegistryListing(L"Software"), keysBefore);
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// Windows drops blanks and dots at the end of a name: the location names one
// folder for the folder made, the files and the folders copied into it.
TEST(NothingLost, ALocationWithTrailingBlanksAndDotsNamesOneFolder) {
    for (const wchar_t* typed : {L"D:\\out. ", L"D:\\out...", L"D:\\out  "}) {
        SCOPED_TRACE(platform::ToUtf8(typed));
        support::Wizard wizard(PutChromeAndBackup);
        const std::wstring page = RunJob(wizard, L"Backup", L"Chrome", typed);

        EXPECT_EQ(TopLevel(wizard.system, L"D:\\"), (std::set<std::wstring>{L"backup", L"out"}));
        EXPECT_TRUE(wizard.system.IsFolder(L"D:\\out\\Extensions"));
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\Bookmarks"), Content(L"Bookmarks", "live"));
        EXPECT_TRUE(Finished(wizard, page));
    }
}

// The safe restore merges a saved tree over the live one: a live journal
// beside a restored database goes, so it is not replayed onto restored data;
// the journal the backup carried comes with it, and a journal beside a
// database the backup does not hold stays.
TEST(NothingLost, TheSafeRestoreLeavesNoStaleJournalBesideARestoredDatabase) {
    const std::wstring live = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data";
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        system.PutFile(live + L"\\Default\\Bookmarks", "live");
        for (const wchar_t* name : {L"History-journal", L"History-wal", L"History-shm", L"Cookies-wal",
                                    L"Web Data-journal"})
            system.PutFile(live + L"\\Default\\" + name, "live journal");
        system.PutFile(L"D:\\backup\\User Data\\Default\\Bookmarks", "saved");
        system.PutFile(L"D:\\backup\\User Data\\Default\\History", "saved");
        system.PutFile(L"D:\\backup\\User Data\\Default\\Cookies", "saved");
        system.PutFile(L"D:\\backup\\User Data\\Default\\Cookies-wal", "saved journal");
    });
    wizard.Choose(L"Restore (Safe)");
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    wizard.Select(page, L"RadioGroup2", L"Chrome");
    RunAgain(wizard, page, L"D:\\backup");

    EXPECT_EQ(TopLevel(wizard.system, live + L"\\Default"),
              (std::set<std::wstring>{L"Bookmarks", L"Cookies", L"Cookies-wal", L"History", L"Web Data-journal"}));
    EXPECT_EQ(wizard.system.Content(live + L"\\Default\\Cookies-wal"), "saved journal");
    EXPECT_EQ(wizard.system.Content(live + L"\\Default\\Web Data-journal"), "live journal");
    EXPECT_TRUE(wizard.Control(page, L"Image7").Visible());
    EXPECT_TRUE(Finished(wizard, page));
}

}  // namespace
