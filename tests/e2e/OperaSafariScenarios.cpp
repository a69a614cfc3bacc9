// Opera and Safari backups and restores through the real program on both
// profile layouts, each with one item kept beside its folder ("mail" beside
// Opera's "profile", "Preferences" beside "Safari"); a running browser stops
// the restore; the Opera path page shows the seeded Opera folder, and without
// Opera says so once and stays usable.
#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-opera-safari";

const std::set<std::wstring> kOperaFiles = {
    L"opera6.adr",  L"bookmarks.adr",  L"opcacrt6.dat",   L"contacts.adr", L"cookies4.dat",
    L"download.dat", L"global.dat",    L"global_history.dat", L"notes.adr", L"opcert6.dat",
    L"adprefs.ini", L"opera6.ini",     L"operaprefs.ini", L"override_downloaded.ini", L"search.ini",
    L"speeddial.ini", L"urlfilter.ini", L"vlink4.dat",    L"wand.dat"};
const std::set<std::wstring> kOperaFolders = {L"keyboard", L"menu", L"mouse", L"dictionaries",
                                              L"sessions", L"skin", L"toolbar"};
// Backed up, but not read by the restore.
const std::set<std::wstring> kOperaUnread = {L"bookmarks.adr", L"global_history.dat", L"operaprefs.ini",
                                             L"dictionaries"};
const std::set<std::wstring> kSafariFiles = {L"Bookmarks.plist", L"Downloads.plist",   L"Form Values.plist",
                                             L"History.plist",   L"LastSession.plist", L"TopSites.plist"};
const std::set<std::wstring> kSafariFolders = {L"Cookies", L"PubSub"};

const PageNames kOperaBackup{L"Backup", L"Opera", L"Tallowbox - Backup", L"Welcome to Opera Backup Wizard"};
const PageNames kOperaRestore{L"Restore", L"Opera", L"Tallowbox - Restore", L"Welcome to Opera Restore Wizard"};
const PageNames kSafariBackup{L"Backup", L"Safari", L"Tallowbox - Backup", L"Welcome to Safari Backup Wizard"};
const PageNames kSafariRestore{L"Restore", L"Safari", L"Restore - Safari", L"Welcome to Safari Restore Wizard"};

// One browser's round trip: its folder below a parent folder, one item
// folder beside it, and the settings file a fresh install writes again.
struct Browser {
    std::wstring parent;  // below a profile piece
    PageNames backupPage;
    PageNames restorePage;
    std::wstring folder;  // below the parent
    std::set<std::wstring> files;
    std::set<std::wstring> folders;
    std::set<std::wstring> unread;
    std::wstring beside;  // the item folder in the parent
    std::wstring settingsFile;
    std::wstring exeName;
    std::wstring refusal;
};

const Browser kOpera{L"\\Opera\\Opera", kOperaBackup, kOperaRestore, L"profile",
                     kOperaFiles,       kOperaFolders, kOperaUnread,  L"mail",
                     L"speeddial.ini",  L"opera.exe",  L"Please Close Opera"};
const Browser kSafari{L"\\Apple Computer", kSafariBackup,  kSafariRestore, L"Safari",
                      kSafariFiles,        kSafariFolders, {},             L"Preferences",
                      L"Bookmarks.plist",  L"Safari.exe",  L"Please Close Safari"};

Tree Joined(Tree tree, const Tree& more) {
    tree.insert(more.begin(), more.end());
    return tree;
}

std::set<std::wstring> Without(std::set<std::wstring> names, const std::set<std::wstring>& gone) {
    for (const auto& name : gone) names.erase(name);
    return names;
}

void RoundTrip(const std::wstring& exePath, const Browser& browser, const std::wstring& piece) {
    const std::wstring parent = piece + browser.parent;
    const std::wstring top = piece + browser.parent.substr(0, browser.parent.find(L'\\', 1));
    const std::wstring folder = parent + L"\\" + browser.folder;
    const std::wstring backup = kWork + L"\\backups\\" + browser.folder;  // made by the job, parents included
    Scratch scratch({top, kWork});
    SeedEntries(folder, browser.files, browser.folders, "saved");
    SeedEntries(parent, {}, {browser.beside}, "saved");
    WriteFileBytes(folder + L"\\not an item.dat", "not an item");
    const std::set<std::wstring> items = Names(browser.files, browser.folders);
    const Tree saved = Only(ReadTree(folder), items);
    const Tree savedBeside = Only(ReadTree(parent), {browser.beside});

    Program program(exePath);
    RunToFinish(program, browser.backupPage, backup);
    const Tree backupTree = Joined(saved, savedBeside);
    ExpectSameTree(WithoutManifests(ReadTree(backup)), backupTree, Narrow(browser.folder) + " backup folder");

    // Everything is lost; a fresh browser has written its settings file again.
    DeleteTree(parent);
    WriteFileBytes(folder + L"\\" + browser.settingsFile, "fresh");
    RunToFinish(program, browser.restorePage, backup);
    ExpectSameTree(ReadTree(folder), Only(saved, Without(items, browser.unread)), "restored " + Narrow(browser.folder));
    ExpectSameTree(Only(ReadTree(parent), {browser.beside}), savedBeside, "restored " + Narrow(browser.beside));
    ExpectSameTree(WithoutManifests(ReadTree(backup)), backupTree, Narrow(browser.folder) + " backup folder after the restore");

    RunningProgram running(browser.exeName);
    WriteFileBytes(folder + L"\\" + browser.settingsFile, "changed since");
    const Tree before = ReadTree(parent);
    ExpectRefused(program, browser.restorePage, backup, browser.refusal);
    ExpectSameTree(ReadTree(parent), before, Narrow(browser.folder) + " after the refusal");
}

// Opera in the local folder (candidate 2 on "6", 3 on "5"), Safari in the
// roaming one.
void OperaRoundTrip(const std::wstring& exePath, const Layout& layout) {
    PinnedWindowsVersion pinned(layout.version);
    RoundTrip(exePath, kOpera, layout.places.local);
}

void SafariRoundTrip(const std::wstring& exePath, const Layout& layout) {
    PinnedWindowsVersion pinned(layout.version);
    RoundTrip(exePath, kSafari, layout.places.roaming);
}

HWND ShowPathPage(const Program& program) {
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", L"Convert"));
    PostClick(FindControl(intro, L"Button", L"Next >"));
    return WaitPage(program, L"Convert - Opera", L"Your Opera path is:");
}

bool MessageBoxShown(const Program& program) {
    for (HWND window : VisibleWindows(program)) {
        wchar_t className[16] = {};
        ::GetClassNameW(window, className, 16);
        if (std::wstring(className) == L"#32770") return true;
    }
    return false;
}

}  // namespace

E2E_SCENARIO(opera_round_trip_generation_6) { OperaRoundTrip(exePath, Generation6()); }

E2E_SCENARIO(opera_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    OperaRoundTrip(exePath, Generation5());
}

E2E_SCENARIO(safari_round_trip_generation_6) { SafariRoundTrip(exePath, Generation6()); }

E2E_SCENARIO(safari_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    SafariRoundTrip(exePath, Generation5());
}

// On "6" the local folder is searched first; Opera in the roaming one is found second.
E2E_SCENARIO(opera_path_page_shows_the_opera_folder) {
    PinnedWindowsVersion pinned(Generation6().version);
    const std::wstring opera = Generation6().places.roaming + L"\\Opera\\Opera";
    Scratch scratch({Generation6().places.roaming + L"\\Opera"});
    WriteFileBytes(opera + L"\\profile\\speeddial.ini", "[Speed Dial 1]\r\n");
    Program program(exePath);
    HWND page = ShowPathPage(program);
    HWND edit = Controls(page, L"Edit").at(0);
    WaitUntil([&] { return Text(edit) == opera; }, "the Opera folder in the edit");
    Expect(!MessageBoxShown(program), "no message when Opera is found");
}

// Closing the message activates the page again; the message does not come back.
E2E_SCENARIO(opera_path_page_without_opera_says_so_once) {
    Program program(exePath);
    HWND page = ShowPathPage(program);
    AnswerMessageBox(program, L"Settings Files Not Found.");
    ::Sleep(1000);
    Expect(!MessageBoxShown(program), "one message for the showing");
    Expect(Text(Controls(page, L"Edit").at(0)).empty(), "the edit stays empty");
    Click(FindControl(page, L"Button", L"< Back"));
    WaitWindow(program, kIntro);
    Expect(!Visible(page), "\"< Back\" leaves the page");
    PostClick(FindControl(WaitWindow(program, kIntro), L"Button", L"Next >"));
    AnswerMessageBox(program, L"Settings Files Not Found.");
    PostClick(FindControl(page, L"Button", L"Cancel"));
    Expect(program.WaitExit() == 0, "\"Cancel\" ends the program");
}
