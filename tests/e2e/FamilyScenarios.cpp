// The browsers of the Chromium and Firefox families through the real program
// on the "Users" layout: a profile chosen in the pages' list goes out byte for
// byte and comes back into another browser of the family, today's Opera is
// reached from the intro page's "Opera", and a running Edge stops a restore.
#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

// Work folder for backups, wiped by each scenario's Scratch before and after the run.
const std::wstring kWork = L"C:\\tallowbox-e2e-family";

// Names are relative to the profile; the backslash entry puts Cookies inside a Network subfolder.
const std::set<std::wstring> kChromiumFiles = {
    L"Preferences", L"History",    L"History-journal", L"Web Data",          L"Login Data",
    L"Login Data-journal", L"Login Data For Account", L"Network\\Cookies", L"Favicons"};
const std::set<std::wstring> kChromiumFolders = {L"Extensions", L"Sessions"};
// The top-level names expected in a backup: Network covers Network\Cookies, because Only filters
// by the first path component.
const std::set<std::wstring> kChromiumSaved = {
    L"Preferences", L"History",    L"History-journal", L"Web Data",   L"Login Data", L"Login Data-journal",
    L"Login Data For Account", L"Network", L"Favicons", L"Extensions", L"Sessions"};

// The Edge and Opera rows use the Chrome wizard's page captions, so their rows lead to those same
// pages.
const PageNames kEdgeBackup{L"Backup", L"Microsoft Edge", L"Tallowbox - Backup",
                            L"Welcome to Google Chrome Backup Wizard"};
const PageNames kOperaRowBackup{L"Backup", L"Opera", L"Tallowbox - Backup", L"Welcome to Google Chrome Backup Wizard"};

// The page must hold exactly one combo box; its entries read as browser, an em dash, then the
// profile name.
HWND ProfileList(HWND page) {
    const std::vector<HWND> lists = Controls(page, L"ComboBox");
    Expect(lists.size() == 1, "one browser and profile list");
    return lists[0];
}

void Choose(HWND page, const std::wstring& entry) { SelectItem(ProfileList(page), entry); }

}  // namespace

E2E_SCENARIO(edge_profile_into_brave_generation_6) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring edge = layout.places.local + L"\\Microsoft\\Edge";
    const std::wstring brave = layout.places.local + L"\\BraveSoftware";
    const std::wstring work = edge + L"\\User Data\\Profile 1";
    const std::wstring braveProfile = brave + L"\\Brave-Browser\\User Data\\Default";
    const std::wstring backup = kWork + L"\\backups\\edge";
    Scratch scratch({edge, brave, kWork});
    SeedEntries(edge + L"\\User Data\\Default", {L"Preferences", L"History"}, {}, "first");
    SeedEntries(work, kChromiumFiles, kChromiumFolders, "work");
    // Local State gives the two profiles their names: Default is listed as Personal and Profile 1
    // as Work.
    WriteFileBytes(edge + L"\\User Data\\Local State",
                   "{\"profile\":{\"info_cache\":{\"Default\":{\"name\":\"Personal\"},\"Profile 1\":{\"name\":\"Work\"}}}}");
    SeedEntries(braveProfile, {L"Preferences", L"Login Data"}, {}, "brave");
    // Snapshot of what must travel, taken before the program runs and filtered to the saved
    // top-level names.
    const Tree saved = Only(ReadTree(work), kChromiumSaved);

    Program program(exePath);
    HWND page = PreparePage(program, kEdgeBackup, backup);
    // Before any choice is made, Edge's first profile is preselected.
    Expect(SelectedItem(ProfileList(page)) == L"Microsoft Edge \u2014 Personal", "Edge's first profile chosen");
    Choose(page, L"Microsoft Edge \u2014 Work");
    FinishPreparedPage(page, "Edge backup");
    // The program's manifest files are dropped; every other entry must equal the snapshot byte for
    // byte.
    ExpectSameTree(WithoutManifests(ReadTree(backup)), saved, "backup of Edge's second profile");

    page = PreparePage(program, kChromeRestore, backup);
    Choose(page, L"Brave \u2014 Default");
    FinishPreparedPage(page, "restore into Brave");
    // Only the saved names are compared, and Brave's seeded Preferences and Login Data must now
    // carry Edge's bytes.
    ExpectSameTree(Only(ReadTree(braveProfile), kChromiumSaved), saved, "Brave profile after the restore");

    // A copy of the sleeper named msedge.exe runs until this scope ends.
    RunningProgram running(L"msedge.exe");
    // Snapshot taken after the Brave restore, so the check below shows the refused restore changed
    // nothing.
    const Tree before = ReadTree(work);
    page = PreparePage(program, kChromeRestore, backup);
    Choose(page, L"Microsoft Edge \u2014 Work");
    ExpectPreparedPageRefused(program, page, L"Please Close Microsoft Edge");
    ExpectSameTree(ReadTree(work), before, "Edge profile after the refusal");
}

// Backs up a LibreWolf profile found through profiles.ini, empties it, and restores it.
E2E_SCENARIO(librewolf_round_trip_generation_6) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring librewolf = layout.places.roaming + L"\\librewolf";
    const std::wstring profile = librewolf + L"\\Profiles\\e2e.default-default";
    const std::wstring backup = kWork + L"\\backups\\librewolf";
    Scratch scratch({librewolf, kWork});
    // profiles.ini lists one relative profile, default-default, marked as the default.
    WriteFileBytes(librewolf + L"\\profiles.ini",
                   "[Profile0]\r\nName=default-default\r\nIsRelative=1\r\nPath=Profiles/e2e.default-default\r\n"
                   "Default=1\r\n\r\n[General]\r\nStartWithLastProfile=1\r\nVersion=2\r\n");
    const std::set<std::wstring> files = {L"places.sqlite", L"places.sqlite-wal", L"cookies.sqlite", L"logins.json",
                                          L"key4.db",       L"prefs.js"};
    SeedEntries(profile, files, {L"bookmarkbackups"}, "librewolf");
    const Tree saved = Only(ReadTree(profile), Names(files, {L"bookmarkbackups"}));

    Program program(exePath);
    HWND page = PreparePage(program, kFirefoxBackup, backup);
    Choose(page, L"LibreWolf \u2014 default-default (in use)");
    FinishPreparedPage(page, "LibreWolf backup");
    ExpectSameTree(WithoutManifests(ReadTree(backup)), saved, "LibreWolf backup folder");

    DeleteTree(profile);
    // Only a different prefs.js is left, so the exact comparison after the restore shows content
    // is replaced and every missing entry comes back.
    WriteFileBytes(profile + L"\\prefs.js", "fresh");
    page = PreparePage(program, kFirefoxRestore, backup);
    Choose(page, L"LibreWolf \u2014 default-default (in use)");
    FinishPreparedPage(page, "LibreWolf restore");
    ExpectSameTree(ReadTree(profile), saved, "restored LibreWolf profile");
}

// Today's Opera keeps no Opera 6 to 12 settings: its row leads to the Chrome
// page with it chosen, and its profile, which lies in its folder, goes out.
E2E_SCENARIO(opera_row_reaches_todays_opera_generation_6) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring opera = layout.places.roaming + L"\\Opera Software";
    const std::wstring profile = opera + L"\\Opera Stable";
    const std::wstring backup = kWork + L"\\backups\\opera";
    Scratch scratch({opera, kWork});
    SeedEntries(profile, kChromiumFiles, kChromiumFolders, "opera");
    // Local State here holds an os_crypt entry and an empty profile map.
    WriteFileBytes(profile + L"\\Local State", "{\"os_crypt\":{\"encrypted_key\":\"RFBBUEk=\"},\"profile\":{}}");
    const Tree saved = Only(ReadTree(profile), kChromiumSaved);

    Program program(exePath);
    HWND page = PreparePage(program, kOperaRowBackup, backup);
    // The Opera row arrives with the entry named plain "Opera" already chosen.
    Expect(SelectedItem(ProfileList(page)) == L"Opera", "today's Opera chosen");
    FinishPreparedPage(page, "Opera backup");
    Tree expected = saved;
    // Besides the profile's files, the backup must hold a "Local State os_crypt" entry containing
    // only the os_crypt part of Local State.
    expected[L"Local State os_crypt"] = "{\"os_crypt\":{\"encrypted_key\":\"RFBBUEk=\"}}";
    ExpectSameTree(WithoutManifests(ReadTree(backup)), expected, "backup of today's Opera");
}
