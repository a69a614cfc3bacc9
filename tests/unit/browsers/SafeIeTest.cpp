// Internet Explorer on the safe pages: its thirteen keys and three folders in
// one run, with five pauses, saved even while the browser runs and restored
// only while it does not.
#include <gtest/gtest.h>

#include "unit/browsers/IeScenes.h"

namespace {

using namespace scenes;

bool SafeTickOnlyForIe(const support::Wizard& wizard, const std::wstring& page) {
    for (int image = 3; image <= 7; ++image)
        if (wizard.Control(page, L"Image" + std::to_wstring(image)).Visible() != (image == 3)) return false;
    return true;
}

void RunSafeIe(support::Wizard& wizard, const std::wstring& operation, const std::wstring& location) {
    wizard.Choose(operation);
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    wizard.Select(page, L"RadioGroup2", L"Internet Explorer");
    RunAgain(wizard, page, location);
}

// The keys and folders in the order of the safe layout, with a pause after
// the search providers, after every second settings key and before the links
// bar; the folders go with the page copy. A running browser does not stop it.
TEST(SafeIe, SavesEverythingInOrderWithFivePausesWhileTheBrowserRuns) {
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        IePlaces places;
        support::Wizard wizard([&](fake::FakeSystem& system) {
            places = PutIe(system, generation, "live");
            system.SetProcesses({L"C:\\Program Files\\Internet Explorer\\iexplore.exe"});
        });
        RunSafeIe(wizard, L"Backup (Safe)", L"D:\\out");

        const Journal expected = Joined({
            {Saved(kAutocomplete)},
            Copies(places.cookiesParent + L"\\Cookies", L"D:\\out\\Cookies", kCookieFiles),
            Copies(places.profile + L"\\Favorites", L"D:\\out\\Favorites", kFolderFiles),
            {Saved(kHistory), Saved(kSearch), kPause, Saved(kSessions)},
            Copies(places.dataFolder + L"Recovery", L"D:\\out\\Recovery", kFolderFiles),
            SettingsJournal(Saved),
            {Saved(kToolbar), kPause, Saved(kLinks)},
        });
        EXPECT_EQ(wizard.system.Journal(), expected);
        EXPECT_EQ(wizard.system.Sleeps(), std::vector<std::uint32_t>(5, 2000));
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(SafeTickOnlyForIe(wizard, L"TForm12"));
        EXPECT_TRUE(Finished(wizard, L"TForm12"));
    }
}

// Saved, changed, restored: the keys and folders come back in the same order,
// the browser's own cookie index keeps its place (indexes in sub-folders come
// back), and the backup stays as it was.
TEST(SafeIe, RestoresEverythingInOrderAndKeepsTheLiveCookieIndex) {
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        IePlaces places;
        support::Wizard wizard([&](fake::FakeSystem& system) { places = PutIe(system, generation, "saved"); });
        RunSafeIe(wizard, L"Backup (Safe)", L"D:\\backup");
        const std::string savedRegistry = RegistryOfIe(wizard.system);
        for (const Key& key : AllKeys()) wizard.system.PutRegistryString(key.key, L"Value", L"changed");
        const std::wstring cookies = places.cookiesParent + L"\\Cookies\\";
        wizard.system.PutFile(cookies + L"index.dat", "live index");
        wizard.system.PutFile(cookies + L"inner\\index.dat", "changed");
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        const std::size_t journalBefore = wizard.system.Journal().size();

        wizard.Click(L"TForm12", L"< Back");
        RunSafeIe(wizard, L"Restore (Safe)", L"D:\\backup");

        const Journal expected = Joined({
            {Restored(kAutocomplete)},
            Copies(L"D:\\backup\\Cookies", places.cookiesParent + L"\\Cookies", kCookieFilesBelowIndex),
            Copies(L"D:\\backup\\Favorites", places.profile + L"\\Favorites", kFolderFiles),
            {Restored(kHistory), Restored(kSearch), kPause, Restored(kSessions)},
            Copies(L"D:\\backup\\Recovery", places.dataFolder + L"Recovery", kFolderFiles),
            SettingsJournal([](const Key& key, const std::wstring&) { return Restored(key); }),
            {Restored(kToolbar), kPause, Restored(kLinks)},
        });
        EXPECT_EQ(WithoutUndoCopy(Journal(wizard.system.Journal().begin() + journalBefore, wizard.system.Journal().end())), expected);
        EXPECT_EQ(RegistryOfIe(wizard.system), savedRegistry);
        EXPECT_EQ(wizard.system.Content(cookies + L"index.dat"), "live index");
        EXPECT_EQ(wizard.system.Content(cookies + L"inner\\index.dat"), "saved inner index");
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(SafeTickOnlyForIe(wizard, L"TForm14"));
        EXPECT_TRUE(Finished(wizard, L"TForm14"));
    }
}

}  // namespace
