// Which Firefox profile the Firefox pages work on: the candidate folders in
// each page's order, and the first profile's "Path" value in its forms.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// The AppData folder the system reports is moved onto drive D, away from the generation's local
// and roaming folders, so an "appdata" candidate is a place of its own and its copy can be told
// apart from the other two.
const std::wstring kRedirectedAppData = L"D:\\Redirected";

// Maps a row's candidate tag to a folder: "appdata" gives the redirected folder, "local" gives
// generation.local, and any other tag gives generation.roaming. For example, "roaming" on Vista()
// gives Vista().roaming.
std::wstring Piece(const Generation& generation, const std::wstring& where) {
    if (where == L"appdata") return kRedirectedAppData;
    return where == L"local" ? generation.local : generation.roaming;
}

// Each row installs one Firefox under every listed candidate, each marked with its tag, and names
// the candidate the page must pick. The rows bear out the orders per page. Backup on Vista and Xp
// takes appdata, then local, then roaming. Restore on Xp takes roaming over local. On
// OtherGeneration the appdata copy never wins on either page.
TEST(FirefoxProfile, EachPageSearchesItsCandidatesInItsOwnOrder) {
    const struct {
        const wchar_t* operation;
        const Generation& generation;
        std::vector<std::wstring> installed;
        std::wstring winner;
    } cases[] = {
        {L"Backup", Vista(), {L"appdata", L"local", L"roaming"}, L"appdata"},
        {L"Backup", Vista(), {L"local", L"roaming"}, L"local"},
        {L"Backup", Vista(), {L"roaming"}, L"roaming"},
        {L"Backup", Xp(), {L"appdata", L"local", L"roaming"}, L"appdata"},
        {L"Backup", Xp(), {L"local", L"roaming"}, L"local"},
        {L"Backup", OtherGeneration(), {L"appdata", L"roaming"}, L"roaming"},
        {L"Backup", OtherGeneration(), {L"local", L"roaming"}, L"local"},
        {L"Restore", Vista(), {L"appdata", L"local", L"roaming"}, L"appdata"},
        {L"Restore", Vista(), {L"local", L"roaming"}, L"local"},
        {L"Restore", Xp(), {L"local", L"roaming"}, L"roaming"},
        {L"Restore", OtherGeneration(), {L"appdata", L"local", L"roaming"}, L"roaming"},
        {L"Restore", OtherGeneration(), {L"appdata", L"local"}, L"local"},
    };
    for (const auto& run : cases) {
        // The trace names the operation, the generation and the expected winner, so a failing row
        // can be told from the others.
        SCOPED_TRACE(std::wstring(run.operation) + L" on " + platform::FromUtf8(run.generation.name) + L", wins " +
                     run.winner);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, run.generation);
            system.AddDrive(L'D');
            system.MakeFolder(kRedirectedAppData);
            // The drive and the folder are made first, and only then is the folder set as AppData,
            // so the reported AppData folder exists when the pages look in it.
            system.SetAppDataFolder(kRedirectedAppData);
            for (const auto& where : run.installed) {
                // The profiles.ini value uses a forward slash ("Profiles/p.default") while the
                // folder is given with backslashes. Every candidate therefore holds the same
                // relative profile, and only the mark tells which one was used.
                const std::wstring firefox = FirefoxFolder(Piece(run.generation, where));
                PutFirefox(system, firefox, L"Profiles/p.default", firefox + L"Profiles\\p.default",
                           platform::ToUtf8(where));
            }
            // The backup holds only prefs.js, marked "backup". It is read only by restore rows.
            PutEntries(system, L"D:\\backup", {L"prefs.js"}, {}, "backup");
        });
        const bool backup = std::wstring(run.operation) == L"Backup";
        // Backup writes into D:\out, and restore reads from D:\backup.
        RunJob(wizard, run.operation, L"Firefox", backup ? L"D:\\out" : L"D:\\backup");

        // Every installed copy keeps its own mark except one. On restore, the winner's prefs.js
        // now carries "backup". For example, with Restore on Xp and {local, roaming}, roaming's
        // prefs.js reads "backup" and local's still reads "local".
        for (const auto& where : run.installed) {
            const std::wstring prefs = FirefoxFolder(Piece(run.generation, where)) + L"Profiles\\p.default\\prefs.js";
            const bool restoredHere = !backup && where == run.winner;
            const std::string mark = restoredHere ? "backup" : platform::ToUtf8(where);
            EXPECT_EQ(wizard.system.Content(prefs), Content(L"prefs.js", mark))
                << platform::ToUtf8(where);
        }
        // The saved prefs.js carries the winner's tag, which shows which profile the backup read.
        if (backup) {
            EXPECT_EQ(wizard.system.Content(L"D:\\out\\prefs.js"), Content(L"prefs.js", platform::ToUtf8(run.winner)));
        }
    }
}

// An empty value (no "Profile0") names the Firefox folder itself; a drive or
// network path is the profile folder, not a folder below Firefox's.
TEST(FirefoxProfile, BothPagesUseTheFolderThePathValueNames) {
    // FirefoxFolder ends with "\": the rows append "Profiles\..." to it directly, and the
    // empty-value row expects this folder itself.
    const std::wstring firefox = FirefoxFolder(Vista().roaming);
    const struct {
        std::wstring value;
        std::wstring profile;
    } cases[] = {
        {L"", firefox},
        {L"Profiles/Zo\u00eb \u65e5\u672c.default", firefox + L"Profiles\\Zo\u00eb \u65e5\u672c.default"},
        {L"D:\\ff\\main", L"D:\\ff\\main"},
        {L"D:/ff/main", L"D:\\ff\\main"},
        {L"\\\\server\\share\\ff", L"\\\\server\\share\\ff"},
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(platform::ToUtf8(path.value));
        // Each value is run through both pages, because both must resolve the same profile folder
        // from it.
        for (const wchar_t* operation : {L"Backup", L"Restore"}) {
            SCOPED_TRACE(operation);
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, Vista());
                system.AddDrive(L'D');
                PutFirefox(system, firefox, path.value, path.profile, "live");
                PutEntries(system, L"D:\\backup", {L"prefs.js"}, {L"chrome"}, "backup");
            });
            const bool backup = std::wstring(operation) == L"Backup";
            const std::wstring page = RunJob(wizard, operation, L"Firefox", backup ? L"D:\\out" : L"D:\\backup");

            EXPECT_TRUE(Finished(wizard, page));
            // Only the empty-value row's profile (the Firefox folder) already ends with "\". The
            // others get one added, so profile + "prefs.js" is a valid path in every row.
            const std::wstring profile = path.profile.back() == L'\\' ? path.profile : path.profile + L"\\";
            if (backup) {
                EXPECT_EQ(wizard.system.Content(L"D:\\out\\prefs.js"), Content(L"prefs.js", "live"));
                EXPECT_EQ(wizard.system.Content(L"D:\\out\\chrome\\top.dat"), Content(L"chrome\\top.dat", "live"));
            } else {
                EXPECT_EQ(wizard.system.Content(profile + L"prefs.js"), Content(L"prefs.js", "backup"));
                EXPECT_EQ(wizard.system.Content(profile + L"chrome\\top.dat"), Content(L"chrome\\top.dat", "backup"));
            }
        }
    }
}

TEST(FirefoxProfile, AProfileFolderThatIsNotThereIsReportedAndNothingIsWritten) {
    for (const wchar_t* operation : {L"Backup", L"Restore"}) {
        SCOPED_TRACE(operation);
        support::Wizard wizard([](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutProfilesIni(system, FirefoxFolder(Vista().roaming), L"Profiles/gone.default");
            PutEntries(system, L"D:\\backup", {L"prefs.js"}, {L"extensions"}, "backup");
        });
        // The snapshot covers both drives, so the later check also catches a created D:\out or any
        // partial write.
        const std::string before = wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\");
        const std::wstring location = std::wstring(operation) == L"Backup" ? L"D:\\out" : L"D:\\backup";
        const std::wstring page = RunJob(wizard, operation, L"Firefox", location);

        // Exactly one message is expected, so any second message makes the row fail.
        EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Profile Folder Not Found."});
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\"), before);
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// The profile is read where it lies and never renamed, so a folder
// "Profiles\lol" left from elsewhere is neither saved nor touched.
TEST(FirefoxProfile, BackupReadsTheLiveProfileAndRenamesNothing) {
    const std::wstring firefox = FirefoxFolder(Vista().roaming);
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutFirefox(system, firefox, L"Profiles/x1y2.default", firefox + L"Profiles\\x1y2.default", "live");
        // A stale "Profiles\lol" holding every Firefox entry marked "stale" sits beside the
        // profile that profiles.ini names.
        PutEntries(system, firefox + L"Profiles\\lol", kFirefoxFiles, kFirefoxFolders, "stale");
    });
    const std::string before = wizard.system.TreeListing(firefox);
    RunJob(wizard, L"Backup", L"Firefox", L"D:\\out");

    EXPECT_EQ(wizard.system.Content(L"D:\\out\\places.sqlite"), Content(L"places.sqlite", "live"));
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\extensions\\top.dat"), Content(L"extensions\\top.dat", "live"));
    // The whole Firefox folder must list the same after the backup. Nothing under it may be
    // renamed, moved or written, and that includes "lol".
    EXPECT_EQ(wizard.system.TreeListing(firefox), before);
}

}  // namespace
