// Back up a realistic profile, lose it, restore it with every box ticked:
// everything the restore page reads comes back byte for byte, also when the
// restoring Windows is of the other generation.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "platform/WinConstants.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// Deletes everything below folder, as a user who lost the profile would find it.
void Empty(fake::FakeSystem& system, const std::wstring& folder) {
    // If the listing fails, the folder is left as it is. The folder itself is never removed, only
    // its contents.
    std::vector<platform::FindEntry> entries;
    if (!system.FindFiles(folder + L"\\*", entries)) return;
    for (const auto& entry : entries) {
        // Without skipping these, the recursion would walk into the folder itself or its parent.
        if (entry.name == L"." || entry.name == L"..") continue;
        const std::wstring path = folder + L"\\" + entry.name;
        if (entry.attributes & platform::kAttributeDirectory) {
            // Children are emptied first so that RemoveDirectory meets an empty folder.
            Empty(system, path);
            system.RemoveDirectory(path);
        } else {
            system.DeleteFile(path);
        }
    }
}

// The generation the backup runs on and the one the restore runs on; when they differ, paths must
// be found afresh on restore.
struct Trip {
    const Generation& backupOn;
    const Generation& restoreOn;
};

// Both same-generation trips plus both cross-generation directions.
const Trip kTrips[] = {{Vista(), Vista()}, {Xp(), Xp()}, {Xp(), Vista()}, {Vista(), Xp()}};

// Union of file and folder names; a name in both lists appears once.
std::set<std::wstring> Names(const std::vector<std::wstring>& files, const std::vector<std::wstring>& folders) {
    std::set<std::wstring> names(files.begin(), files.end());
    names.insert(folders.begin(), folders.end());
    return names;
}

TEST(RoundTrip, FirefoxProfileComesBackByteForByte) {
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(std::string(trip.backupOn.name) + " to " + trip.restoreOn.name);
        // The profile names differ before and after, so the restore must follow the new
        // profiles.ini to b2.default rather than reuse the saved path.
        const std::wstring before = FirefoxFolder(trip.backupOn.roaming) + L"Profiles\\a1.default";
        const std::wstring after = FirefoxFolder(trip.restoreOn.roaming) + L"Profiles\\b2.default";
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, trip.backupOn);
            system.AddDrive(L'E');
            PutFirefox(system, FirefoxFolder(trip.backupOn.roaming), L"Profiles/a1.default", before, "saved");
        });
        std::set<std::wstring> read = Names(kFirefoxFiles, kFirefoxFolders);
        read.erase(L"signons.txt");  // older backups only
        // Taken before the backup, so the final comparison covers only entries the restore page
        // reads.
        const std::string saved = ListingOf(wizard.system, before, read);

        const std::wstring page = RunJob(wizard, L"Backup", L"Firefox", L"E:\\backup");
        ASSERT_TRUE(Finished(wizard, page));
        // The assertion proves the profile is really gone, so anything found later came from the
        // backup.
        Empty(wizard.system, before);
        ASSERT_EQ(wizard.system.TreeListing(before), "");
        UseGeneration(wizard.system, trip.restoreOn);
        // Emptying the old Firefox folder also removes its profiles.ini; the new one written next
        // names only b2.default on the restoring generation.
        Empty(wizard.system, FirefoxFolder(trip.backupOn.roaming));
        PutProfilesIni(wizard.system, FirefoxFolder(trip.restoreOn.roaming), L"Profiles/b2.default");
        wizard.system.MakeFolder(after);
        // Back to the first page so RunJob can choose Restore.
        wizard.Click(page, L"< Back");
        RunJob(wizard, L"Restore", L"Firefox", L"E:\\backup");

        EXPECT_EQ(ListingOf(wizard.system, after, read), saved);
        // TForm5 is the page the Firefox restore finishes on.
        EXPECT_TRUE(Finished(wizard, L"TForm5"));
    }
}

TEST(RoundTrip, ChromeProfileComesBackByteForByte) {
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(std::string(trip.backupOn.name) + " to " + trip.restoreOn.name);
        const std::wstring before = ChromeFolder(trip.backupOn.local);
        const std::wstring after = ChromeFolder(trip.restoreOn.local);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, trip.backupOn);
            system.AddDrive(L'E');
            PutEntries(system, before, kChromeFiles, kChromeFolders, "saved");
        });
        const std::string saved = ListingOf(wizard.system, before, Names(kChromeFiles, kChromeFolders));

        // Chrome's backup page; "Select All" ticks every box before the run.
        const std::wstring page = L"TForm8";
        wizard.Choose(L"Backup", L"Chrome");
        wizard.Click(page, L"Select All");
        RunAgain(wizard, page, L"E:\\backup");
        ASSERT_TRUE(Finished(wizard, page));
        Empty(wizard.system, before);
        ASSERT_EQ(wizard.system.TreeListing(before), "");
        UseGeneration(wizard.system, trip.restoreOn);
        // A fresh Chrome: an empty profile with its bookmarks file.
        wizard.system.PutFile(after + L"Bookmarks", "{}");
        wizard.Click(page, L"< Back");
        wizard.Choose(L"Restore", L"Chrome");
        // The restore page is TForm9, also run with every box ticked.
        wizard.Click(L"TForm9", L"Select All");
        RunAgain(wizard, L"TForm9", L"E:\\backup");

        EXPECT_EQ(ListingOf(wizard.system, after, Names(kChromeFiles, kChromeFolders)), saved);
        EXPECT_TRUE(Finished(wizard, L"TForm9"));
    }
}

// A Firefox of today lists two profiles; the one in use, named by the install
// section, travels with its databases' journals, and the old one is left alone.
TEST(RoundTrip, TodaysFirefoxProfileInUseComesBackByteForByte) {
    const std::wstring firefox = FirefoxFolder(Vista().roaming);
    // Only the profile named by the install section of today's profiles.ini is backed up and
    // restored; the old profile serves as a witness.
    const std::wstring used = firefox + L"Profiles\\used.default-release";
    const std::wstring old = firefox + L"Profiles\\old.default";
    const std::vector<std::wstring> files = {L"places.sqlite", L"places.sqlite-wal", L"cookies.sqlite",
                                             L"cookies.sqlite-journal", L"prefs.js", L"key4.db-journal"};
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'E');
        system.PutFile(firefox + L"profiles.ini", TodaysProfilesIni());
        PutEntries(system, used, kTodayFirefoxFiles, kTodayFirefoxFolders, "saved");
        // The -wal and -journal files and "extensions" join today's entries, so the whole tree
        // must travel, not just the main databases.
        PutEntries(system, used, files, {L"extensions"}, "saved");
        PutEntries(system, old, {L"prefs.js", L"places.sqlite"}, {}, "old");
    });
    // A full tree listing, not a filtered one: a missing journal or any extra entry after the
    // restore fails the comparison.
    const std::string saved = wizard.system.TreeListing(used);
    const std::string oldBefore = wizard.system.TreeListing(old);

    const std::wstring page = RunJob(wizard, L"Backup", L"Firefox", L"E:\\backup");
    ASSERT_TRUE(Finished(wizard, page));
    // The emptied folder stays in place for the restore to write into.
    Empty(wizard.system, used);
    wizard.Click(page, L"< Back");
    RunJob(wizard, L"Restore", L"Firefox", L"E:\\backup");

    EXPECT_EQ(wizard.system.TreeListing(used), saved);
    // The old profile, never selected, must be byte-identical before and after.
    EXPECT_EQ(wizard.system.TreeListing(old), oldBefore);
    EXPECT_TRUE(Finished(wizard, L"TForm5"));
}

// Today's Chrome keeps its cookies in "Network" and its sessions in
// "Sessions"; a fresh profile has neither.
TEST(RoundTrip, TodaysChromeProfileComesBackByteForByte) {
    const std::wstring profile = ChromeFolder(Vista().local);
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'E');
        PutEntries(system, profile, kTodayChromeFiles, kTodayChromeFolders, "saved");
        // "Network\Cookies-journal" puts a file in a subfolder, so the Network folder must come
        // back with its contents.
        PutEntries(system, profile, {L"Bookmarks", L"History", L"History-journal", L"Network\\Cookies-journal",
                                     L"Preferences", L"Web Data"},
                   {L"Extensions"}, "saved");
    });
    const std::string saved = wizard.system.TreeListing(profile);

    const std::wstring page = RunJob(wizard, L"Backup", L"Chrome", L"E:\\backup");
    ASSERT_TRUE(Finished(wizard, page));
    Empty(wizard.system, profile);
    // A full-tree comparison follows, so this "{}" Bookmarks must be overwritten by the saved one.
    wizard.system.PutFile(profile + L"Bookmarks", "{}");
    wizard.Click(page, L"< Back");
    RunJob(wizard, L"Restore", L"Chrome", L"E:\\backup");

    EXPECT_EQ(wizard.system.TreeListing(profile), saved);
    EXPECT_TRUE(Finished(wizard, L"TForm9"));
}

// The restoring machine has a fresh browser that only wrote its settings
// file. The Opera restore does not read four entries of its backup; they
// stay away from the new profile.
TEST(RoundTrip, OperaAndSafariComeBackByteForByte) {
    // Both browsers share a layout: a browser folder plus a "beside" entry in its parent. Erasing
    // names the layout does not contain does nothing.
    for (const BesideLayout* browser : {&Opera(), &Safari()}) {
        std::set<std::wstring> read = browser->Entries();
        for (const wchar_t* unread : {L"bookmarks.adr", L"global_history.dat", L"operaprefs.ini", L"dictionaries"})
            read.erase(unread);
        for (const Trip& trip : kTrips) {
            SCOPED_TRACE(std::wstring(browser->browser) + L" " + platform::FromUtf8(trip.backupOn.name) + L" to " +
                         platform::FromUtf8(trip.restoreOn.name));
            // Installed under roaming on the backing-up machine but under local on the restoring
            // one, so the restore must find the fresh install.
            const std::wstring before = trip.backupOn.roaming;
            const std::wstring after = trip.restoreOn.local;
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, trip.backupOn);
                system.AddDrive(L'E');
                browser->Put(system, before, "saved");
            });
            const std::string saved = ListingOf(wizard.system, browser->Folder(before), read);
            // The beside entry (Opera's mail, Safari's Preferences) lives in the parent folder and
            // is compared there separately.
            const std::string savedBeside = ListingOf(wizard.system, browser->Parent(before), {browser->beside});

            const std::wstring page = RunJob(wizard, L"Backup", browser->browser, L"E:\\backup");
            ASSERT_TRUE(Finished(wizard, page));
            // Emptying the parent removes both the browser folder and the beside entry.
            Empty(wizard.system, browser->Parent(before));
            UseGeneration(wizard.system, trip.restoreOn);
            // Only a settings file marks the fresh install the restore must locate.
            wizard.system.PutFile(browser->Folder(after) + L"\\" + browser->settingsFile, "fresh");
            wizard.Click(page, L"< Back");
            RunJob(wizard, L"Restore", browser->browser, L"E:\\backup");

            EXPECT_EQ(ListingOf(wizard.system, browser->Folder(after), read), saved);
            EXPECT_EQ(ListingOf(wizard.system, browser->Parent(after), {browser->beside}), savedBeside);
            // The top level must hold exactly the read entries, so the four unread ones never
            // reach the new folder.
            EXPECT_EQ(TopLevel(wizard.system, browser->Folder(after)), read);
            EXPECT_TRUE(Finished(wizard, browser->restorePage));
        }
    }
}

}  // namespace
