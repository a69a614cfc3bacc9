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
    std::vector<platform::FindEntry> entries;
    if (!system.FindFiles(folder + L"\\*", entries)) return;
    for (const auto& entry : entries) {
        if (entry.name == L"." || entry.name == L"..") continue;
        const std::wstring path = folder + L"\\" + entry.name;
        if (entry.attributes & platform::kAttributeDirectory) {
            Empty(system, path);
            system.RemoveDirectory(path);
        } else {
            system.DeleteFile(path);
        }
    }
}

struct Trip {
    const Generation& backupOn;
    const Generation& restoreOn;
};

const Trip kTrips[] = {{Vista(), Vista()}, {Xp(), Xp()}, {Xp(), Vista()}, {Vista(), Xp()}};

std::set<std::wstring> Names(const std::vector<std::wstring>& files, const std::vector<std::wstring>& folders) {
    std::set<std::wstring> names(files.begin(), files.end());
    names.insert(folders.begin(), folders.end());
    return names;
}

TEST(RoundTrip, FirefoxProfileComesBackByteForByte) {
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(std::string(trip.backupOn.name) + " to " + trip.restoreOn.name);
        const std::wstring before = FirefoxFolder(trip.backupOn.roaming) + L"Profiles\\a1.default";
        const std::wstring after = FirefoxFolder(trip.restoreOn.roaming) + L"Profiles\\b2.default";
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, trip.backupOn);
            system.AddDrive(L'E');
            PutFirefox(system, FirefoxFolder(trip.backupOn.roaming), L"Profiles/a1.default", before, "saved");
        });
        std::set<std::wstring> read = Names(kFirefoxFiles, kFirefoxFolders);
        read.erase(L"signons.txt");  // older backups only
        const std::string saved = ListingOf(wizard.system, before, read);

        const std::wstring page = RunJob(wizard, L"Backup", L"Firefox", L"E:\\backup");
        ASSERT_TRUE(Finished(wizard, page));
        Empty(wizard.system, before);
        ASSERT_EQ(wizard.system.TreeListing(before), "");
        UseGeneration(wizard.system, trip.restoreOn);
        Empty(wizard.system, FirefoxFolder(trip.backupOn.roaming));
        PutProfilesIni(wizard.system, FirefoxFolder(trip.restoreOn.roaming), L"Profiles/b2.default");
        wizard.system.MakeFolder(after);
        wizard.Click(page, L"< Back");
        RunJob(wizard, L"Restore", L"Firefox", L"E:\\backup");

        EXPECT_EQ(ListingOf(wizard.system, after, read), saved);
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
        wizard.Click(L"TForm9", L"Select All");
        RunAgain(wizard, L"TForm9", L"E:\\backup");

        EXPECT_EQ(ListingOf(wizard.system, after, Names(kChromeFiles, kChromeFolders)), saved);
        EXPECT_TRUE(Finished(wizard, L"TForm9"));
    }
}

// The restoring machine has a fresh browser that only wrote its settings
// file. The Opera restore does not read four entries of its backup; they
// stay away from the new profile.
TEST(RoundTrip, OperaAndSafariComeBackByteForByte) {
    for (const BesideLayout* browser : {&Opera(), &Safari()}) {
        std::set<std::wstring> read = browser->Entries();
        for (const wchar_t* unread : {L"bookmarks.adr", L"global_history.dat", L"operaprefs.ini", L"dictionaries"})
            read.erase(unread);
        for (const Trip& trip : kTrips) {
            SCOPED_TRACE(std::wstring(browser->browser) + L" " + platform::FromUtf8(trip.backupOn.name) + L" to " +
                         platform::FromUtf8(trip.restoreOn.name));
            const std::wstring before = trip.backupOn.roaming;
            const std::wstring after = trip.restoreOn.local;
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, trip.backupOn);
                system.AddDrive(L'E');
                browser->Put(system, before, "saved");
            });
            const std::string saved = ListingOf(wizard.system, browser->Folder(before), read);
            const std::string savedBeside = ListingOf(wizard.system, browser->Parent(before), {browser->beside});

            const std::wstring page = RunJob(wizard, L"Backup", browser->browser, L"E:\\backup");
            ASSERT_TRUE(Finished(wizard, page));
            Empty(wizard.system, browser->Parent(before));
            UseGeneration(wizard.system, trip.restoreOn);
            wizard.system.PutFile(browser->Folder(after) + L"\\" + browser->settingsFile, "fresh");
            wizard.Click(page, L"< Back");
            RunJob(wizard, L"Restore", browser->browser, L"E:\\backup");

            EXPECT_EQ(ListingOf(wizard.system, browser->Folder(after), read), saved);
            EXPECT_EQ(ListingOf(wizard.system, browser->Parent(after), {browser->beside}), savedBeside);
            EXPECT_EQ(TopLevel(wizard.system, browser->Folder(after)), read);
            EXPECT_TRUE(Finished(wizard, browser->restorePage));
        }
    }
}

}  // namespace
