// The Firefox restore page's job on the in-memory Windows.
#include <gtest/gtest.h>

#include "app/ItemSteps.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

const std::wstring kProfile = L"C:\\Users\\ann\\AppData\\Roaming\\Mozilla\\Firefox\\Profiles\\x1y2.default";

// A live profile with its extension cache and a file of its own in every
// folder, and a full backup in D:\backup.
void PutProfileAndBackup(fake::FakeSystem& system) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/x1y2.default", kProfile, "live");
    system.PutFile(kProfile + L"\\extensions.cache", "cache");
    for (const auto& folder : kFirefoxFolders) system.PutFile(kProfile + L"\\" + folder + L"\\own.dat", "own");
    PutEntries(system, L"D:\\backup", kFirefoxFiles, kFirefoxFolders, "backup");
}

std::set<std::wstring> Complement(const std::set<std::wstring>& names) {
    std::set<std::wstring> all(kFirefoxFiles.begin(), kFirefoxFiles.end());
    all.insert(kFirefoxFolders.begin(), kFirefoxFolders.end());
    all.insert({L"extensions.cache", L"profiles.ini"});
    std::erase_if(all, [&](const std::wstring& name) { return names.contains(name); });
    return all;
}

// Each item replaces its files and merges its folder into the profile's,
// keeping what only the profile has; everything else stays, and the backup
// location is only read.
TEST(FirefoxRestore, EachItemWritesBackItsOwnEntries) {
    const struct {
        int box;
        std::set<std::wstring> entries;
    } items[] = {
        {1, {L"bookmarks.html", L"places.sqlite"}},
        {2, {L"cookies.txt", L"cookies.sqlite"}},
        {3, {L"downloads.rdf", L"downloads.sqlite"}},
        {4, {L"extensions.ini", L"extensions"}},
        {5, {L"history.dat", L"places.sqlite"}},
        {6, {L"mimeTypes.rdf"}},
        {7, {L"prefs.js", L"user.js", L"preferences"}},
        {8, {L"formhistory.dat", L"formhistory.sqlite"}},
        {9, {L"key3.db", L"signons.txt", L"signons2.txt", L"signons3.txt", L"signons.sqlite"}},
        {10, {L"hostperm.1", L"content-prefs.sqlite"}},
        {11, {L"search.rdf", L"search.sqlite", L"searchplugins"}},
        {12, {L"sessionstore.js"}},
        {13, {L"persdict.dat"}},
        {14, {L"localstore.rdf"}},
        {15, {L"chrome"}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.box);
        support::Wizard wizard(PutProfileAndBackup);
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        std::set<std::wstring> untouched = Complement(item.entries);
        if (item.box == 4) untouched.erase(L"extensions.cache");
        const std::string untouchedBefore = ListingOf(wizard.system, kProfile, untouched);
        wizard.Choose(L"Restore", L"Firefox");
        TickOnly(wizard, L"TForm5", {item.box});
        RunAgain(wizard, L"TForm5", L"D:\\backup");

        for (const auto& name : kFirefoxFiles) {
            if (!item.entries.contains(name)) continue;
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\" + name), Content(name, "backup"));
        }
        for (const auto& folder : kFirefoxFolders) {
            if (!item.entries.contains(folder)) continue;
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\" + folder + L"\\inner\\deep.dat"),
                      Content(folder + L"\\inner\\deep.dat", "backup"));
            EXPECT_EQ(wizard.system.Content(kProfile + L"\\" + folder + L"\\own.dat"), "own");
        }
        EXPECT_EQ(ListingOf(wizard.system, kProfile, untouched), untouchedBefore);
        EXPECT_EQ(wizard.system.Exists(kProfile + L"\\extensions.cache"), item.box != 4);
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        EXPECT_EQ(VisibleTicks(wizard, L"TForm5"), std::set<int>{item.box + 2});
    }
}

// A backup with "prefs.js" alone: only "Preferences" restores and shows its
// tick; the items none of whose entries are there show none. A missing
// "extensions" or "searchplugins" unticks its box; a missing "preferences"
// or "chrome" leaves its box ticked. The extension cache stays without a
// restored folder.
TEST(FirefoxRestore, ABackupWithOneFileTicksItsItemAlone) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        PutProfileAndBackup(system);
        system.PutFile(L"D:\\partial\\prefs.js", "saved prefs");
    });
    std::string profileBefore = wizard.system.TreeListing(kProfile);
    const std::wstring page = RunJob(wizard, L"Restore", L"Firefox", L"D:\\partial");

    EXPECT_EQ(wizard.system.Content(kProfile + L"\\prefs.js"), "saved prefs");
    wizard.system.PutFile(kProfile + L"\\prefs.js", Content(L"prefs.js", "live"));
    EXPECT_EQ(wizard.system.TreeListing(kProfile), profileBefore);
    EXPECT_EQ(VisibleTicks(wizard, page), (std::set<int>{9}));
    EXPECT_EQ(TickedBoxes(wizard, page), (std::set<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}));
    EXPECT_TRUE(Finished(wizard, page));
}

// The restore page's own placeholder is "Backups location:"; the backup
// page's text is taken as a folder name, which holds nothing to restore.
TEST(FirefoxRestore, TheBackupPagesPlaceholderIsALocation) {
    support::Wizard wizard(PutProfileAndBackup);
    const std::string profileBefore = wizard.system.TreeListing(kProfile);
    const std::wstring page = RunJob(wizard, L"Restore", L"Firefox", L"Backup location:");

    EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{app::kNothingToRestore});
    EXPECT_EQ(wizard.system.TreeListing(kProfile), profileBefore);
    EXPECT_FALSE(Finished(wizard, page));
}

}  // namespace
