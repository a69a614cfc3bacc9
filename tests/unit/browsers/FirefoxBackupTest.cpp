// The Firefox backup page's job on the in-memory Windows.
#include <gtest/gtest.h>

#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// The profile Path uses a forward slash, while the folder on disk is written with backslashes,
// "Profiles\x1y2.default"; PutFirefox gets both forms.
const std::wstring kProfileValue = L"Profiles/x1y2.default";

// Where Firefox keeps its profiles on the generation, with a live profile.
std::wstring PutLiveProfile(fake::FakeSystem& system, const Generation& generation) {
    UseGeneration(system, generation);
    system.AddDrive(L'D');
    const std::wstring firefox = FirefoxFolder(generation.roaming);
    PutFirefox(system, firefox, kProfileValue, firefox + L"Profiles\\x1y2.default", "live");
    // The lock file stands in the profile folder during the backup, and the test still expects no
    // message and a finished job.
    system.PutFile(firefox + L"Profiles\\x1y2.default\\parent.lock", "lock");
    return firefox + L"Profiles\\x1y2.default";
}

// The backup layout: every entry of the profile that an item saves.
std::set<std::wstring> BackupLayout() {
    // The expected backup is every listed file and folder except "signons.txt".
    std::set<std::wstring> names(kFirefoxFiles.begin(), kFirefoxFiles.end());
    names.insert(kFirefoxFolders.begin(), kFirefoxFolders.end());
    names.erase(L"signons.txt");
    return names;
}

TEST(FirefoxBackup, SavesEveryItemIntoANewLocationAndLeavesTheProfileAsItWas) {
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        std::wstring profile;
        support::Wizard wizard([&](fake::FakeSystem& system) { profile = PutLiveProfile(system, generation); });
        // This snapshot lets the test show the job left the profile folder untouched.
        const std::string profileBefore = wizard.system.TreeListing(FirefoxFolder(generation.roaming));

        // The location and its parents do not exist yet.
        const std::wstring page = RunJob(wizard, L"Backup", L"Firefox", L"D:\\backups\\ann\\firefox");

        EXPECT_EQ(page, L"TForm4");
        EXPECT_EQ(BackupListing(wizard.system, L"D:\\backups\\ann\\firefox"),
                  ListingOf(wizard.system, profile, BackupLayout()));
        EXPECT_EQ(wizard.system.TreeListing(FirefoxFolder(generation.roaming)), profileBefore);
        // Box n shows tick n + 2 (see EachItemSavesItsOwnEntries), so ticks 3 to 17 mean all
        // fifteen boxes succeeded.
        EXPECT_EQ(VisibleTicks(wizard, page), (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
        EXPECT_TRUE(Finished(wizard, page));
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    }
}

TEST(FirefoxBackup, EachItemSavesItsOwnEntries) {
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
        {9, {L"key3.db", L"signons2.txt", L"signons3.txt", L"signons.sqlite"}},
        {10, {L"hostperm.1", L"content-prefs.sqlite"}},
        {11, {L"search.rdf", L"search.sqlite", L"searchplugins"}},
        {12, {L"sessionstore.js"}},
        {13, {L"persdict.dat"}},
        {14, {L"localstore.rdf"}},
        {15, {L"chrome"}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.box);
        support::Wizard wizard([](fake::FakeSystem& system) { PutLiveProfile(system, Vista()); });
        wizard.Choose(L"Backup", L"Firefox");
        // All other boxes are unticked, so the output holds only this item's entries.
        TickOnly(wizard, L"TForm4", {item.box});
        RunAgain(wizard, L"TForm4", L"D:\\out");
        EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"), item.entries);
        EXPECT_EQ(VisibleTicks(wizard, L"TForm4"), std::set<int>{item.box + 2});
    }
}

// "extensions", "preferences" and "searchplugins" are skipped silently and
// their items still ticked; a missing "chrome" unticks its box and shows no
// tick. Missing files had nothing to save: their items still show the tick.
TEST(FirefoxBackup, MissingEntriesFollowTheirItemsGuards) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        const std::wstring firefox = FirefoxFolder(Vista().roaming);
        PutProfilesIni(system, firefox, kProfileValue);
        // Only "places.sqlite" exists in the profile, so each other item finds nothing.
        PutEntries(system, firefox + L"Profiles\\x1y2.default", {L"places.sqlite"}, {}, "live");
    });
    const std::wstring page = RunJob(wizard, L"Backup", L"Firefox", L"D:\\out");

    EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"), std::set<std::wstring>{L"places.sqlite"});
    // Tick 17 is missing and box 15 is no longer ticked: only the missing "chrome" folder costs
    // its item. The other fourteen keep tick and box.
    EXPECT_EQ(VisibleTicks(wizard, page), (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(TickedBoxes(wizard, page), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(Finished(wizard, page));
}

}  // namespace
