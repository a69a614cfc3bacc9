// The command line on the in-memory Windows: a backup or restore by command
// is the page's own job, item by item in the console and the report; a
// refusal changes nothing; a file that could not be copied is named with the
// system's text; "list" names the profiles the pages use.
#include <gtest/gtest.h>

#include "cli/CommandRun.h"
#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"
#include "unit/browsers/IeScenes.h"

namespace {

using namespace scenes;

// kFirefox ends in a backslash, since the code below appends "profiles.ini" and "Profiles\\..." to
// it directly.
const std::wstring kFirefox = FirefoxFolder(Vista().roaming);
const std::wstring kProfile = kFirefox + L"Profiles\\p.default";

// Keeps every line the run writes. Has matches part of any single line, so a test can check the
// start of a line without its byte counts.
struct LinesConsole : cli::Console {
    void WriteLine(const std::wstring& line) override { lines.push_back(line); }
    bool Has(const std::wstring& text) const {
        for (const std::wstring& line : lines)
            if (line.find(text) != std::wstring::npos) return true;
        return false;
    }
    std::vector<std::wstring> lines;
};

// The one-profile Firefox scene: Vista's folders, a D: drive for backups, and a Firefox profile at
// kProfile whose files are marked "saved".
support::Wizard FirefoxScene() {
    return support::Wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutFirefox(system, kFirefox, L"Profiles/p.default", kProfile, "saved");
    });
}

// What one command left behind: its exit code, every console line, and the report file's text as
// read back after it.
struct CommandOutcome {
    int exitCode;
    LinesConsole console;
    std::string report;
};

// The words are taken by value, so appending the report option leaves the caller's list alone.
CommandOutcome Command(fake::FakeSystem& system, std::vector<std::wstring> words) {
    // Every command writes a report to D:\report.json.
    words.insert(words.end(), {L"--report", L"D:\\report.json"});
    CommandOutcome run;
    // The report from an earlier command in the same scene is deleted first, so it cannot pass for
    // this command's report.
    system.DeleteFile(L"D:\\report.json");
    run.exitCode = cli::RunCommandLine(words, system, run.console);
    system.ReadFile(L"D:\\report.json", run.report);
    return run;
}

// As the report writes it: a backslash doubled, a quote escaped.
std::string JsonText(const std::wstring& text) {
    // Escapes only the backslash and the quote. For example D:\command becomes D:\\command, and
    // "work" becomes \"work\". That is enough for the paths and reasons compared here.
    std::string out;
    for (const char c : platform::ToUtf8(text)) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// True when the report text contains the given text anywhere.
bool Holds(const std::string& report, const std::string& text) { return report.find(text) != std::string::npos; }

// Adds up the sizes of the scene's contents for the named files and returns the sum as decimal
// text. The expected counts therefore follow whatever Content makes, not fixed numbers.
std::string Bytes(std::initializer_list<const wchar_t*> names) {
    std::size_t bytes = 0;
    for (const wchar_t* name : names) bytes += Content(name, "saved").size();
    return std::to_string(bytes);
}

// The same backup runs once through the page, into D:\page, and once by command, into D:\command.
// The two trees must match file for file.
TEST(CommandRun, ABackupByCommandIsThePagesBackupAndTheReportCountsEachItem) {
    auto wizard = FirefoxScene();
    RunJob(wizard, L"Backup", L"Firefox", L"D:\\page");

    const CommandOutcome run = Command(wizard.system, {L"backup", L"firefox", L"D:\\command"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(wizard.system.TreeListing(L"D:\\command"), wizard.system.TreeListing(L"D:\\page"));
    EXPECT_TRUE(run.console.Has(L"bookmarks: done (2 files, " + platform::FromUtf8(Bytes({L"bookmarks.html", L"places.sqlite"}))));
    EXPECT_TRUE(run.console.Has(L"backup firefox: done"));
    // These checks pin the report's exact layout, newlines and two-space indent included, so any
    // change to how the report is written shows up here. With no --profile the report still names
    // a profile, "default": the one the page would choose.
    EXPECT_TRUE(Holds(run.report, "\"version\": \"1.1.0\""));
    EXPECT_TRUE(Holds(run.report, "\"command\": \"backup\",\n  \"browser\": \"firefox\",\n  \"profile\": \"default\""));
    EXPECT_TRUE(Holds(run.report, "\"folder\": \"D:\\\\command\""));
    EXPECT_TRUE(Holds(run.report, "{\"item\": \"bookmarks\", \"result\": \"done\", \"files\": 2, \"bytes\": " +
                                      Bytes({L"bookmarks.html", L"places.sqlite"}) + ", \"failures\": []}"));
    // A folder item counts the files of its tree: "chrome" holds one and a sub-folder with another.
    EXPECT_TRUE(Holds(run.report, "{\"item\": \"userchrome\", \"result\": \"done\", \"files\": 2,"));
    EXPECT_TRUE(Holds(run.report, "\"exitCode\": 0,\n  \"result\": \"done\""));
    EXPECT_TRUE(Holds(run.report, "\"durationMs\": "));
}

// --items picks the boxes. Only the password and cookie files and the sha256 manifest may land at
// the top of the backup folder.
TEST(CommandRun, ItemsChooseTheBoxesAndARestoreBringsThemBack) {
    auto wizard = FirefoxScene();
    const CommandOutcome backup = Command(wizard.system, {L"backup", L"firefox", L"D:\\b", L"--items", L"passwords,cookies"});
    EXPECT_EQ(backup.exitCode, 0);
    EXPECT_EQ(TopLevel(wizard.system, L"D:\\b"),
              (std::set<std::wstring>{L"cookies.txt", L"cookies.sqlite", L"key3.db", L"signons2.txt", L"signons3.txt",
                                      L"signons.sqlite", L"Tallowbox Firefox backup.sha256"}));
    // The line count pins the console output: a line for an item that was not asked for would
    // change it.
    EXPECT_EQ(backup.console.lines.size(), 3u);

    // The profile is snapshotted, then damaged: one file is deleted and one is changed. The
    // restore must bring the listing back exactly, so it both recreates missing files and
    // overwrites changed ones. An item the backup never held, here bookmarks, is "not found" with
    // zero counts and still leaves the exit code at 0.
    const std::string before = wizard.system.TreeListing(kProfile);
    wizard.system.DeleteFile(kProfile + L"\\key3.db");
    wizard.system.PutFile(kProfile + L"\\cookies.sqlite", "changed");
    const CommandOutcome restore = Command(wizard.system, {L"restore", L"firefox", L"D:\\b"});
    EXPECT_EQ(restore.exitCode, 0);
    EXPECT_EQ(wizard.system.TreeListing(kProfile), before);
    EXPECT_TRUE(restore.console.Has(L"passwords: done (4 files,"));
    EXPECT_TRUE(restore.console.Has(L"bookmarks: not found (0 files, 0 bytes)"));
    // What the restore replaced was saved first, and the report says where.
    const std::wstring saved = Vista().local + L"\\Tallowbox\\Before restore\\Firefox ";
    EXPECT_TRUE(restore.console.Has(L"Before restore: " + saved));
    EXPECT_TRUE(Holds(restore.report, "\"beforeRestore\": \"" + JsonText(saved)));
}

// A locked key3.db fails the passwords item, yet the cookies item still runs. Exit code 1 marks
// such a failure, where a refusal gives 3 and a usage error 2. The console line starts with the
// system's text, and the report carries its full sentence. --quiet still lets the item lines and
// failures through.
TEST(CommandRun, AFileThatCouldNotBeCopiedIsNamedWithTheSystemsText) {
    auto wizard = FirefoxScene();
    wizard.system.Lock(kProfile + L"\\key3.db");
    const CommandOutcome run = Command(wizard.system, {L"backup", L"firefox", L"D:\\b", L"--quiet"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.console.Has(L"passwords: failed"));
    EXPECT_TRUE(run.console.Has(L"  failed: " + kProfile + L"\\key3.db: The process cannot access the file"));
    EXPECT_TRUE(run.console.Has(L"cookies: done"));
    EXPECT_TRUE(Holds(run.report, "{\"item\": \"passwords\", \"result\": \"failed\""));
    EXPECT_TRUE(Holds(run.report, "\"error\": \"The process cannot access the file because it is being used by another process.\""));
    EXPECT_TRUE(Holds(run.report, "\"exitCode\": 1,\n  \"result\": \"failed\""));
}

// Each browser's backup by command is its page's, and its restore runs every item it ticks.
TEST(CommandRun, EveryBrowsersCommandRunsItsPagesJob) {
    // The browser's name on the command line, the label of its choice on the page, and a scene
    // that installs only that browser.
    struct Case {
        const wchar_t* name;
        const wchar_t* choice;
        std::function<void(fake::FakeSystem&)> scene;
    };
    const Case cases[] = {
        {L"ie", L"Internet Explorer", [](fake::FakeSystem& s) { PutIe(s, Vista(), "saved"); }},
        {L"firefox", L"Firefox", [](fake::FakeSystem& s) {
             UseGeneration(s, Vista());
             s.AddDrive(L'D');
             PutFirefox(s, kFirefox, L"Profiles/p.default", kProfile, "saved");
         }},
        {L"opera", L"Opera", [](fake::FakeSystem& s) {
             UseGeneration(s, Vista());
             s.AddDrive(L'D');
             Opera().Put(s, Vista().roaming, "saved");
         }},
        {L"safari", L"Safari", [](fake::FakeSystem& s) {
             UseGeneration(s, Vista());
             s.AddDrive(L'D');
             Safari().Put(s, Vista().roaming, "saved");
         }},
        {L"chrome", L"Chrome", [](fake::FakeSystem& s) {
             UseGeneration(s, Vista());
             s.AddDrive(L'D');
             PutEntries(s, ChromeFolder(Vista().local), kChromeFiles, kChromeFolders, "saved");
         }},
    };
    // Each browser gets a fresh Wizard, so no browser's files or earlier backups carry over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ToUtf8(c.name));
        support::Wizard wizard(c.scene);
        RunJob(wizard, L"Backup", c.choice, L"D:\\page");
        const CommandOutcome backup = Command(wizard.system, {L"backup", c.name, L"D:\\command"});
        EXPECT_EQ(backup.exitCode, 0);
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\command"), wizard.system.TreeListing(L"D:\\page"));

        const CommandOutcome restore = Command(wizard.system, {L"restore", c.name, L"D:\\command"});
        EXPECT_EQ(restore.exitCode, 0);
        // No "not run" line means the restore ran every item the page ticks for that browser.
        EXPECT_FALSE(restore.console.Has(L"not run"));
        EXPECT_TRUE(restore.console.Has(L"restore " + std::wstring(c.name) + L": done"));
    }
}

// One refusal: a label for failed checks, a change to the scene, the command to run, and the
// reason the console and the report must give.
struct RefusalCase {
    const char* name;
    std::function<void(fake::FakeSystem&)> scene;
    std::vector<std::wstring> words;
    std::wstring reason;
};

// The rows show that a browser this scene lacks, such as librewolf or brave, is refused as
// "Settings Files Not Found.". With --profile, the refusal is about the profile instead.
TEST(CommandRun, ARefusalChangesNothingAndSaysWhy) {
    const RefusalCase cases[] = {
        {"browser running", [](fake::FakeSystem& s) { s.SetProcesses({L"firefox.exe"}); },
         {L"restore", L"firefox", L"D:\\b"}, L"Please Close Firefox"},
        {"no such browser", [](fake::FakeSystem& s) { s.DeleteFile(kFirefox + L"profiles.ini"); },
         {L"backup", L"firefox", L"D:\\new"}, L"Settings Files Not Found."},
        {"backup folder missing", [](fake::FakeSystem&) {}, {L"restore", L"firefox", L"D:\\none"},
         L"Backup folder not found: D:\\none"},
        {"backup folder empty", [](fake::FakeSystem& s) { s.MakeFolder(L"D:\\empty"); },
         {L"restore", L"firefox", L"D:\\empty"}, L"Backup folder is empty: D:\\empty"},
        {"unknown profile", [](fake::FakeSystem&) {}, {L"backup", L"firefox", L"D:\\new", L"--profile", L"work"},
         L"Profile \"work\" not found."},
        {"another browser's profile", [](fake::FakeSystem&) {},
         {L"backup", L"librewolf", L"D:\\new", L"--profile", L"default"}, L"Profile \"default\" not found."},
        {"family browser missing", [](fake::FakeSystem&) {}, {L"backup", L"librewolf", L"D:\\new"}, L"Settings Files Not Found."},
        {"other family's browser missing", [](fake::FakeSystem&) {}, {L"restore", L"brave", L"D:\\b"}, L"Settings Files Not Found."},
    };
    // Each row starts fresh, with a good backup in D:\b and then a changed prefs.js, so a restore
    // that went ahead would change the profile's listing. The snapshots are taken after the row's
    // own change, so only the refused command is measured.
    for (const RefusalCase& c : cases) {
        auto wizard = FirefoxScene();
        Command(wizard.system, {L"backup", L"firefox", L"D:\\b"});
        wizard.system.PutFile(kProfile + L"\\prefs.js", "changed since");
        c.scene(wizard.system);
        const std::string profile = wizard.system.TreeListing(kProfile);
        const std::string backup = wizard.system.TreeListing(L"D:\\b");

        const CommandOutcome run = Command(wizard.system, c.words);
        // Exit code 3 is a refusal. Neither the profile nor the backup changes, no D:\new folder
        // is made, and the report lists no items.
        EXPECT_EQ(run.exitCode, 3) << c.name;
        EXPECT_EQ(wizard.system.TreeListing(kProfile), profile) << c.name;
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\b"), backup) << c.name;
        EXPECT_FALSE(wizard.system.Exists(L"D:\\new")) << c.name;
        EXPECT_TRUE(run.console.Has(L"refused, nothing changed: " + c.reason)) << c.name;
        EXPECT_TRUE(Holds(run.report, "\"refusal\": \"" + JsonText(c.reason) + "\"")) << c.name;
        EXPECT_TRUE(Holds(run.report, "\"items\": []")) << c.name;
    }
}

// Both homes end in a backslash, so a profile folder appends directly, as in kChromeHome +
// "Default".
std::wstring ChromiumHome(const wchar_t* below) { return Vista().local + below + std::wstring(L"\\"); }
std::wstring FirefoxHome(const wchar_t* below) { return Vista().roaming + below + std::wstring(L"\\"); }
const std::wstring kChromeHome = ChromiumHome(L"\\Google\\Chrome\\User Data");
const std::wstring kEdgeHome = ChromiumHome(L"\\Microsoft\\Edge\\User Data");

// Where a browser keeps its data, below local or roaming, and its mark. The mark is its name on
// the command line, the text its files hold, and its name in "list".
struct FamilyMember {
    const wchar_t* below;
    const char* mark;
};
constexpr FamilyMember kOtherChromiums[] = {{L"\\Microsoft\\Edge\\User Data", "edge"},
                                            {L"\\BraveSoftware\\Brave-Browser\\User Data", "brave"},
                                            {L"\\Vivaldi\\User Data", "vivaldi"},
                                            {L"\\Chromium\\User Data", "chromium"}};
constexpr FamilyMember kOtherFirefoxes[] = {
    {L"\\librewolf", "librewolf"}, {L"\\Waterfox", "waterfox"}, {L"\\Floorp", "floorp"}, {L"\\zen", "zen"}};

// Chrome with its "Default" and a "Work" profile, every other Chromium
// browser with its "Default"; Firefox with the profile it starts with and an
// older one, every browser built on it with one profile.
support::Wizard FamilyScene() {
    // Local State gives the folder "Profile 1" the name "Work". The --profile option and "list"
    // both go by that name.
    return support::Wizard([](fake::FakeSystem& s) {
        UseGeneration(s, Vista());
        s.AddDrive(L'D');
        PutEntries(s, kChromeHome + L"Default", kChromeFiles, {}, "chrome default");
        PutEntries(s, kChromeHome + L"Profile 1", kChromeFiles, {}, "chrome work");
        s.PutFile(kChromeHome + L"Local State", R"({"profile":{"info_cache":{"Profile 1":{"name":"Work"}}}})");
        for (const FamilyMember& browser : kOtherChromiums)
            PutEntries(s, ChromiumHome(browser.below) + L"Default", kChromeFiles, {}, browser.mark);
        s.PutFile(kFirefox + L"profiles.ini", TodaysProfilesIni());
        PutEntries(s, kFirefox + L"Profiles\\used.default-release", kFirefoxFiles, {}, "firefox in use");
        PutEntries(s, kFirefox + L"Profiles\\old.default", kFirefoxFiles, {}, "firefox old");
        for (const FamilyMember& browser : kOtherFirefoxes)
            PutFirefox(s, FirefoxHome(browser.below), L"Profiles/x.default",
                       FirefoxHome(browser.below) + L"Profiles\\x.default", browser.mark);
    });
}

// The Chrome and Firefox pages serve their whole family: the command picks
// the browser's entry in the page's list, by --profile or the page's choice.
TEST(CommandRun, AFamilyBrowsersBackupIsOfTheProfileChosenInThePagesList) {
    // The words after "backup": the browser, then any --profile value. Then a file the backup must
    // hold, the mark its content must carry, and the profile name the report must give.
    struct Case {
        std::vector<std::wstring> words;
        const wchar_t* file;  // one the profile's backup holds
        const char* mark;
        const wchar_t* profile;
    };
    // --profile matches without regard to case, by display name or folder ("work" and "PROFILE 1"
    // both reach Profile 1). For Firefox it matches by full folder name or by the part after the
    // dot ("old.default" or "default"). Browser names match in any case, as "Brave" shows. The
    // report always gives the profile's name, never its folder.
    const Case cases[] = {
        {{L"chrome"}, L"History", "chrome default", L"Default"},
        {{L"chrome", L"--profile", L"work"}, L"History", "chrome work", L"Work"},
        {{L"chrome", L"--profile", L"PROFILE 1"}, L"History", "chrome work", L"Work"},
        {{L"edge"}, L"History", "edge", L"Default"},
        {{L"Brave"}, L"History", "brave", L"Default"},
        {{L"vivaldi", L"--profile", L"Default"}, L"History", "vivaldi", L"Default"},
        {{L"chromium"}, L"History", "chromium", L"Default"},
        {{L"firefox"}, L"places.sqlite", "firefox in use", L"default-release"},
        {{L"firefox", L"--profile", L"default"}, L"places.sqlite", "firefox old", L"default"},
        {{L"firefox", L"--profile", L"old.default"}, L"places.sqlite", "firefox old", L"default"},
        {{L"librewolf"}, L"places.sqlite", "librewolf", L"default"},
        {{L"waterfox"}, L"places.sqlite", "waterfox", L"default"},
        {{L"floorp"}, L"places.sqlite", "floorp", L"default"},
        {{L"zen", L"--profile", L"x.default"}, L"places.sqlite", "zen", L"default"},
    };
    for (const Case& c : cases) {
        // A trace label of the browser and the last word, such as "chrome work" or just "edge".
        SCOPED_TRACE(platform::ToUtf8(c.words.front() + (c.words.size() > 1 ? L" " + c.words.back() : L"")));
        auto wizard = FamilyScene();
        // Builds "backup <browser> D:\b" and then adds the row's --profile words after the folder.
        std::vector<std::wstring> words = {L"backup", c.words.front(), L"D:\\b"};
        words.insert(words.end(), c.words.begin() + 1, c.words.end());
        const CommandOutcome run = Command(wizard.system, words);
        EXPECT_EQ(run.exitCode, 0);
        std::string bytes;
        EXPECT_TRUE(wizard.system.ReadFile(L"D:\\b\\" + std::wstring(c.file), bytes));
        EXPECT_EQ(bytes, Content(c.file, c.mark));
        EXPECT_TRUE(Holds(run.report, "\"profile\": \"" + platform::ToUtf8(c.profile) + "\""));
    }
}

// Restoring Edge brings Edge's tree back and leaves Chrome's as it was, though both belong to the
// same family.
TEST(CommandRun, AFamilyBrowsersRestoreGoesBackToItsOwnProfile) {
    auto wizard = FamilyScene();
    EXPECT_EQ(Command(wizard.system, {L"backup", L"edge", L"D:\\b"}).exitCode, 0);
    const std::string edge = wizard.system.TreeListing(kEdgeHome);
    const std::string chrome = wizard.system.TreeListing(kChromeHome);
    wizard.system.PutFile(kEdgeHome + L"Default\\History", "changed");

    const CommandOutcome restore = Command(wizard.system, {L"restore", L"edge", L"D:\\b"});
    EXPECT_EQ(restore.exitCode, 0);
    EXPECT_TRUE(restore.console.Has(L"restore edge: done"));
    EXPECT_EQ(wizard.system.TreeListing(kEdgeHome), edge);
    EXPECT_EQ(wizard.system.TreeListing(kChromeHome), chrome);

    // The running check is the chosen browser's.
    wizard.system.SetProcesses({L"msedge.exe"});
    wizard.system.PutFile(kEdgeHome + L"Default\\History", "changed");
    const CommandOutcome running = Command(wizard.system, {L"restore", L"edge", L"D:\\b"});
    EXPECT_EQ(running.exitCode, 3);
    EXPECT_TRUE(running.console.Has(L"refused, nothing changed: Please Close Microsoft Edge"));
    // With msedge.exe running, a Chrome restore still goes ahead, because only the chosen
    // browser's process is checked. Edge's History stays "changed", so restoring Chrome wrote
    // nothing into Edge's folder.
    EXPECT_EQ(Command(wizard.system, {L"restore", L"chrome", L"D:\\b"}).exitCode, 0);
    std::string history;
    wizard.system.ReadFile(kEdgeHome + L"Default\\History", history);
    EXPECT_EQ(history, "changed");
}

// Each line is browser, profile name and folder, separated by tabs. Firefox and its family come
// first, the profile in use before the older one. Chrome and the other Chromium browsers follow in
// table order.
TEST(CommandRun, ListNamesEveryProfileOfBothFamilies) {
    auto wizard = FamilyScene();
    LinesConsole console;
    EXPECT_EQ(cli::RunCommandLine({L"list"}, wizard.system, console), 0);
    std::vector<std::wstring> expected = {L"firefox\tdefault-release\t" + kFirefox + L"Profiles\\used.default-release",
                                          L"firefox\tdefault\t" + kFirefox + L"Profiles\\old.default"};
    for (const FamilyMember& browser : kOtherFirefoxes)
        expected.push_back(platform::FromUtf8(browser.mark) + L"\tdefault\t" + FirefoxHome(browser.below) +
                           L"Profiles\\x.default");
    expected.push_back(L"chrome\tDefault\t" + kChromeHome + L"Default");
    expected.push_back(L"chrome\tWork\t" + kChromeHome + L"Profile 1");
    for (const FamilyMember& browser : kOtherChromiums)
        expected.push_back(platform::FromUtf8(browser.mark) + L"\tDefault\t" + ChromiumHome(browser.below) + L"Default");
    EXPECT_EQ(console.lines, expected);
}

// Without the backup privilege the first key ends the job: before anything
// was copied that is a refusal; after some items it is their failure.
// The privilege is checked before the first item, wherever the item that
// needs it stands in the list.
TEST(CommandRun, AMissingPrivilegeRefusesBeforeAnythingIsCopied) {
    // An Internet Explorer scene in which the backup privilege is not held.
    auto wizard = support::Wizard([](fake::FakeSystem& system) { PutIe(system, Vista(), "live"); });
    wizard.system.SetPrivilegeHeld(L"SeBackupPrivilege", false);

    // The same refusal comes whether every item runs or only a chosen list. The report shows exit
    // code 3, and D:\all holds nothing.
    for (const std::vector<std::wstring>& words : {std::vector<std::wstring>{L"backup", L"ie", L"D:\\all"},
                                                   {L"backup", L"ie", L"D:\\all", L"--items", L"cookies,favorites,history"}}) {
        const CommandOutcome refused = Command(wizard.system, words);
        EXPECT_EQ(refused.exitCode, 3);
        EXPECT_TRUE(refused.console.Has(L"refused, nothing changed: Saving Internet Explorer's registry settings needs "
                                        L"Tallowbox to be started with \"Run as administrator\"."));
        EXPECT_TRUE(Holds(refused.report, "\"exitCode\": 3,"));
        EXPECT_EQ(wizard.system.TreeListing(L"D:\\all"), "");
    }
}

// A backup proves itself: verify says which file of it is damaged, and a
// restore from a damaged backup refuses before its first change.
TEST(CommandRun, VerifyNamesADamagedFileAndARestoreFromItRefuses) {
    // Verify checks each file against the backup's sha256 manifest. A sound backup gives 0, and
    // the manifest's line says "good".
    auto wizard = FirefoxScene();
    EXPECT_EQ(Command(wizard.system, {L"backup", L"firefox", L"D:\\b"}).exitCode, 0);
    const CommandOutcome good = Command(wizard.system, {L"verify", L"D:\\b"});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_TRUE(good.console.Has(L"Tallowbox Firefox backup.sha256: good"));

    // Overwriting one backed-up file makes verify exit with 1 and name that file relative to the
    // backup folder.
    wizard.system.PutFile(L"D:\\b\\key3.db", "damaged");
    const CommandOutcome damaged = Command(wizard.system, {L"verify", L"D:\\b"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.console.Has(L"Tallowbox Firefox backup.sha256: damaged"));
    EXPECT_TRUE(damaged.console.Has(L"  failed: key3.db: differs from the manifest"));

    // A restore from the damaged backup is refused with code 3 before it touches anything, so the
    // profile's listing is unchanged.
    const std::string profile = wizard.system.TreeListing(kProfile);
    const CommandOutcome restore = Command(wizard.system, {L"restore", L"firefox", L"D:\\b"});
    EXPECT_EQ(restore.exitCode, 3);
    EXPECT_TRUE(restore.console.Has(L"refused, nothing changed: Nothing was restored"));
    EXPECT_EQ(wizard.system.TreeListing(kProfile), profile);

    // Verifying a folder that does not exist is a refusal, not a failure.
    EXPECT_EQ(Command(wizard.system, {L"verify", L"D:\\nowhere"}).exitCode, 3);
}

// One line per profile: the scene's Firefox profile, then Chrome's Default.
TEST(CommandRun, ListNamesTheProfileEachBrowsersPagesUse) {
    auto wizard = FirefoxScene();
    PutEntries(wizard.system, ChromeFolder(Vista().local), kChromeFiles, {}, "chrome");
    LinesConsole console;
    EXPECT_EQ(cli::RunCommandLine({L"list"}, wizard.system, console), 0);
    EXPECT_EQ(console.lines, (std::vector<std::wstring>{
                                 L"firefox\tdefault\t" + kProfile,
                                 L"chrome\tDefault\t" + Vista().local + L"\\Google\\Chrome\\User Data\\Default"}));
}

// A usage error exits with 2 and runs nothing. Its first line names the word that did not fit, the
// usage text follows, and D:\b is never made.
TEST(CommandRun, AUsageErrorShowsTheUsageAndRunsNothing) {
    auto wizard = FirefoxScene();
    LinesConsole console;
    EXPECT_EQ(cli::RunCommandLine({L"backup", L"edgy", L"D:\\b"}, wizard.system, console), 2);
    EXPECT_EQ(console.lines.front(), L"tallowbox: unknown browser \"edgy\"");
    EXPECT_TRUE(console.Has(L"Usage:"));
    EXPECT_FALSE(wizard.system.Exists(L"D:\\b"));
}

}  // namespace
