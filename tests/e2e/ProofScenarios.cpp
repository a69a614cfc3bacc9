// A backup proves itself and a restore can be undone, through the real
// program: a Firefox backup with one byte changed is refused before anything
// changes; a Chrome restore over a changed profile saves it first, and a
// restore from that folder gives the changed profile back byte for byte.
#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

// Work folder for the backups. Scratch takes it away with the browser folder at the end of each
// scenario.
const std::wstring kWork = L"C:\\tallowbox-e2e-proof";

const std::set<std::wstring> kFirefoxFiles = {L"places.sqlite", L"favicons.sqlite", L"cookies.sqlite",
                                              L"prefs.js", L"logins.json", L"key4.db"};
const std::set<std::wstring> kFirefoxFolders = {L"bookmarkbackups", L"extensions"};
const std::set<std::wstring> kChromeFiles = {L"Bookmarks", L"History", L"Preferences", L"Web Data", L"Top Sites"};
const std::set<std::wstring> kChromeFolders = {L"Extensions", L"Sessions"};

}  // namespace

// Backs up a seeded profile, changes the profile, and damages one byte of the backup. The restore
// must then be refused by the manifest check and leave the profile untouched.
E2E_SCENARIO(damaged_firefox_backup_refused) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring firefox = layout.places.roaming + L"\\Mozilla\\Firefox";
    const std::wstring profile = firefox + L"\\Profiles\\e2e3.default";
    const std::wstring backup = kWork + L"\\backups\\firefox";
    Scratch scratch({firefox, kWork});
    WriteFileBytes(firefox + L"\\profiles.ini",
                   "[General]\r\nStartWithLastProfile=1\r\n\r\n[Profile0]\r\nName=default\r\nIsRelative=1\r\n"
                   "Path=Profiles/e2e3.default\r\n");
    SeedEntries(profile, kFirefoxFiles, kFirefoxFolders, "saved");

    Program program(exePath);
    RunToFinish(program, kFirefoxBackup, backup);
    Expect(ReadTree(backup).count(L"Tallowbox Firefox backup.sha256") == 1, "the backup's manifest");

    // The profile is reseeded with other content, so any restore that slipped through would show
    // in the comparison below.
    SeedEntries(profile, kFirefoxFiles, kFirefoxFolders, "changed since");
    std::string places = ReadTree(backup).at(L"places.sqlite");
    // XOR with 0x20 always changes the middle byte. For a 10-byte file, byte 5 flips, and 'a'
    // (0x61) becomes 'A' (0x41).
    places[places.size() / 2] ^= 0x20;
    WriteFileBytes(backup + L"\\places.sqlite", places);
    const Tree before = ReadTree(profile);
    // The refusal names how many files fail the check, the manifest file, and each damaged file.
    ExpectRefused(program, kFirefoxRestore, backup,
                  L"Nothing was restored: 1 file of this backup no longer matches its manifest "
                  L"\"Tallowbox Firefox backup.sha256\":\n\nplaces.sqlite (damaged)");
    ExpectSameTree(ReadTree(profile), before, "Firefox profile after the refusal");
    // The arguments are swapped relative to the line above, so this call compares in the other
    // direction, with a message about entries added.
    ExpectSameTree(before, ReadTree(profile), "nothing added to the Firefox profile");
}

E2E_SCENARIO(chrome_restore_undone) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring chrome = layout.places.local + L"\\Google";
    const std::wstring profile = chrome + L"\\Chrome\\User Data\\Default";
    const std::wstring backup = kWork + L"\\backups\\chrome";
    // Names joins the item files and folders. Only keeps just those entries, so anything else in
    // the profile is left out of the comparisons.
    const std::set<std::wstring> names = Names(kChromeFiles, kChromeFolders);
    Scratch scratch({chrome, kWork});
    SeedEntries(profile, kChromeFiles, kChromeFolders, "saved");
    const Tree saved = Only(ReadTree(profile), names);

    Program program(exePath);
    RunToFinish(program, kChromeBackup, backup);
    SeedEntries(profile, kChromeFiles, kChromeFolders, "changed since");
    const Tree changed = Only(ReadTree(profile), names);

    HWND page = PreparePage(program, kChromeRestore, backup);
    // The page is prepared and clicked by hand because it is read again afterwards. The "Finish"
    // check right after has no wait, so it depends on Click returning once the restore has run.
    Click(FindControl(page, L"Button", L"Next >"));
    Expect(Visible(FindControl(page, L"Button", L"Finish")), "\"Finish\" after the restore");
    ExpectSameTree(Only(ReadTree(profile), names), saved, "restored Chrome profile");
    std::wstring undo;
    // The undo folder is the visible edit whose text differs from the backup location. If several
    // edits differ, the last one wins.
    for (HWND edit : VisibleEdits(page))
        if (Text(edit) != backup) undo = Text(edit);
    Expect(undo.find(L"\\Tallowbox\\Before restore\\Chrome Default ") != std::wstring::npos,
           "the undo folder shown: " + Narrow(undo));
    Expect(Visible(FindControl(page, L"Button", L"Open folder")), "a button that opens it");
    ExpectSameTree(Only(ReadTree(undo), names), changed, "the profile as it was, saved before the restore");
    // "< Back" leaves the finished page so the next RunToFinish can start a new restore, this time
    // from the undo folder.
    Click(FindControl(page, L"Button", L"< Back"));

    RunToFinish(program, kChromeRestore, undo);
    // Restoring from the undo folder must give back the changed profile, checked in both
    // directions, as above.
    ExpectSameTree(Only(ReadTree(profile), names), changed, "Chrome profile after the undo");
    ExpectSameTree(changed, Only(ReadTree(profile), names), "nothing else in the Chrome profile after the undo");
}
