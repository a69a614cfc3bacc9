// The Safari backup and restore pages' jobs on the in-memory Windows.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// Entries inside the Safari folder only; "Preferences" from the folder above is added separately
// where needed.
std::set<std::wstring> SafariEntries() {
    std::set<std::wstring> names(kSafariFiles.begin(), kSafariFiles.end());
    names.insert(kSafariFolders.begin(), kSafariFolders.end());
    return names;
}

// What each restore box writes back, box by box.
const std::wstring kRestored[] = {L"Bookmarks.plist",   L"Cookies",       L"Downloads.plist",
                                  L"PubSub",            L"Form Values.plist", L"History.plist",
                                  L"LastSession.plist", L"Preferences",   L"TopSites.plist"};

// Box n shows its tick as image n + 2, so boxes 1 to 9 map to images 3 to 11.
const std::set<int> kAllTicks = {3, 4, 5, 6, 7, 8, 9, 10, 11};

// Safari in the local folder of each generation: candidate 2 on "6", 3 on the
// others. A "Preferences" inside the Safari folder is not the one saved.
TEST(SafariBackup, SavesTheSafariFolderAndPreferencesFromAboveItIntoANewLocation) {
    for (const Generation& generation : AllGenerations()) {
        SCOPED_TRACE(generation.name);
        const std::wstring apple = AppleFolder(generation.local);
        const std::wstring safari = apple + L"\\Safari";
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, generation);
            system.AddDrive(L'D');
            PutSafari(system, apple, "live");
            system.PutFile(safari + L"\\Preferences\\not these.plist", "decoy");
            system.PutFile(safari + L"\\WebpageIcons.db", "not an item");
        });
        // Snapshot of the whole Apple folder; the backup must only read from it.
        const std::string before = wizard.system.TreeListing(apple);
        RunJob(wizard, L"Backup", L"Safari", L"D:\\backups\\ann\\safari");

        const std::wstring out = L"D:\\backups\\ann\\safari";
        std::set<std::wstring> all = SafariEntries();
        all.insert(L"Preferences");
        // Exactly the Safari entries plus Preferences, so WebpageIcons.db is not copied.
        EXPECT_EQ(TopLevel(wizard.system, out), all);
        EXPECT_EQ(ListingOf(wizard.system, out, SafariEntries()), ListingOf(wizard.system, safari, SafariEntries()));
        // The saved Preferences must match the Apple folder's, not the decoy inside the Safari
        // folder.
        EXPECT_EQ(ListingOf(wizard.system, out, {L"Preferences"}), ListingOf(wizard.system, apple, {L"Preferences"}));
        EXPECT_EQ(wizard.system.TreeListing(apple), before);
        // TForm10 is the Safari backup page.
        EXPECT_EQ(VisibleTicks(wizard, L"TForm10"), kAllTicks);
        EXPECT_TRUE(Finished(wizard, L"TForm10"));
    }
}

// Both pages of both browsers search AppData, then the generation's usual
// folder, then the other; the first holding the settings file wins, and every
// item comes from there.
TEST(OperaAndSafariPages, SearchAppDataThenTheGenerationsFoldersInOrder) {
    // Each case lists where a copy is installed and which copy must be used. Vista with local and
    // roaming picks local; Xp with the same pair picks roaming; the OtherGeneration case expects
    // local although an AppData copy is also present.
    const struct {
        const Generation& generation;
        std::vector<std::wstring> installed;
        std::wstring winner;
    } cases[] = {
        {Vista(), {L"appdata", L"local", L"roaming"}, L"appdata"},
        {Vista(), {L"local", L"roaming"}, L"local"},
        {Xp(), {L"local", L"roaming"}, L"roaming"},
        {Xp(), {L"local"}, L"local"},
        {OtherGeneration(), {L"appdata", L"local"}, L"local"},
    };
    // file is looked for in D:\out after a backup, or under the winning folder after a restore.
    const struct {
        const wchar_t* operation;
        const wchar_t* browser;
        std::wstring file;  // in the backup location, or restored into the winner
    } pages[] = {{L"Backup", L"Opera", L"wand.dat"},
                 {L"Restore", L"Opera", L"mail\\top.dat"},
                 {L"Backup", L"Safari", L"Preferences\\top.dat"},
                 {L"Restore", L"Safari", L"History.plist"}};
    for (const auto& page : pages) {
        for (const auto& run : cases) {
            SCOPED_TRACE(std::wstring(page.operation) + L" " + page.browser + L" " +
                         platform::FromUtf8(run.generation.name) + L" wins " + run.winner);
            const bool opera = std::wstring(page.browser) == L"Opera";
            // Maps a place name to the browser's parent folder: "appdata" to the redirected
            // D:\Redirected, "local" and "roaming" to the generation's folders, then through
            // OperaFolder or AppleFolder.
            const auto parent = [&](const std::wstring& where) {
                const std::wstring piece = where == L"appdata" ? std::wstring(L"D:\\Redirected")
                                           : where == L"local" ? run.generation.local
                                                               : run.generation.roaming;
                return opera ? OperaFolder(piece) : AppleFolder(piece);
            };
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, run.generation);
                system.AddDrive(L'D');
                system.MakeFolder(L"D:\\Redirected");
                system.SetAppDataFolder(L"D:\\Redirected");
                // Each copy's content is named after its place, so the bytes read back reveal
                // which copy the page used.
                for (const auto& where : run.installed) {
                    if (opera)
                        PutOpera(system, parent(where), platform::ToUtf8(where));
                    else
                        PutSafari(system, parent(where), platform::ToUtf8(where));
                }
                // One backup location serves both restore pages: Opera's reads mail\top.dat,
                // Safari's History.plist.
                PutEntries(system, L"D:\\backup", kSafariFiles, {L"mail"}, "backup");
            });
            const bool backup = std::wstring(page.operation) == L"Backup";
            // Backups write into the fresh D:\out; restores read D:\backup.
            RunJob(wizard, page.operation, page.browser, backup ? L"D:\\out" : L"D:\\backup");

            if (backup) {
                EXPECT_EQ(wizard.system.Content(L"D:\\out\\" + page.file),
                          Content(page.file, platform::ToUtf8(run.winner)));
            } else {
                // Opera's items go straight into the Opera folder; Safari's file goes into the
                // Safari folder below the Apple folder.
                const std::wstring folder = parent(run.winner) + (opera ? L"" : L"\\Safari");
                EXPECT_EQ(wizard.system.Content(folder + L"\\" + page.file), Content(page.file, "backup"));
            }
        }
    }
}

// Folder items without their folder are unticked, file items show their
// ticks without their files; with no box ticked the job only finishes.
TEST(SafariBackup, MissingFoldersUntickTheirBoxes) {
    const std::wstring safari = AppleFolder(Vista().roaming) + L"\\Safari";
    for (const bool noneTicked : {false, true}) {
        SCOPED_TRACE(noneTicked ? "no box ticked" : "every box ticked");
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, safari, {L"Bookmarks.plist"}, {}, "live");
        });
        wizard.Choose(L"Backup", L"Safari");
        // "Deselect" clears every box, so the run copies nothing and must still finish.
        if (noneTicked) wizard.Click(L"TForm10", L"Deselect");
        RunAgain(wizard, L"TForm10", L"D:\\out");

        // No message box appears in either case, even though items are missing.
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_EQ(TopLevel(wizard.system, L"D:\\out"),
                  noneTicked ? std::set<std::wstring>{} : std::set<std::wstring>{L"Bookmarks.plist"});
        // Only folder items lose their ticks, here boxes 2, 4 and 8; the visible images are those
        // boxes plus two.
        EXPECT_EQ(TickedBoxes(wizard, L"TForm10"), (noneTicked ? std::set<int>{} : std::set<int>{1, 3, 5, 6, 7, 9}));
        EXPECT_EQ(VisibleTicks(wizard, L"TForm10"), (noneTicked ? std::set<int>{} : std::set<int>{3, 5, 7, 8, 9, 11}));
        EXPECT_TRUE(Finished(wizard, L"TForm10"));
    }
}

// Each box replaces its file or merges its folder ("Preferences" into the
// "Apple Computer" folder); the rest stays and the backup location is only read.
TEST(SafariRestore, EachItemWritesBackItsOwnEntry) {
    const std::wstring apple = AppleFolder(Vista().local);
    const std::wstring safari = apple + L"\\Safari";
    // Boxes count from 1 and index kRestored from 0.
    for (int box = 1; box <= static_cast<int>(std::size(kRestored)); ++box) {
        SCOPED_TRACE(box);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutSafari(system, apple, "live");
            // own.dat in every live folder shows whether a restore merges into a folder or
            // replaces it.
            for (const auto& folder : kSafariFolders) system.PutFile(safari + L"\\" + folder + L"\\own.dat", "own");
            system.PutFile(apple + L"\\Preferences\\own.dat", "own");
            std::vector<std::wstring> folders = kSafariFolders;
            folders.push_back(L"Preferences");
            // The backup holds every file and folder plus "Preferences", so each box has something
            // to restore.
            PutEntries(system, L"D:\\backup", kSafariFiles, folders, "backup");
        });
        const std::string backupBefore = wizard.system.TreeListing(L"D:\\backup");
        wizard.Choose(L"Restore", L"Safari");
        const std::wstring entry = kRestored[box - 1];
        std::set<std::wstring> others = SafariEntries();
        others.erase(entry);
        const std::string othersBefore = ListingOf(wizard.system, safari, others);
        const std::string preferencesBefore = ListingOf(wizard.system, apple, {L"Preferences"});
        TickOnly(wizard, L"TForm11", {box});
        RunAgain(wizard, L"TForm11", L"D:\\backup");

        // Preferences belongs in the Apple folder; every other entry belongs in the Safari folder.
        const std::wstring target = (entry == L"Preferences" ? apple : safari) + L"\\" + entry;
        if (wizard.system.IsFolder(L"D:\\backup\\" + entry)) {
            EXPECT_EQ(wizard.system.Content(target + L"\\inner\\deep.dat"), Content(entry + L"\\inner\\deep.dat", "backup"));
            EXPECT_EQ(wizard.system.Content(target + L"\\own.dat"), "own");
        } else {
            EXPECT_EQ(wizard.system.Content(target), Content(entry, "backup"));
        }
        // Entries of other boxes must keep their live content.
        EXPECT_EQ(ListingOf(wizard.system, safari, others), othersBefore);
        // When box 8 restores Preferences, the Apple folder's copy is meant to change, so it is
        // not compared.
        if (entry != L"Preferences") {
            EXPECT_EQ(ListingOf(wizard.system, apple, {L"Preferences"}), preferencesBefore);
        }
        // Restoring must never create a Preferences folder inside the Safari folder.
        EXPECT_FALSE(wizard.system.Exists(safari + L"\\Preferences"));
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\backup"), backupBefore);
        // Only the single ticked box shows its tick image.
        EXPECT_EQ(VisibleTicks(wizard, L"TForm11"), std::set<int>{box + 2});
    }
}

}  // namespace
