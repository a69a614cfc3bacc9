// Firefox and Chrome as they are run today, through the real program on the
// "Users" layout: Firefox lists an old "Profile0" beside the profile it uses,
// which an install section names; Chrome keeps its cookies in "Network".
// Each profile, databases with their journals, comes back byte for byte after
// it was lost, stale journals in the restored profile go, and the profile
// Firefox does not use is never touched.
#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-today";

const std::set<std::wstring> kFirefoxFiles = {
    L"places.sqlite",      L"places.sqlite-wal",     L"favicons.sqlite",        L"cookies.sqlite",
    L"cookies.sqlite-journal", L"extensions.json",   L"addons.json",            L"extension-preferences.json",
    L"extension-settings.json", L"handlers.json",    L"prefs.js",               L"formhistory.sqlite",
    L"autofill-profiles.json", L"logins.json",       L"logins-backup.json",     L"key4.db",
    L"permissions.sqlite", L"content-prefs.sqlite",  L"search.json.mozlz4",     L"sessionstore.jsonlz4",
    L"xulstore.json"};
const std::set<std::wstring> kFirefoxFolders = {L"bookmarkbackups", L"extensions", L"sessionstore-backups"};
const std::set<std::wstring> kChromeFiles = {
    L"Bookmarks", L"Network\\Cookies", L"Network\\Cookies-journal", L"History",  L"History-journal",
    L"Favicons",  L"Top Sites",        L"Preferences",              L"Web Data"};
const std::set<std::wstring> kChromeFolders = {L"Sessions", L"Extensions"};
const std::set<std::wstring> kChromeEntries = {L"Bookmarks", L"Network",     L"History",  L"History-journal",
                                               L"Favicons",  L"Top Sites",   L"Preferences", L"Web Data",
                                               L"Sessions",  L"Extensions"};

}  // namespace

E2E_SCENARIO(todays_firefox_round_trip_generation_6) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring firefox = layout.places.roaming + L"\\Mozilla\\Firefox";
    const std::wstring used = firefox + L"\\Profiles\\e2e2.default-release";
    const std::wstring old = firefox + L"\\Profiles\\e2e0.default";
    const std::wstring backup = kWork + L"\\backups\\firefox";
    Scratch scratch({firefox, kWork});
    WriteFileBytes(firefox + L"\\profiles.ini",
                   "[Install308046B0AF4A39CB]\r\nDefault=Profiles/e2e2.default-release\r\nLocked=1\r\n\r\n"
                   "[Profile1]\r\nName=default-release\r\nIsRelative=1\r\nPath=Profiles/e2e2.default-release\r\n\r\n"
                   "[Profile0]\r\nName=default\r\nIsRelative=1\r\nPath=Profiles/e2e0.default\r\nDefault=1\r\n\r\n"
                   "[General]\r\nStartWithLastProfile=1\r\nVersion=2\r\n");
    SeedEntries(used, kFirefoxFiles, kFirefoxFolders, "saved");
    WriteFileBytes(used + L"\\places.sqlite-shm", "index of the running database");
    SeedEntries(old, {L"prefs.js", L"places.sqlite", L"key3.db"}, {L"extensions"}, "old");
    const Tree saved = Only(ReadTree(used), Names(kFirefoxFiles, kFirefoxFolders));
    const Tree oldBefore = ReadTree(old);

    Program program(exePath);
    RunToFinish(program, kFirefoxBackup, backup);
    ExpectSameTree(WithoutManifests(ReadTree(backup)), saved, "Firefox backup folder");

    // The profile is lost; Firefox started again and left journals of its own.
    DeleteTree(used);
    WriteFileBytes(used + L"\\places.sqlite-shm", "stale");
    WriteFileBytes(used + L"\\key4.db-journal", "stale");
    RunToFinish(program, kFirefoxRestore, backup);
    ExpectSameTree(ReadTree(used), saved, "restored Firefox profile");
    ExpectSameTree(ReadTree(old), oldBefore, "the profile Firefox does not use");
}

E2E_SCENARIO(todays_chrome_round_trip_generation_6) {
    ChromeRoundTrip(exePath, Generation6(), {kChromeFiles, kChromeFolders, kChromeEntries, kWork});
}

// A Chrome whose user never saved a bookmark: a backup saves what it has, and
// a backup restored into it arrives whole.
E2E_SCENARIO(fresh_chrome_profile_generation_6) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring chrome = layout.places.local + L"\\Google";
    const std::wstring userData = chrome + L"\\Chrome\\User Data";
    const std::wstring profile = userData + L"\\Default";
    const std::wstring freshBackup = kWork + L"\\backups\\fresh";
    const std::wstring fullBackup = kWork + L"\\backups\\full";
    Scratch scratch({chrome, kWork});
    // What a fresh Chrome writes at its first start: no "Bookmarks".
    const std::set<std::wstring> fresh = {L"Preferences", L"Secure Preferences", L"History", L"Favicons",
                                          L"Web Data", L"Network\\Cookies"};
    SeedEntries(profile, fresh, {}, "fresh");
    WriteFileBytes(userData + L"\\Local State", "{\"profile\":{}}");

    Program program(exePath);
    RunToFinish(program, kChromeBackup, freshBackup);
    ExpectSameTree(WithoutManifests(ReadTree(freshBackup)),
                   Only(ReadTree(profile), {L"Preferences", L"History", L"Favicons", L"Web Data", L"Network"}),
                   "backup of a fresh Chrome");

    SeedEntries(fullBackup, kChromeFiles, kChromeFolders, "saved");
    const Tree full = ReadTree(fullBackup);
    RunToFinish(program, kChromeRestore, fullBackup);
    ExpectSameTree(Only(ReadTree(profile), kChromeEntries), full, "fresh Chrome after the restore");
}
