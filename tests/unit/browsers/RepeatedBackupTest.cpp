// A second backup into the same location: same-named files are replaced,
// folders merged, and entries this run does not write stay as they were.
#include <gtest/gtest.h>

#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// For each of four browsers, a first backup fills D:\out, then the profile and the backup are
// changed and the same page runs again with one box unticked. The second run must overwrite the
// changed file and the folder's top.dat, add new.dat, and keep both mine.dat and first-run
// deep.dat. The unticked box's file must stay at its first-run content.
TEST(RepeatedBackup, ReplacesFilesMergesFoldersAndKeepsTheRest) {
    const std::wstring firefoxProfile = FirefoxFolder(Vista().roaming) + L"Profiles\\x1y2.default";
    const std::wstring chromeProfile = ChromeFolder(Vista().local);
    const std::wstring operaProfile = Opera().Folder(Vista().local);
    const std::wstring safariFolder = Safari().Folder(Vista().roaming);
    const struct {
        const wchar_t* browser;
        std::wstring profile;
        std::wstring changedFile;
        std::wstring folder;
        int untickedBox;  // unticked for the second run
        std::wstring keptFile;  // that box's entry
    } cases[] = {
        {L"Firefox", firefoxProfile, L"prefs.js", L"extensions", 6, L"mimeTypes.rdf"},
        {L"Chrome", chromeProfile, L"History", L"Extensions", 14, L"Visited Links"},
        {L"Opera", operaProfile, L"wand.dat", L"sessions", 11, L"notes.adr"},
        {L"Safari", safariFolder, L"History.plist", L"PubSub", 9, L"TopSites.plist"},
    };
    // Each case builds a fresh wizard with all four browsers installed with "first" content, so
    // only the page named by run.browser writes into D:\out.
    for (const auto& run : cases) {
        SCOPED_TRACE(run.browser);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/x1y2.default", firefoxProfile, "first");
            PutEntries(system, chromeProfile, kChromeFiles, kChromeFolders, "first");
            Opera().Put(system, Vista().local, "first");
            Safari().Put(system, Vista().roaming, "first");
        });
        // RunJob hands back the page it ran on; the second run returns to and clicks on that same
        // page.
        const std::wstring page = RunJob(wizard, L"Backup", run.browser, L"D:\\out");
        ASSERT_TRUE(Finished(wizard, page));

        wizard.system.PutFile(run.profile + L"\\" + run.changedFile, "second");
        wizard.system.PutFile(run.profile + L"\\" + run.folder + L"\\top.dat", "second");
        wizard.system.PutFile(run.profile + L"\\" + run.folder + L"\\new.dat", "new");
        wizard.system.PutFile(run.profile + L"\\" + run.keptFile, "second");
        // mine.dat exists only in the backup's copy of the folder, so a second run that replaced
        // the folder instead of merging into it would lose it.
        wizard.system.PutFile(L"D:\\out\\" + run.folder + L"\\mine.dat", "mine");
        wizard.ReturnTo(page);
        // After the first run the box is ticked, so this click unticks it. keptFile was just
        // rewritten to "second" in the profile, yet the backup must keep its first-run content.
        wizard.Click(page, L"CheckBox" + std::to_wstring(run.untickedBox));
        wizard.Click(page, L"Next >");

        EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + run.changedFile), "second");
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + run.folder + L"\\top.dat"), "second");
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + run.folder + L"\\new.dat"), "new");
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + run.folder + L"\\mine.dat"), "mine");
        // deep.dat was not touched between the runs, so the merge must leave the first run's copy
        // in place.
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + run.folder + L"\\inner\\deep.dat"),
                  Content(run.folder + L"\\inner\\deep.dat", "first"));
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + run.keptFile), Content(run.keptFile, "first"));
        // Copying into an existing folder of the same name must merge into it, not create
        // folder\folder beneath it.
        EXPECT_FALSE(wizard.system.Exists(L"D:\\out\\" + run.folder + L"\\" + run.folder)) << "merged, not nested";
        EXPECT_TRUE(Finished(wizard, page));
    }
}

// The location is made with its parents before the first item, wherever it
// lies; each single-folder copy then goes into it under its own name.
TEST(RepeatedBackup, TheLocationIsMadeWithItsParentsFirst) {
    // Each case pairs a typed location with the folder expected on disk. A trailing backslash is
    // dropped, "D:/a//b/c" becomes D:\a\b\c, the relative "saved\chrome" resolves against D:\work,
    // and a UNC path keeps its form.
    const struct {
        const wchar_t* browser;
        std::wstring location;
        std::wstring made;  // the location as the system sees it
    } cases[] = {
        {L"Firefox", L"D:\\a\\b\\c", L"D:\\a\\b\\c"},
        {L"Firefox", L"D:\\a\\b\\c\\", L"D:\\a\\b\\c"},
        {L"Chrome", L"D:/a//b/c", L"D:\\a\\b\\c"},
        {L"Chrome", L"saved\\chrome", L"D:\\work\\saved\\chrome"},
        {L"Firefox", L"\\\\server\\share\\ff\\new", L"\\\\server\\share\\ff\\new"},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.location);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            // D:\work is the current directory used for the relative case; \\server\share exists
            // so only ff\new beneath it has to be made.
            system.MakeFolder(L"D:\\work");
            system.MakeFolder(L"\\\\server\\share");
            system.SetCurrentDirectory(L"D:\\work");
            const std::wstring firefoxFolder = FirefoxFolder(Vista().roaming);
            PutFirefox(system, firefoxFolder, L"Profiles/p", firefoxFolder + L"Profiles\\p", "live");
            PutEntries(system, ChromeFolder(Vista().local), kChromeFiles, kChromeFolders, "live");
        });
        const std::wstring page = RunJob(wizard, L"Backup", run.browser, run.location);

        // Firefox's "chrome" and Chrome's "Extensions" are single-folder items; each must land
        // under the made location under its own name.
        const std::wstring folder = std::wstring(run.browser) == L"Firefox" ? L"chrome" : L"Extensions";
        EXPECT_EQ(wizard.system.Content(run.made + L"\\" + folder + L"\\top.dat"),
                  Content(folder + L"\\top.dat", "live"));
        // A file item is checked as well, so both kinds of copy go into the same made folder.
        const std::wstring file = std::wstring(run.browser) == L"Firefox" ? L"places.sqlite" : L"Bookmarks";
        EXPECT_EQ(wizard.system.Content(run.made + L"\\" + file), Content(file, "live"));
        EXPECT_TRUE(Finished(wizard, page));
    }
}

}  // namespace
