// Firefox and Chrome backups and restores through the real program on both
// profile layouts: seeded profiles go into a new backup folder with the pages'
// layout, come back byte for byte after the profile was lost, and a running
// browser stops the restore before it changes anything.
#include "e2e/Driver.h"

#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-jobs";

const std::set<std::wstring> kFirefoxFiles = {
    L"bookmarks.html", L"places.sqlite",      L"cookies.txt",      L"cookies.sqlite",     L"downloads.rdf",
    L"downloads.sqlite", L"extensions.ini",   L"history.dat",      L"mimeTypes.rdf",      L"prefs.js",
    L"user.js",        L"formhistory.dat",    L"formhistory.sqlite", L"key3.db",          L"signons2.txt",
    L"signons3.txt",   L"signons.sqlite",     L"hostperm.1",       L"content-prefs.sqlite", L"search.rdf",
    L"search.sqlite",  L"sessionstore.js",    L"persdict.dat",     L"localstore.rdf"};
const std::set<std::wstring> kFirefoxFolders = {L"extensions", L"preferences", L"searchplugins", L"chrome"};
const std::set<std::wstring> kChromeFiles = {
    L"Bookmarks",    L"Cookies",   L"Current Session", L"Current Tabs", L"Extension Cookies", L"History",
    L"Last Session", L"Last Tabs", L"Preferences",     L"Thumbnails",   L"Visited Links",     L"Web Data"};
const std::set<std::wstring> kChromeFolders = {L"Extensions", L"Plugin Data", L"Cache"};
const std::set<std::wstring> kChromeNames = Names(kChromeFiles, kChromeFolders);
const ChromeSeed kChrome{kChromeFiles, kChromeFolders, kChromeNames, kWork};

void FirefoxRoundTrip(const std::wstring& exePath, const Layout& layout) {
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring firefox = layout.places.roaming + L"\\Mozilla\\Firefox";
    const std::wstring profile = firefox + L"\\Profiles\\e2e1.default";
    const std::wstring backup = kWork + L"\\backups\\firefox";  // made by the job, parents included
    Scratch scratch({firefox, kWork});
    WriteFileBytes(firefox + L"\\profiles.ini",
                   "[General]\r\nStartWithLastProfile=1\r\n\r\n[Profile0]\r\nName=default\r\nIsRelative=1\r\n"
                   "Path=Profiles/e2e1.default\r\n");
    SeedEntries(profile, kFirefoxFiles, kFirefoxFolders, "saved");
    WriteFileBytes(profile + L"\\parent.lock", "held by Firefox");
    const Tree saved = Only(ReadTree(profile), Names(kFirefoxFiles, kFirefoxFolders));

    Program program(exePath);
    RunToFinish(program, kFirefoxBackup, backup);
    ExpectSameTree(WithoutManifests(ReadTree(backup)), saved, "Firefox backup folder");

    // The profile is lost; Firefox's list of profiles and the empty folder remain.
    DeleteTree(profile);
    MakeFolders(profile);
    RunToFinish(program, kFirefoxRestore, backup);
    ExpectSameTree(Only(ReadTree(profile), Names(kFirefoxFiles, kFirefoxFolders)), saved, "restored Firefox profile");

    RunningProgram running(L"firefox.exe");
    WriteFileBytes(profile + L"\\prefs.js", "changed since");
    const Tree before = ReadTree(profile);
    ExpectRefused(program, kFirefoxRestore, backup, L"Please Close Firefox");
    ExpectSameTree(ReadTree(profile), before, "Firefox profile after the refusal");
}


}  // namespace

E2E_SCENARIO(firefox_round_trip_generation_6) { FirefoxRoundTrip(exePath, Generation6()); }

E2E_SCENARIO(firefox_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    FirefoxRoundTrip(exePath, Generation5());
}

E2E_SCENARIO(chrome_round_trip_generation_6) { ChromeRoundTrip(exePath, Generation6(), kChrome); }

E2E_SCENARIO(chrome_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    ChromeRoundTrip(exePath, Generation5(), kChrome);
}
