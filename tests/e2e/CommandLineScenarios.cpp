// The command line of the real program, run as a script runs it: a backup by
// command equals the one the page makes, byte for byte and in the same
// layout; a restore after the profile was lost brings it back; a running
// browser refuses with exit code 3 and changes nothing; "list" names the
// seeded profiles; an unknown browser is a usage error. No window shows.
#include "e2e/CommandLine.h"

#include <algorithm>
#include <cctype>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-command";

// Seeded into the Firefox profile, each file holding "saved". Files and folders are listed apart
// for SeedEntries.
const std::set<std::wstring> kFirefoxFiles = {
    L"places.sqlite", L"places.sqlite-wal", L"favicons.sqlite", L"cookies.sqlite", L"extensions.json",
    L"prefs.js",      L"formhistory.sqlite", L"logins.json",    L"key4.db",        L"sessionstore.jsonlz4",
    L"xulstore.json"};
const std::set<std::wstring> kFirefoxFolders = {L"bookmarkbackups", L"extensions", L"chrome"};
const std::set<std::wstring> kChromeFiles = {L"Bookmarks", L"Network\\Cookies", L"History", L"History-journal",
                                             L"Preferences", L"Web Data", L"Visited Links"};
const std::set<std::wstring> kChromeFolders = {L"Sessions", L"Extensions"};

// Letter case aside: Wine names the user's folder "users".
void ExpectOutput(const CommandResult& result, const std::string& text, const std::string& what) {
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    Expect(lower(result.output).find(lower(text)) != std::string::npos, what + " prints \"" + text + "\"; it printed:\n" + result.output);
}

void ExpectExit(const CommandResult& result, int code, const std::string& what) {
    Expect(result.exitCode == code, what + " exits with " + std::to_string(code) + ", not " +
                                        std::to_string(result.exitCode) + "; it printed:\n" + result.output);
}

// Two backups' manifests differ only in the second each was made.
std::string WithoutDate(const std::string& manifest) {
    std::string kept;
    // Splits the text on newlines and drops each line that starts with "# date: " (rfind at
    // position 0 tests the start). For example, "a\n# date: x\nb" becomes "a\nb\n". Every kept
    // line gets a newline, so a missing final newline does not cause a mismatch.
    for (std::size_t start = 0; start < manifest.size();) {
        const std::size_t end = std::min(manifest.find('\n', start), manifest.size());
        const std::string line = manifest.substr(start, end - start);
        if (line.rfind("# date: ", 0) != 0) kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

void ExpectSameBackup(const Tree& actual, const Tree& expected, const std::string& what) {
    // Non-manifest files must match byte for byte. The loop then compares each manifest in the
    // expected tree, meaning each entry that WithoutManifests removed, with its date lines
    // dropped.
    ExpectSameTree(WithoutManifests(actual), WithoutManifests(expected), what);
    const Tree files = WithoutManifests(expected);
    for (const auto& [path, bytes] : expected) {
        if (files.count(path)) continue;
        const auto found = actual.find(path);
        Expect(found != actual.end() && WithoutDate(found->second) == WithoutDate(bytes),
               what + ": another manifest " + Narrow(path));
    }
}

std::set<std::wstring> TopNames(const Tree& tree) {
    std::set<std::wstring> names;
    // Keeps the first path component, so "Network\Cookies" gives "Network". A path with no
    // backslash gives itself.
    for (const auto& [path, bytes] : tree) names.insert(path.substr(0, path.find(L'\\')));
    return names;
}

// The page's backup and the command's; the command's restore after the
// profile was lost; a running browser's refusal.
// freshFile: what the browser writes again into a lost profile, so its pages find it; empty for none.
void CommandRoundTrip(const std::wstring& exePath, const PageNames& page, const std::wstring& browser,
                      const std::wstring& exeName, const std::wstring& profile, const std::wstring& freshFile) {
    const std::wstring byPage = kWork + L"\\page";
    // The space in the folder name checks that the command's quoting holds.
    const std::wstring byCommand = kWork + L"\\command folder";
    const std::wstring report = kWork + L"\\report.json";
    {
        Program program(exePath);
        RunToFinish(program, page, byPage);
    }
    const CommandResult backup =
        RunCommand(exePath, L"backup " + browser + L" \"" + byCommand + L"\" --report \"" + report + L"\"");
    ExpectExit(backup, 0, "the backup");
    ExpectOutput(backup, "bookmarks: done", "the backup");
    ExpectSameBackup(ReadTree(byCommand), ReadTree(byPage), "the command's backup against the page's");
    const std::string json = ReadTree(kWork)[L"report.json"];
    Expect(json.find("\"command\": \"backup\"") != std::string::npos && json.find("\"item\": \"bookmarks\", \"result\": \"done\"") != std::string::npos,
           "the report names the command and its items:\n" + json);

    // The profile's entries are saved, then the profile is emptied. The restore must return the
    // saved entries under the backup's top-level names. The expected tree holds only saved bytes,
    // so a fresh file must be replaced by the restored one.
    const Tree saved = ReadTree(profile);
    DeleteTree(profile);
    MakeFolders(profile);
    if (!freshFile.empty()) WriteFileBytes(profile + L"\\" + freshFile, "{}");
    const CommandResult restore = RunCommand(exePath, L"restore " + browser + L" \"" + byCommand + L"\"");
    ExpectExit(restore, 0, "the restore");
    ExpectSameTree(ReadTree(profile), Only(saved, TopNames(ReadTree(byCommand))), "the restored profile");

    // With the browser's process present, the restore must exit with 3. The profile, taken after
    // an extra file is added, must match afterwards byte for byte.
    RunningProgram running(exeName);
    WriteFileBytes(profile + L"\\Preferences-changed", "changed since");
    const Tree before = ReadTree(profile);
    const CommandResult refused = RunCommand(exePath, L"restore " + browser + L" \"" + byCommand + L"\"");
    ExpectExit(refused, 3, "the restore while the browser runs");
    ExpectOutput(refused, "refused, nothing changed: Please Close", "the refused restore");
    ExpectSameTree(ReadTree(profile), before, "the profile after the refusal");
}

}  // namespace

E2E_SCENARIO(command_line_firefox) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring firefox = layout.places.roaming + L"\\Mozilla\\Firefox";
    const std::wstring profile = firefox + L"\\Profiles\\e2e3.default-release";
    Scratch scratch({firefox, kWork});
    // The relative Path in profiles.ini is what "list" resolves to the full profile folder.
    WriteFileBytes(firefox + L"\\profiles.ini",
                   "[Profile0]\r\nName=default-release\r\nIsRelative=1\r\nPath=Profiles/e2e3.default-release\r\n");
    SeedEntries(profile, kFirefoxFiles, kFirefoxFolders, "saved");

    const CommandResult list = RunCommand(exePath, L"list");
    ExpectExit(list, 0, "list");
    // list prints browser, profile name and folder separated by tabs, ending in CRLF.
    ExpectOutput(list, "firefox\tdefault-release\t" + Narrow(profile) + "\r\n", "list");

    CommandRoundTrip(exePath, kFirefoxBackup, L"firefox", L"firefox.exe", profile, L"");
}

E2E_SCENARIO(command_line_chrome) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring chrome = layout.places.local + L"\\Google";
    const std::wstring profile = chrome + L"\\Chrome\\User Data\\Default";
    Scratch scratch({chrome, kWork});
    SeedEntries(profile, kChromeFiles, kChromeFolders, "saved");

    const CommandResult list = RunCommand(exePath, L"list");
    // Only the printed line is checked here. The exit code of list is checked in the Firefox case.
    ExpectOutput(list, "chrome\tDefault\t" + Narrow(profile) + "\r\n", "list");

    // Bookmarks is the fresh file written into the lost profile. It is among the backed-up files,
    // so the restore must replace it.
    CommandRoundTrip(exePath, kChromeBackup, L"chrome", L"chrome.exe", profile, L"Bookmarks");
}

E2E_SCENARIO(command_line_usage_error) {
    // An unknown browser name must exit with 2 and print both the error and the usage text.
    const CommandResult unknown = RunCommand(exePath, L"backup netscape C:\\anywhere");
    ExpectExit(unknown, 2, "an unknown browser");
    ExpectOutput(unknown, "tallowbox: unknown browser \"netscape\"", "an unknown browser");
    ExpectOutput(unknown, "Usage:", "an unknown browser");
}
