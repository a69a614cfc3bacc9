// A browser whose user never saved a bookmark: the pages find its folder by
// what it writes at its first start, in the same candidate order, once no
// candidate holds the settings file itself.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// A fresh Chrome writes "Preferences" and its databases; "Bookmarks" comes with the first bookmark.
const std::vector<std::wstring> kFreshChromeFiles = {L"Preferences", L"History", L"Web Data"};

TEST(FreshProfiles, AChromeProfileWithoutBookmarksIsFoundOnEveryGenerationsCandidates) {
    for (const wchar_t* operation : {L"Backup", L"Restore"}) {
        for (const SearchCase& run : StandardSearchCases()) {
            SCOPED_TRACE(std::wstring(operation) + L" " + platform::FromUtf8(run.generation.name) + L" wins " +
                         run.winner);
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseSearchCase(system, run);
                for (const auto& where : run.installed)
                    PutEntries(system, ChromeFolder(SearchPlace(run, where)), kFreshChromeFiles, {},
                               platform::ToUtf8(where));
                PutEntries(system, L"D:\\backup", kChromeFiles, {}, "backup");
            });
            const bool backup = std::wstring(operation) == L"Backup";
            const std::wstring page = RunJob(wizard, operation, L"Chrome", backup ? L"D:\\out" : L"D:\\backup");

            EXPECT_TRUE(wizard.backend.MessageTexts().empty());
            EXPECT_TRUE(Finished(wizard, page));
            const std::wstring winner = ChromeFolder(SearchPlace(run, run.winner));
            if (backup) {
                EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"),
                          std::set<std::wstring>(kFreshChromeFiles.begin(), kFreshChromeFiles.end()));
                EXPECT_EQ(wizard.system.Content(L"D:\\out\\History"),
                          Content(L"History", platform::ToUtf8(run.winner)));
            } else {
                for (const std::wstring& name : kChromeFiles)
                    EXPECT_EQ(wizard.system.Content(winner + name), Content(name, "backup")) << platform::ToUtf8(name);
            }
        }
    }
}

// "Bookmarks" is searched in every candidate before "Preferences" in any.
TEST(FreshProfiles, AChromeCandidateWithBookmarksWinsOverOneWithOnlyPreferences) {
    const struct {
        const Generation& generation;
        std::wstring preferencesOnly;
        std::wstring bookmarks;
    } cases[] = {{Vista(), L"appdata", L"local"},   {Vista(), L"local", L"roaming"},
                 {Vista(), L"appdata", L"roaming"}, {Xp(), L"appdata", L"local"},
                 {Xp(), L"roaming", L"local"},      {OtherGeneration(), L"roaming", L"local"}};
    for (const auto& run : cases) {
        SCOPED_TRACE(std::string(run.generation.name) + " " + platform::ToUtf8(run.bookmarks));
        const SearchCase where{run.generation, {}, {}};
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseSearchCase(system, where);
            PutEntries(system, ChromeFolder(SearchPlace(where, run.preferencesOnly)), kFreshChromeFiles, {}, "fresh");
            PutEntries(system, ChromeFolder(SearchPlace(where, run.bookmarks)), kChromeFiles, {}, "used");
        });
        RunJob(wizard, L"Backup", L"Chrome", L"D:\\out");
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\History"), Content(L"History", "used"));
    }
}

// A fresh Opera writes its preferences before "speeddial.ini"; a fresh Safari
// makes its folder before "Bookmarks.plist". A machine without the browser, or
// with an empty Chrome profile folder, still has nothing to find.
TEST(FreshProfiles, FreshOperaAndSafariAreFoundAndNoBrowserIsStillNotFound) {
    const struct {
        const char* scene;
        const wchar_t* browser;
        std::wstring folder;  // below the local folder of generation "6"
        std::vector<std::wstring> files;
        bool found;
    } cases[] = {
        {"Opera 9.5 and later", L"Opera", L"\\Opera\\Opera\\profile", {L"operaprefs.ini", L"wand.dat"}, true},
        {"Opera before 9.5", L"Opera", L"\\Opera\\Opera\\profile", {L"opera6.ini", L"wand.dat"}, true},
        {"Opera without preferences", L"Opera", L"\\Opera\\Opera\\profile", {L"wand.dat"}, false},
        {"Safari", L"Safari", L"\\Apple Computer\\Safari", {L"History.plist"}, true},
        {"no Safari", L"Safari", L"\\Apple Computer", {L"unrelated.dat"}, false},
        {"empty Chrome profile", L"Chrome", L"\\Google\\Chrome\\User Data\\Default", {L"unrelated.dat"}, false},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.scene);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, Vista().local + run.folder, run.files, {}, "fresh");
        });
        const std::wstring page = RunJob(wizard, L"Backup", run.browser, L"D:\\out");
        if (run.found) {
            EXPECT_TRUE(wizard.backend.MessageTexts().empty());
            EXPECT_TRUE(Finished(wizard, page));
            EXPECT_TRUE(TopLevel(wizard.system, L"D:\\out").contains(run.files.back()));
        } else {
            EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Settings Files Not Found."});
            EXPECT_FALSE(wizard.system.IsFolder(L"D:\\out"));
        }
    }
}

}  // namespace
