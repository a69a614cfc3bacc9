// The Opera backup and restore pages' jobs on the in-memory Windows.
#include <gtest/gtest.h>

#include <map>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

std::set<std::wstring> ProfileEntries() {
    std::set<std::wstring> names(kOperaFiles.begin(), kOperaFiles.end());
    names.insert(kOperaFolders.begin(), kOperaFolders.end());
    return names;
}

// What each restore box writes back; "mail" goes into the Opera folder, the
// rest into the profile folder.
const std::map<int, std::set<std::wstring>> kRestored = {
    {1, {L"opera6.adr"}},   {2, {L"opcacrt6.dat"}}, {3, {L"contacts.adr"}}, {4, {L"cookies4.dat"}},
    {5, {L"download.dat"}}, {6, {L"global.dat"}},   {7, {L"keyboard"}},     {8, {L"mail"}},
    {9, {L"menu"}},         {10, {L"mouse"}},       {11, {L"notes.adr"}},   {12, {L"opcert6.dat"}},
    {13, {L"adprefs.ini", L"opera6.ini", L"override_downloaded.ini", L"search.ini", L"speeddial.ini", L"urlfilter.ini"}},
    {14, {L"sessions"}},    {15, {L"skin"}},        {16, {L"toolbar"}},     {17, {L"vlink4.dat"}},
    {18, {L"wand.dat"}},
};

std::set<int> AllTicks() {
    std::set<int> ticks;
    for (int image = 3; image <= 20; ++image) ticks.insert(image);
    return ticks;
}

// Opera in the local folder of each generation: candidate 2 on "6", 3 on the others.
// A "mail" inside the profile is not Opera's mail.
TEST(OperaBackup, SavesTheProfileAndMailFromBesideItIntoANewLocation) {
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        const std::wstring opera = OperaFolder(generation.local);
        const std::wstring profile = opera + L"\\profile";
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, generation);
            system.AddDrive(L'D');
            PutOpera(system, opera, "live");
            system.PutFile(profile + L"\\mail\\not mail.dat", "decoy");
            system.PutFile(profile + L"\\lock", "not an item");
        });
        const std::string before = wizard.system.TreeListing(opera);
        RunJob(wizard, L"Backup", L"Opera", L"D:\\backups\\ann\\opera");

        const std::wstring out = L"D:\\backups\\ann\\opera";
        std::set<std::wstring> all = ProfileEntries();
        all.insert(L"mail");
        EXPECT_EQ(TopLevel(wizard.system, out), all);
        EXPECT_EQ(ListingOf(wizard.system, out, ProfileEntries()), ListingOf(wizard.system, profile, ProfileEntries()));
        EXPECT_EQ(ListingOf(wizard.system, out, {L"mail"}), ListingOf(wizard.system, opera, {L"mail"}));
        EXPECT_EQ(wizard.system.TreeListing(opera), before);
        EXPECT_EQ(VisibleTicks(wizard, L"TForm2"), AllTicks());
        EXPECT_TRUE(Finished(wizard, L"TForm2"));
    }
}

// Folder items without their folder are unticked and the later items still
// run; file items show their tick without their files; "Preferences" keeps
// its box without "dictionaries".
TEST(OperaBackup, MissingFoldersUntickAllButDictionaries) {
    const std::wstring profile = OperaFolder(Vista().roaming) + L"\\profile";
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutEntries(system, profile, {L"speeddial.ini", L"opera6.adr", L"wand.dat"}, {}, "live");
    });
    RunJob(wizard, L"Backup", L"Opera", L"D:\\out");

    EXPECT_EQ(TopLevel(wizard.system, L"D:\\out"), (std::set<std::wstring>{L"opera6.adr", L"speeddial.ini", L"wand.dat"}));
    EXPECT_EQ(TickedBoxes(wizard, L"TForm2"), (std::set<int>{1, 2, 3, 4, 5, 6, 11, 12, 13, 17, 18}));
    EXPECT_EQ(VisibleTicks(wizard, L"TForm2"), (std::set<int>{3, 4, 5, 6, 7, 8, 13, 14, 15, 19, 20}));
    EXPECT_TRUE(Finished(wizard, L"TForm2"));
}

// Each box replaces its files or merges its folder; everything else of the
// Opera folder stays, the four entries no box reads among them, and the
// backup location is only read.
TEST(OperaRestore, EachItemWritesBackItsOwnEntries) {
    const std::wstring opera = OperaFolder(Vista().roaming);
    const std::wstring profile = opera + L"\\profile";
    for (const auto& [box, entries] : kRestored) {
        SCOPED_TRACE(box);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutOpera(system, opera, "live");
            for (const auto& folder : kOperaFolders) system.PutFile(profile + L"\\" + folder + L"\\own.dat", "own");
            system.PutFile(opera + L"\\mail\\own.dat", "own");
            std::vector<std::wstring> folders = kOperaFolders;
            folders.push_back(L"mail");
            PutEntries(system, L"D:\\backup", kOperaFiles, folders, "backup");
        });
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        std::set<std::wstring> others = ProfileEntries();
        for (const auto& entry : entries) others.erase(entry);
        const std::string othersBefore = ListingOf(wizard.system, profile, others);
        const std::string mailBefore = ListingOf(wizard.system, opera, {L"mail"});
        wizard.Choose(L"Restore", L"Opera");
        TickOnly(wizard, L"TForm3", {box});
        RunAgain(wizard, L"TForm3", L"D:\\backup");

        for (const auto& entry : entries) {
            const std::wstring target = (entry == L"mail" ? opera : profile) + L"\\" + entry;
            if (wizard.system.IsFolder(L"D:\\backup\\" + entry)) {
                EXPECT_EQ(wizard.system.Content(target + L"\\inner\\deep.dat"), Content(entry + L"\\inner\\deep.dat", "backup"));
                EXPECT_EQ(wizard.system.Content(target + L"\\own.dat"), "own");
            } else {
                EXPECT_EQ(wizard.system.Content(target), Content(entry, "backup"));
            }
        }
        EXPECT_EQ(ListingOf(wizard.system, profile, others), othersBefore);
        if (box != 8) {
            EXPECT_EQ(ListingOf(wizard.system, opera, {L"mail"}), mailBefore);
        }
        EXPECT_FALSE(wizard.system.Exists(profile + L"\\mail"));
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        EXPECT_EQ(VisibleTicks(wizard, L"TForm3"), std::set<int>{box + 2});
    }
}

// A location that holds no Opera backup: the folder items are unticked and
// their folders in the profile untouched; the file items show their ticks.
TEST(OperaRestore, MissingBackupFoldersUntickTheirBoxes) {
    const std::wstring opera = OperaFolder(Vista().local);
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutOpera(system, opera, "live");
        system.MakeFolder(L"D:\\empty");
    });
    const std::string before = wizard.system.TreeListing(opera);
    RunJob(wizard, L"Restore", L"Opera", L"D:\\empty");

    EXPECT_EQ(wizard.system.TreeListing(opera), before);
    EXPECT_EQ(TickedBoxes(wizard, L"TForm3"), (std::set<int>{1, 2, 3, 4, 5, 6, 11, 12, 13, 17, 18}));
    EXPECT_EQ(VisibleTicks(wizard, L"TForm3"), (std::set<int>{3, 4, 5, 6, 7, 8, 13, 14, 15, 19, 20}));
    EXPECT_TRUE(Finished(wizard, L"TForm3"));
}

}  // namespace
