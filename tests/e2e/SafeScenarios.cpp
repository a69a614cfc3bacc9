// Safe backups and restores through the real program on both profile layouts:
// the whole trees of seeded Firefox, Opera, Safari and Chrome installations go
// side by side into one backup folder, come back byte for byte after they were
// lost, and a running browser stops both jobs before they change anything.
// Internet Explorer's keys become hive files and its folders come back as its
// own pages bring them back; while it runs, only its restore is stopped. A
// long tree shows the page's progress bar moving.
#include "e2e/Driver.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "e2e/FileTrees.h"
#include "e2e/InternetExplorerSeed.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-safe";
const std::wstring kBackup = kWork + L"\\backups";  // made by the first job

const wchar_t* const kFirefoxProfiles =
    L"[General]\r\nStartWithLastProfile=1\r\n\r\n[Profile0]\r\nName=default\r\nIsRelative=1\r\n"
    L"Path=Profiles/e2e1.default\r\n";

struct SafeTree {
    const wchar_t* browser;  // the item of the browser choice
    const wchar_t* exeName;
    const wchar_t* closeMessage;
    std::wstring home;       // the folder that holds the tree
    std::wstring name;       // the tree's name there and in the backup
    std::wstring settings;   // the settings file, below the tree

    std::wstring Folder() const { return home + L"\\" + name; }
};

// Opera lies in the local folder, the others where their browsers put them.
std::vector<SafeTree> Trees(const ProfilePlaces& places) {
    return {
        {L"Firefox", L"firefox.exe", L"Please Close Firefox", places.roaming, L"Mozilla", L"Firefox\\profiles.ini"},
        {L"Opera", L"opera.exe", L"Please Close Opera", places.local, L"Opera", L"Opera\\profile\\speeddial.ini"},
        {L"Safari", L"Safari.exe", L"Please Close Safari", places.roaming, L"Apple Computer",
         L"Safari\\Bookmarks.plist"},
        {L"Chrome", L"chrome.exe", L"Please Close Google Chrome", places.local + L"\\Google\\Chrome", L"User Data",
         L"Default\\Bookmarks"},
    };
}

// A few files and folders around the settings file; Firefox gets a profile
// that "profiles.ini" names.
void Seed(const SafeTree& tree) {
    const std::wstring folder = tree.Folder();
    const bool firefox = tree.name == L"Mozilla";
    SeedEntries(folder + L"\\" + tree.settings.substr(0, tree.settings.rfind(L'\\')),
                {tree.settings.substr(tree.settings.rfind(L'\\') + 1)}, {L"extra"}, "saved");
    SeedEntries(folder, {L"top.dat"}, {L"Shared"}, "saved");
    if (!firefox) return;
    WriteFileBytes(folder + L"\\Firefox\\profiles.ini", Narrow(kFirefoxProfiles));
    SeedEntries(folder + L"\\Firefox\\Profiles\\e2e1.default", {L"prefs.js", L"places.sqlite"}, {L"extensions"},
                "saved");
}

// The tree is lost; a fresh browser has written its settings file again (and
// Firefox its extension cache, which the restore takes away).
void Lose(const SafeTree& tree) {
    DeleteTree(tree.Folder());
    if (tree.name == L"Mozilla") {
        WriteFileBytes(tree.Folder() + L"\\Firefox\\profiles.ini", Narrow(kFirefoxProfiles));
        WriteFileBytes(tree.Folder() + L"\\Firefox\\Profiles\\e2e1.default\\extensions.cache", "fresh cache");
    } else {
        WriteFileBytes(tree.Folder() + L"\\" + tree.settings, "fresh");
    }
}

struct SafePage {
    const wchar_t* operation;
    const wchar_t* caption;
    const wchar_t* heading;
};

const SafePage kSafeBackup{L"Backup (Safe)", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard"};
const SafePage kSafeRestore{L"Restore (Safe)", L"Tallowbox - Restore", L"Welcome to Safe Restore Wizard"};

// From the intro page to the page, the browser chosen and the location typed;
// returns the page with its "Next >" still to press.
HWND PrepareSafePage(const Program& program, const SafePage& names, const wchar_t* browser) {
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", names.operation));
    PostClick(FindControl(intro, L"Button", L"Next >"));
    HWND page = WaitPage(program, names.caption, names.heading);
    Click(FindControl(page, L"Button", browser));
    SetText(LocationEdit(page, Narrow(names.heading)), kBackup);
    return page;
}

void RunSafeToFinish(const Program& program, const SafePage& names, const wchar_t* browser) {
    FinishPreparedPage(PrepareSafePage(program, names, browser), Narrow(std::wstring(names.heading) + L" " + browser));
}

void ExpectSafeRefused(const Program& program, const SafePage& names, const wchar_t* browser,
                       const std::wstring& message) {
    ExpectPreparedPageRefused(program, PrepareSafePage(program, names, browser), message);
}

// The four trees of a layout, taken away with the work folder at the end.
std::set<std::wstring> MadeFolders(const Layout& layout) {
    std::set<std::wstring> made{kWork, layout.places.local + L"\\Google"};
    for (const SafeTree& tree : Trees(layout.places)) made.insert(tree.Folder());
    return made;
}

struct SafeScene {
    explicit SafeScene(const Layout& layout)
        : pinned(layout.version), trees(Trees(layout.places)), scratch(MadeFolders(layout)) {}

    PinnedWindowsVersion pinned;
    const std::vector<SafeTree> trees;
    Scratch scratch;
};

void SafeRoundTrip(const std::wstring& exePath, const Layout& layout) {
    const SafeScene scene(layout);
    const std::vector<SafeTree>& trees = scene.trees;
    std::vector<Tree> saved;
    for (const SafeTree& tree : trees) {
        Seed(tree);
        saved.push_back(ReadTree(tree.Folder()));
    }

    Program program(exePath);
    for (const SafeTree& tree : trees) RunSafeToFinish(program, kSafeBackup, tree.browser);
    std::set<std::wstring> names;
    for (std::size_t i = 0; i < trees.size(); ++i) {
        ExpectSameTree(ReadTree(kBackup + L"\\" + trees[i].name), saved[i], Narrow(trees[i].name) + " in the backup");
        names.insert(trees[i].name);
    }
    ExpectSameTree(Only(ReadTree(kBackup), names), WithoutManifests(ReadTree(kBackup)), "nothing but the four trees in the backup");

    const Tree backup = ReadTree(kBackup);
    for (const SafeTree& tree : trees) Lose(tree);
    for (const SafeTree& tree : trees) RunSafeToFinish(program, kSafeRestore, tree.browser);
    for (std::size_t i = 0; i < trees.size(); ++i)
        ExpectSameTree(ReadTree(trees[i].Folder()), saved[i], "restored " + Narrow(trees[i].name));
    ExpectSameTree(ReadTree(kBackup), backup, "backup folder after the restores");
}

// While the browser runs, neither job touches its tree or the backup.
void SafeRefusals(const std::wstring& exePath, const Layout& layout) {
    const SafeScene scene(layout);
    const std::vector<SafeTree>& trees = scene.trees;
    for (const SafeTree& tree : trees) {
        Seed(tree);
        SeedEntries(kBackup + L"\\" + tree.name, {L"top.dat"}, {}, "backup");
    }

    Program program(exePath);
    for (const SafeTree& tree : trees) {
        RunningProgram running(tree.exeName);
        const Tree live = ReadTree(tree.Folder());
        const Tree backup = ReadTree(kBackup);
        ExpectSafeRefused(program, kSafeBackup, tree.browser, tree.closeMessage);
        ExpectSafeRefused(program, kSafeRestore, tree.browser, tree.closeMessage);
        ExpectSameTree(ReadTree(tree.Folder()), live, Narrow(tree.name) + " after the refusals");
        ExpectSameTree(ReadTree(kBackup), backup, "backup folder after the refusals");
    }
}

// Internet Explorer's keys and folders, on a layout, for the scenario's span.
struct SafeIeScene {
    SafeIeScene(const Layout& layout, bool usersLayout) : pinned(layout.version), ie(layout, usersLayout) {}

    PinnedWindowsVersion pinned;
    Scratch scratch{{kWork}};
    const SeededInternetExplorer ie;
};

const wchar_t* const kIe = L"Internet Explorer";

void SafeIeRoundTrip(const std::wstring& exePath, const Layout& layout, bool usersLayout) {
    const SafeIeScene scene(layout, usersLayout);
    Program program(exePath);
    RunSafeToFinish(program, kSafeBackup, kIe);
    scene.ie.ExpectBackup(kBackup);
    const Tree backup = ReadTree(kBackup);

    scene.ie.LoseFolders();
    RunSafeToFinish(program, kSafeRestore, kIe);
    scene.ie.ExpectRestored();
    ExpectSameTree(ReadTree(kBackup), backup, "backup folder after the restore");
}

// While the browser runs, its keys and folders are saved all the same, but
// nothing is restored over them.
void SafeIeWhileRunning(const std::wstring& exePath) {
    const SafeIeScene scene(Generation6(), true);
    Program program(exePath);
    RunningProgram running(L"iexplore.exe");
    RunSafeToFinish(program, kSafeBackup, kIe);
    scene.ie.ExpectBackup(kBackup);

    scene.ie.LoseFolders();
    const Tree lost = scene.ie.Folders();
    const Tree backup = ReadTree(kBackup);
    ExpectSafeRefused(program, kSafeRestore, kIe, L"Please Close Internet Explorer");
    ExpectSameTree(scene.ie.Folders(), lost, "the folders after the refusal");
    ExpectSameTree(ReadTree(kBackup), backup, "backup folder after the refusal");
}

// The bar's positions read from the real control while a job copies a folder
// of a few thousand small files, until "Finish" shows.
std::vector<int> BarPositionsUntilFinished(HWND page) {
    const std::vector<HWND> bars = Controls(page, L"msctls_progress32");
    Expect(bars.size() == 1, "one progress bar on the page");
    Expect(!Visible(bars[0]), "the bar is hidden before the job");
    HWND finish = FindControl(page, L"Button", L"Finish");
    std::vector<int> positions;
    const DWORD start = ::GetTickCount();
    while (!Visible(finish)) {
        Expect(::GetTickCount() - start < 120000, "the job ends within two minutes");
        DWORD_PTR position = 0;
        if (Visible(bars[0]) &&
            ::SendMessageTimeoutW(bars[0], PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position) &&
            (positions.empty() || positions.back() != static_cast<int>(position)))
            positions.push_back(static_cast<int>(position));
        ::Sleep(20);
    }
    Expect(!Visible(bars[0]), "the bar is hidden once the job ended");
    return positions;
}

// A Chrome "User Data" tree of a few thousand small files, saved whole.
void LongSafeCopy(const std::wstring& exePath) {
    const PinnedWindowsVersion pinned(Generation6().version);
    const std::wstring google = Generation6().places.local + L"\\Google";
    const std::wstring userData = google + L"\\Chrome\\User Data";
    const Scratch scratch({google, kWork});
    WriteFileBytes(userData + L"\\Default\\Bookmarks", "{}");
    for (int i = 0; i < 3000; ++i)
        WriteFileBytes(userData + L"\\Default\\Extensions\\ext" + std::to_wstring(i % 40) + L"\\f" +
                           std::to_wstring(i) + L".js",
                       std::string(200 + i % 900, 'x'));

    Program program(exePath);
    HWND page = PrepareSafePage(program, kSafeBackup, L"Chrome");
    PostClick(FindControl(page, L"Button", L"Next >"));
    const std::vector<int> positions = BarPositionsUntilFinished(page);

    Expect(positions.size() >= 3, "the bar was seen at " + std::to_string(positions.size()) + " positions");
    Expect(std::is_sorted(positions.begin(), positions.end()), "the bar only moves forward");
    ExpectSameTree(ReadTree(kBackup + L"\\User Data"), ReadTree(userData), "the tree in the backup");
}

}  // namespace

E2E_SCENARIO(safe_round_trip_generation_6) { SafeRoundTrip(exePath, Generation6()); }

E2E_SCENARIO(safe_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    SafeRoundTrip(exePath, Generation5());
}

E2E_SCENARIO(safe_running_browser_refused) { SafeRefusals(exePath, Generation6()); }

E2E_SCENARIO(safe_internet_explorer_round_trip_generation_6) { SafeIeRoundTrip(exePath, Generation6(), true); }

E2E_SCENARIO(safe_internet_explorer_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    SafeIeRoundTrip(exePath, Generation5(), false);
}

E2E_SCENARIO(safe_running_internet_explorer_saved_not_restored) { SafeIeWhileRunning(exePath); }

E2E_SCENARIO(safe_backup_of_a_long_tree_shows_the_bar_moving) { LongSafeCopy(exePath); }
