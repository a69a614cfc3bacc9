// Firefox and Chrome as they are run today: the profile Firefox uses when
// "profiles.ini" lists more than one, the files today's versions write, and
// databases that arrive with their journals and without stale ones. Older
// profiles and backups go on as before.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// Each folder below ends with a separator, because file and folder names are appended to it
// directly, as in kFirefox + L"profiles.ini".
const std::wstring kFirefox = FirefoxFolder(Vista().roaming);
const std::wstring kUsed = kFirefox + L"Profiles\\used.default-release";
const std::wstring kOld = kFirefox + L"Profiles\\old.default";
const std::wstring kChrome = ChromeFolder(Vista().local);

// Any operation other than exactly "Backup" counts as a restore.
bool IsBackup(const wchar_t* operation) { return std::wstring(operation) == L"Backup"; }

// Both profiles of a Firefox of today hold their entries and a "prefs.js",
// each with its own mark; the backup holds a "prefs.js" of its own.
void PutTwoProfiles(fake::FakeSystem& system, const std::string& profilesIni, const std::string& installsIni) {
    // The scene is shared by every case of the profile test; only the two ini texts differ between
    // cases.
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    system.PutFile(kFirefox + L"profiles.ini", profilesIni);
    // An empty text writes no "installs.ini", so the choice then rests on "profiles.ini" alone.
    if (!installsIni.empty()) system.PutFile(kFirefox + L"installs.ini", installsIni);
    PutEntries(system, kUsed, kTodayFirefoxFiles, kTodayFirefoxFolders, "used");
    // The "used" and "old" marks in each profile's "prefs.js" let a backup show which profile it
    // read.
    PutEntries(system, kUsed, {L"prefs.js"}, {}, "used");
    PutEntries(system, kOld, kFirefoxFiles, kFirefoxFolders, "old");
    // The "backup" mark lets a restore show which profile it wrote into.
    PutEntries(system, L"D:\\backup", {L"prefs.js"}, {}, "backup");
}

TEST(TodaysFirefox, BothPagesWorkOnTheProfileInUse) {
    // Profile1 comes first here and neither section says Default=1, so in "installs.ini only" the
    // choice can come only from "installs.ini".
    const std::string twoProfiles =
        "[Profile1]\nName=default-release\nPath=Profiles/used.default-release\n"
        "[Profile0]\nName=default\nPath=Profiles/old.default\n";
    const struct {
        const char* scene;
        std::string profilesIni;
        std::string installsIni;  // empty: there is none
        // An empty chosen path means the job must refuse with "Profile Folder Not Found.".
        std::wstring chosen;      // empty: the profile named is not there
    } cases[] = {
        {"the install section first", TodaysProfilesIni(), "", kUsed},
        {"the profile marked Default=1",
         "[Profile0]\nPath=Profiles/old.default\n[Profile1]\nPath=Profiles/used.default-release\nDefault=1\n", "",
         kUsed},
        {"only Profile0", "[General]\nStartWithLastProfile=1\n[Profile0]\nPath=Profiles/old.default\n", "", kOld},
        {"installs.ini only", twoProfiles, "[308046B0AF4A39CB]\nDefault=Profiles/used.default-release\nLocked=1\n",
         kUsed},
        {"an install naming a missing profile", "[InstallAAAA]\nDefault=Profiles/gone.default\n" + twoProfiles, "",
         L""},
    };
    // Each case runs once as a backup and once as a restore, each time on a fresh wizard and
    // scene.
    for (const auto& run : cases) {
        for (const wchar_t* operation : {L"Backup", L"Restore"}) {
            SCOPED_TRACE(std::string(run.scene) + " on " + platform::ToUtf8(operation));
            support::Wizard wizard(
                [&](fake::FakeSystem& system) { PutTwoProfiles(system, run.profilesIni, run.installsIni); });
            // The listings taken before the job show afterwards which folders the job left
            // untouched.
            const std::string firefoxBefore = wizard.system.TreeListing(kFirefox);
            const std::string usedBefore = wizard.system.TreeListing(kUsed);
            const std::string oldBefore = wizard.system.TreeListing(kOld);
            const bool backup = IsBackup(operation);
            // A backup writes into D:\out, which does not exist yet; a restore reads the
            // "prefs.js" put into D:\backup.
            const std::wstring page = RunJob(wizard, operation, L"Firefox", backup ? L"D:\\out" : L"D:\\backup");

            // A refusal shows one message, writes nothing into the Firefox folder, never creates
            // D:\out and leaves the page unfinished.
            if (run.chosen.empty()) {
                EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Profile Folder Not Found."});
                EXPECT_EQ(wizard.system.TreeListing(kFirefox), firefoxBefore);
                EXPECT_FALSE(wizard.system.Exists(L"D:\\out"));
                EXPECT_FALSE(Finished(wizard, page));
                continue;
            }
            EXPECT_TRUE(Finished(wizard, page));
            const bool used = run.chosen == kUsed;
            if (backup) {
                // The copied "prefs.js" carries the chosen profile's mark, and the unchanged
                // Firefox listing shows the backup only reads.
                EXPECT_EQ(wizard.system.Content(L"D:\\out\\prefs.js"), Content(L"prefs.js", used ? "used" : "old"));
                EXPECT_EQ(wizard.system.TreeListing(kFirefox), firefoxBefore);
            } else {
                // The restored "prefs.js" lands in the chosen profile, and the other profile keeps
                // its listing from before the job.
                EXPECT_EQ(wizard.system.Content(run.chosen + L"\\prefs.js"), Content(L"prefs.js", "backup"));
                EXPECT_EQ(wizard.system.TreeListing(used ? kOld : kUsed), used ? oldBefore : usedBefore);
            }
        }
    }
}

// A today's browser: Firefox with its two profiles and Chrome; with
// liveToday its profiles hold today's entries, else the backup location does.
void PutTodaysBrowsers(fake::FakeSystem& system, bool liveToday) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    system.PutFile(kFirefox + L"profiles.ini", TodaysProfilesIni());
    // Both profile folders exist in either variant, so a restore always has its target profile in
    // place.
    system.MakeFolder(kUsed);
    system.MakeFolder(kOld);
    system.PutFile(kChrome + L"Bookmarks", "{}");
    // With liveToday false, today's entries sit in D:\firefox and D:\chrome, which the restore
    // half reads as backup locations.
    const std::wstring firefox = liveToday ? kUsed : L"D:\\firefox";
    const std::wstring chrome = liveToday ? kChrome : L"D:\\chrome";
    PutEntries(system, firefox, kTodayFirefoxFiles, kTodayFirefoxFolders, liveToday ? "live" : "backup");
    PutEntries(system, chrome, kTodayChromeFiles, kTodayChromeFolders, liveToday ? "live" : "backup");
}

// Each item takes what today's browser writes for it, into a flat location
// (Chrome's cookies in their "Network" folder) and back into the profile.
TEST(TodaysFiles, EachItemSavesAndRestoresWhatTodaysBrowserWritesForIt) {
    const struct {
        const wchar_t* browser;
        // The box is the item's check box; its tick image is numbered two higher, so Firefox box 9
        // shows Image11.
        int box;
        std::set<std::wstring> entries;
    } items[] = {
        {L"Firefox", 1, {L"favicons.sqlite", L"bookmarkbackups"}},
        {L"Firefox", 4, {L"extensions.json", L"addons.json", L"extension-preferences.json", L"extension-settings.json"}},
        {L"Firefox", 6, {L"handlers.json"}},
        {L"Firefox", 8, {L"autofill-profiles.json"}},
        {L"Firefox", 9, {L"logins.json", L"logins-backup.json", L"key4.db"}},
        {L"Firefox", 10, {L"permissions.sqlite"}},
        {L"Firefox", 11, {L"search.json.mozlz4"}},
        {L"Firefox", 12, {L"sessionstore.jsonlz4", L"sessionstore-backups"}},
        {L"Firefox", 14, {L"xulstore.json"}},
        {L"Chrome", 3, {L"Network"}},
        {L"Chrome", 4, {L"Sessions"}},
        {L"Chrome", 8, {L"Favicons"}},
        {L"Chrome", 13, {L"Top Sites"}},
    };
    // Each item is checked twice, a backup from live profiles and a restore from a filled
    // location, each in its own wizard.
    for (const auto& item : items) {
        SCOPED_TRACE(platform::ToUtf8(item.browser) + " " + std::to_string(item.box));
        const bool firefox = std::wstring(item.browser) == L"Firefox";
        const std::wstring profile = firefox ? kUsed : kChrome;
        {
            support::Wizard wizard([](fake::FakeSystem& system) { PutTodaysBrowsers(system, true); });
            wizard.Choose(L"Backup", item.browser);
            const std::wstring page = wizard.app.ActiveForm()->ClassName();
            // Only this item's box is ticked, so any other entry in D:\out would fail the check on
            // the next lines.
            TickOnly(wizard, page, {item.box});
            RunAgain(wizard, page, L"D:\\out");

            EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\out"), item.entries);
            // The backup is flat: the item's entries lie directly in D:\out with the same listing
            // as in the profile.
            EXPECT_EQ(BackupListing(wizard.system, L"D:\\out"), ListingOf(wizard.system, profile, item.entries));
            EXPECT_EQ(VisibleTicks(wizard, page), std::set<int>{item.box + 2});
        }
        {
            support::Wizard wizard([](fake::FakeSystem& system) { PutTodaysBrowsers(system, false); });
            const std::wstring location = firefox ? L"D:\\firefox" : L"D:\\chrome";
            wizard.Choose(L"Restore", item.browser);
            const std::wstring page = wizard.app.ActiveForm()->ClassName();
            TickOnly(wizard, page, {item.box});
            RunAgain(wizard, page, location);

            // After the restore the profile's listing of the item's entries equals the location's;
            // the check below stops two empty listings from passing.
            EXPECT_EQ(ListingOf(wizard.system, profile, item.entries), ListingOf(wizard.system, location, item.entries));
            EXPECT_FALSE(ListingOf(wizard.system, profile, item.entries).empty());
            EXPECT_EQ(VisibleTicks(wizard, page), std::set<int>{item.box + 2});
        }
    }
}

// A database's journals go with it into the backup and back. On the way back
// a stale journal or index beside a database that is written goes; the
// journals beside a database that is not written stay.
TEST(TodaysFiles, DatabasesTravelWithTheirJournalsAndLandWithoutStaleOnes) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        PutTodaysBrowsers(system, true);
        // Each database is put in place with its journals: places with "-wal" and "-shm", cookies
        // with "-journal".
        PutEntries(system, kUsed,
                   {L"places.sqlite", L"places.sqlite-wal", L"places.sqlite-shm", L"cookies.sqlite",
                    L"cookies.sqlite-journal"},
                   {}, "live");
    });
    const std::wstring backup = RunJob(wizard, L"Backup", L"Firefox", L"D:\\out");
    ASSERT_TRUE(Finished(wizard, backup));
    // The "-wal" and "-journal" files go into the backup with their databases, but
    // "places.sqlite-shm" does not.
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\places.sqlite-wal"), Content(L"places.sqlite-wal", "live"));
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\cookies.sqlite-journal"), Content(L"cookies.sqlite-journal", "live"));
    EXPECT_FALSE(wizard.system.Exists(L"D:\\out\\places.sqlite-shm"));

    // Firefox ran on: its journals now belong to newer databases.
    PutEntries(wizard.system, kUsed,
               {L"places.sqlite-wal", L"places.sqlite-shm", L"key4.db-journal", L"cookies.sqlite-wal"}, {}, "stale");
    wizard.Click(backup, L"< Back");
    wizard.Choose(L"Restore", L"Firefox");
    // Box 1 writes the places database and box 9 writes "key4.db"; the cookies database is not
    // written at all.
    TickOnly(wizard, L"TForm5", {1, 9});
    RunAgain(wizard, L"TForm5", L"D:\\out");

    // The saved "-wal" replaces the stale one, and the stale "-shm" and "key4.db-journal" are
    // removed.
    EXPECT_EQ(wizard.system.Content(kUsed + L"\\places.sqlite-wal"), Content(L"places.sqlite-wal", "live"));
    EXPECT_FALSE(wizard.system.Exists(kUsed + L"\\places.sqlite-shm"));
    EXPECT_FALSE(wizard.system.Exists(kUsed + L"\\key4.db-journal"));
    // The cookies database was not written, so its stale "-wal" stays.
    EXPECT_EQ(wizard.system.Content(kUsed + L"\\cookies.sqlite-wal"), Content(L"cookies.sqlite-wal", "stale"));
    // Boxes 1 and 9 show ticks 3 and 11, each box plus two.
    EXPECT_EQ(VisibleTicks(wizard, L"TForm5"), (std::set<int>{3, 11}));
}

// A backup of an older browser writes its own entries into today's profile
// and leaves today's entries as they are; Chrome gets no "Network" folder.
TEST(TodaysFiles, AnOldBackupRestoresAsBefore) {
    // These are today's Chrome entries, which the older Chrome backup must leave as they are.
    const std::set<std::wstring> chromeToday = {L"Favicons", L"Top Sites", L"Sessions"};
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        system.PutFile(kFirefox + L"profiles.ini", TodaysProfilesIni());
        PutEntries(system, kUsed, kTodayFirefoxFiles, kTodayFirefoxFolders, "live");
        PutEntries(system, kChrome, {L"Bookmarks", L"Favicons", L"Top Sites"}, {L"Sessions"}, "live");
        // Both backups hold only the older entry sets, so nothing in them names today's files.
        PutEntries(system, L"D:\\firefox", kFirefoxFiles, kFirefoxFolders, "old backup");
        PutEntries(system, L"D:\\chrome", kChromeFiles, kChromeFolders, "old backup");
    });
    // Today's Firefox entries, files and folders together, whose listing must stay as it is after
    // the restore.
    std::set<std::wstring> firefoxToday(kTodayFirefoxFiles.begin(), kTodayFirefoxFiles.end());
    firefoxToday.insert(kTodayFirefoxFolders.begin(), kTodayFirefoxFolders.end());
    const std::string firefoxTodayBefore = ListingOf(wizard.system, kUsed, firefoxToday);
    const std::string chromeTodayBefore = ListingOf(wizard.system, kChrome, chromeToday);

    const std::wstring page = RunJob(wizard, L"Restore", L"Firefox", L"D:\\firefox");
    wizard.Click(page, L"< Back");
    wizard.Choose(L"Restore", L"Chrome");
    // Every box on the Chrome restore page is ticked, so each item of the old backup is restored.
    wizard.Click(L"TForm9", L"Select All");
    RunAgain(wizard, L"TForm9", L"D:\\chrome");

    EXPECT_TRUE(Finished(wizard, page));
    EXPECT_TRUE(Finished(wizard, L"TForm9"));
    // Every top-level entry of the old backup now has the same listing in the profile as in the
    // backup.
    EXPECT_EQ(ListingOf(wizard.system, kUsed, TopLevel(wizard.system, L"D:\\firefox")),
              wizard.system.TreeListing(L"D:\\firefox"));
    EXPECT_EQ(ListingOf(wizard.system, kUsed, firefoxToday), firefoxTodayBefore);
    EXPECT_EQ(ListingOf(wizard.system, kChrome, TopLevel(wizard.system, L"D:\\chrome")),
              wizard.system.TreeListing(L"D:\\chrome"));
    EXPECT_EQ(ListingOf(wizard.system, kChrome, chromeToday), chromeTodayBefore);
    // The old Chrome backup has no "Network" folder, so the restore must not create one.
    EXPECT_FALSE(wizard.system.Exists(kChrome + L"Network"));
}

}  // namespace
