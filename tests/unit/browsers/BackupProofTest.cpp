// A backup proves itself and a restore can be undone: every backup page
// writes a manifest of exactly the files it wrote; a restore checks the files
// its ticked items read against it before its first change, and saves what it
// replaces into a folder of its own, from which a restore brings it back.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Text.h"
#include "services/Manifest.h"
#include "services/Sha256.h"
#include "unit/browsers/BrowserScenes.h"
#include "unit/browsers/IeScenes.h"

namespace {

using namespace scenes;

// The backup location lies on drive E, which SceneOf adds to every scene.
const std::wstring kBackup = L"E:\\backup";
// The profile folder under the roaming folder of Vista(). It matches the relative Path value that
// PutFirefox writes into profiles.ini.
const std::wstring kFirefoxProfile = FirefoxFolder(Vista().roaming) + L"Profiles\\a1.default";
const std::wstring kChromeProfile = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data\\Default";
// This is where a restore saves what it replaces, under the local folder of Vista(). Tests expect
// it absent after a refused restore and count its subfolders.
const std::wstring kUndoHome = L"C:\\Users\\ann\\AppData\\Local\\Tallowbox\\Before restore";

// Every file below folder, by its path relative to it.
std::set<std::wstring> FilesBelow(const fake::FakeSystem& system, const std::wstring& folder) {
    // TreeListing gives one line per entry. Lines holding " = " are taken as files, and the text
    // before it is the file's relative path, so a folder with no files adds nothing.
    std::set<std::wstring> files;
    std::istringstream lines(system.TreeListing(folder));
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find(" = "); equals != std::string::npos)
            files.insert(platform::FromUtf8(line.substr(0, equals)));
    return files;
}

services::Manifest ManifestIn(const fake::FakeSystem& system, const std::wstring& folder, const std::wstring& job) {
    services::Manifest manifest;
    // The manifest file name comes from the job through ManifestFileName. A missing or unparsable
    // manifest fails the test, but an empty Manifest is still returned so the caller can go on.
    const auto text = system.Content(folder + L"\\" + services::ManifestFileName(job));
    EXPECT_TRUE(text.has_value()) << "no manifest of " << platform::ToUtf8(job);
    if (text) {
        EXPECT_TRUE(services::ParseManifest(*text, manifest));
    }
    return manifest;
}

std::wstring Fact(const services::Manifest& manifest, const std::string& name) {
    for (const auto& [fact, value] : manifest.facts)
        if (fact == name) return value;
    return L"<none>";
}

// The manifest names these files of folder, each with its size and digest.
void ExpectManifestNames(const fake::FakeSystem& system, const std::wstring& folder, const std::wstring& job,
                         const std::set<std::wstring>& files) {
    const services::Manifest manifest = ManifestIn(system, folder, job);
    // Names as the job wrote them; a folder that was there keeps its own case.
    std::set<std::wstring> named, expected;
    for (const std::wstring& file : files) expected.insert(platform::ToUpper(file));
    // Each entry must match the file as it now lies: its size in bytes and the SHA-256 hex of its
    // content. A missing file reads as "<missing>", so its digest check fails.
    for (const services::ManifestEntry& entry : manifest.files) {
        named.insert(platform::ToUpper(entry.path));
        const std::string content = system.Content(folder + L"\\" + entry.path).value_or("<missing>");
        EXPECT_EQ(entry.sha256, services::Sha256Hex(content)) << platform::ToUtf8(entry.path);
        EXPECT_EQ(entry.size, content.size()) << platform::ToUtf8(entry.path);
    }
    EXPECT_EQ(named, expected);
    // These facts come from the user, computer name, program version and clock the fake system is
    // set up with.
    EXPECT_EQ(Fact(manifest, "program"), L"1.1.0");
    EXPECT_EQ(Fact(manifest, "user"), L"ann");
    EXPECT_EQ(Fact(manifest, "computer"), L"TESTPC");
    EXPECT_EQ(Fact(manifest, "date"), L"2026-03-14 09:26:53");
}

// Everything of the location but the manifest was written by the job.
std::set<std::wstring> AllButManifest(const fake::FakeSystem& system, const std::wstring& folder,
                                      const std::wstring& job) {
    std::set<std::wstring> files = FilesBelow(system, folder);
    // The job's manifest must be present exactly once. Everything else found is taken as written
    // by the job, so callers remove any foreign files themselves.
    EXPECT_EQ(files.erase(services::ManifestFileName(job)), 1u);
    return files;
}

// browser is the name chosen in the wizard and the value expected in the manifest's browser fact.
// job selects the manifest file name. put builds the live profile and returns the exact text the
// manifest's profile fact must hold.
struct ItemBrowser {
    const wchar_t* browser;
    std::wstring job;
    std::function<std::wstring(fake::FakeSystem&)> put;   // returns the profile folder the manifest names
};

const std::vector<ItemBrowser>& ItemBrowsers() {
    // Built once on first use. The lambdas capture nothing, so every test can reuse the same
    // vector.
    static const std::vector<ItemBrowser> browsers = {
        {L"Firefox", L"Firefox",
         [](fake::FakeSystem& system) {
             PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a1.default", kFirefoxProfile, "live");
             return kFirefoxProfile;
         }},
        {L"Chrome", L"Chrome",
         [](fake::FakeSystem& system) {
             PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live");
             // The trailing backslash is part of the expected profile fact for this layout, while
             // kFirefoxProfile is expected without one.
             return kChromeProfile + L"\\";
         }},
        {L"Opera", L"Opera",
         [](fake::FakeSystem& system) {
             Opera().Put(system, Vista().local, "live");
             return Opera().Folder(Vista().local) + L"\\";
         }},
        {L"Safari", L"Safari",
         [](fake::FakeSystem& system) {
             Safari().Put(system, Vista().local, "live");
             return Safari().Folder(Vista().local) + L"\\";
         }},
        {L"Internet Explorer", L"Internet Explorer",
         [](fake::FakeSystem& system) { return PutIe(system, Vista(), "live").profile; }},
    };
    return browsers;
}

support::Wizard SceneOf(const std::function<void(fake::FakeSystem&)>& put) {
    // Every scene starts from Vista() with drives D and E added, so put can write under the
    // Vista() folders and kBackup's drive exists.
    return support::Wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        system.AddDrive(L'E');
        put(system);
    });
}

TEST(BackupManifest, EveryItemBackupNamesEveryFileItWroteWithItsDigest) {
    for (const ItemBrowser& browser : ItemBrowsers()) {
        SCOPED_TRACE(platform::ToUtf8(browser.browser));
        std::wstring profile;
        // profile is filled in when the scene's setup runs put, and it is read only after the
        // backup has run.
        auto wizard = SceneOf([&](fake::FakeSystem& system) { profile = browser.put(system); });
        const std::wstring page = RunJob(wizard, L"Backup", browser.browser, kBackup);
        ASSERT_TRUE(Finished(wizard, page));
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        const std::set<std::wstring> written = AllButManifest(wizard.system, kBackup, browser.job);
        // More than three files rules out a backup that wrote only a handful of entries.
        EXPECT_GT(written.size(), 3u);
        ExpectManifestNames(wizard.system, kBackup, browser.job, written);
        const services::Manifest manifest = ManifestIn(wizard.system, kBackup, browser.job);
        EXPECT_EQ(Fact(manifest, "browser"), browser.browser);
        EXPECT_EQ(Fact(manifest, "profile"), profile);
    }
}

TEST(BackupManifest, EverySafeBackupNamesEveryFileItWrote) {
    const struct {
        const wchar_t* browser;
        std::function<void(fake::FakeSystem&)> put;
    } browsers[] = {
        {L"Internet Explorer", [](fake::FakeSystem& system) { PutIe(system, Vista(), "live"); }},
        {L"Firefox",
         [](fake::FakeSystem& system) {
             PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a1.default", kFirefoxProfile, "live");
         }},
        {L"Opera", [](fake::FakeSystem& system) { Opera().Put(system, Vista().local, "live"); }},
        {L"Safari", [](fake::FakeSystem& system) { Safari().Put(system, Vista().local, "live"); }},
        {L"Chrome",
         [](fake::FakeSystem& system) { PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live"); }},
    };
    for (const auto& browser : browsers) {
        SCOPED_TRACE(platform::ToUtf8(browser.browser));
        auto wizard = SceneOf(browser.put);
        // The safe backup has its own page, where RadioGroup2 picks the browser. Its job name adds
        // " safe", so it writes a manifest file of its own.
        wizard.Choose(L"Backup (Safe)");
        // The active form's class name identifies the page, and later control lookups go through
        // it.
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        wizard.Select(page, L"RadioGroup2", browser.browser);
        RunAgain(wizard, page, kBackup);
        ASSERT_TRUE(Finished(wizard, page));
        const std::wstring job = std::wstring(browser.browser) + L" safe";
        const std::set<std::wstring> written = AllButManifest(wizard.system, kBackup, job);
        EXPECT_GT(written.size(), 3u);
        ExpectManifestNames(wizard.system, kBackup, job, written);
        EXPECT_EQ(Fact(ManifestIn(wizard.system, kBackup, job), "browser"), browser.browser);
    }
}

// Firefox's and Chrome's flat layouts share one location, and a folder name
// ("extensions"): each manifest names its own job's files, and Firefox's
// tells which of its files Chrome's backup wrote over.
TEST(BackupManifest, JobsSharingALocationNameOnlyTheirOwnFiles) {
    auto wizard = SceneOf([](fake::FakeSystem& system) {
        PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a1.default", kFirefoxProfile, "live");
        PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live");
        // by hand.txt lies in the location before either job runs, and it must stay out of both
        // manifests.
        system.PutFile(kBackup + L"\\by hand.txt", "not ours");
    });
    const std::wstring firefox = RunJob(wizard, L"Backup", L"Firefox", kBackup);
    std::set<std::wstring> firefoxFiles = AllButManifest(wizard.system, kBackup, L"Firefox");
    firefoxFiles.erase(L"by hand.txt");
    ExpectManifestNames(wizard.system, kBackup, L"Firefox", firefoxFiles);
    std::map<std::wstring, std::string> firefoxContent;
    // The first job's file contents are kept so it can be told afterwards which of those files the
    // second backup replaced.
    for (const std::wstring& file : firefoxFiles) firefoxContent[file] = *wizard.system.Content(kBackup + L"\\" + file);
    wizard.Click(firefox, L"< Back");
    RunJob(wizard, L"Backup", L"Chrome", kBackup);

    std::set<std::wstring> chromeFiles = AllButManifest(wizard.system, kBackup, L"Chrome");
    // The first job's manifest and the hand-made file are taken out. Files still holding the first
    // job's content are removed too, which leaves what the second job wrote.
    chromeFiles.erase(services::ManifestFileName(L"Firefox"));
    chromeFiles.erase(L"by hand.txt");
    std::vector<std::wstring> overwritten;
    for (const auto& [file, content] : firefoxContent) {
        if (wizard.system.Content(kBackup + L"\\" + file) == content) chromeFiles.erase(file);
        else overwritten.push_back(file);
    }
    ExpectManifestNames(wizard.system, kBackup, L"Chrome", chromeFiles);
    // Both folder lists hold an extensions folder in different case, and the paths ignore case, so
    // both jobs write top.dat and inner\deep.dat there. Content embeds each name's own case, so
    // the bytes differ. The std::map orders "inner" before "top.dat".
    EXPECT_EQ(overwritten, (std::vector<std::wstring>{L"extensions\\inner\\deep.dat", L"extensions\\top.dat"}));
    // VerifyFolder checks every manifest in the location. Only the first job's manifest reports
    // damage, and exactly at the overwritten files.
    for (const services::ManifestCheck& check : services::VerifyFolder(wizard.system, kBackup)) {
        std::vector<std::wstring> damaged;
        for (const services::FileProblem& problem : check.problems) damaged.push_back(problem.path);
        EXPECT_EQ(damaged, check.manifest == L"Tallowbox Firefox backup.sha256" ? overwritten : std::vector<std::wstring>{})
            << platform::ToUtf8(check.manifest);
    }
}

// --- The restore's check ---

void PutSavedFirefox(fake::FakeSystem& system) {
    // The "saved" mark gives the content the backup copies. A later rewrite with "changed" lets a
    // restore be seen in the profile.
    PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a1.default", kFirefoxProfile, "saved");
}

// A Firefox backup in kBackup and the profile changed since; returns the restore page, open.
std::wstring BackUpFirefoxAndChangeIt(support::Wizard& wizard) {
    // The backup runs first so its manifest holds digests of the "saved" content. The live profile
    // is changed only after that, before going back to the restore page.
    const std::wstring backupPage = RunJob(wizard, L"Backup", L"Firefox", kBackup);
    EXPECT_TRUE(Finished(wizard, backupPage));
    PutFirefox(wizard.system, FirefoxFolder(Vista().roaming), L"Profiles/a1.default", kFirefoxProfile, "changed");
    wizard.Click(backupPage, L"< Back");
    wizard.Choose(L"Restore", L"Firefox");
    return wizard.app.ActiveForm()->ClassName();
}

void Damage(fake::FakeSystem& system, const std::wstring& path) {
    // value() throws if the file is absent. For places.sqlite saved, the content is 23 bytes, so
    // byte 11, 't', becomes 'u'. The size stays the same, so only the digest can notice.
    std::string content = system.Content(path).value();
    content[content.size() / 2] ^= 0x01;
    system.PutFile(path, content);
}

TEST(RestoreCheck, ADamagedOrMissingFileStopsTheRestoreBeforeItsFirstChange) {
    const struct {
        const char* what;
        std::function<void(fake::FakeSystem&)> harm;
        std::wstring named;
    } cases[] = {
        {"one byte changed", [](fake::FakeSystem& s) { Damage(s, kBackup + L"\\places.sqlite"); },
         L"\nplaces.sqlite (damaged)"},
        {"a file gone", [](fake::FakeSystem& s) { s.DeleteFile(kBackup + L"\\cookies.sqlite"); },
         L"\ncookies.sqlite (missing)"},
        {"a file in a folder", [](fake::FakeSystem& s) { Damage(s, kBackup + L"\\extensions\\inner\\deep.dat"); },
         L"\nextensions\\inner\\deep.dat (damaged)"},
        {"many files",
         [](fake::FakeSystem& s) {
             // Seven files are damaged. The message lists the first five in sorted order, with
             // cookies.sqlite before cookies.txt, and sums up mimeTypes.rdf and prefs.js as "and 2
             // more".
             for (const wchar_t* name : {L"cookies.txt", L"cookies.sqlite", L"downloads.rdf", L"downloads.sqlite",
                                         L"history.dat", L"mimeTypes.rdf", L"prefs.js"})
                 Damage(s, kBackup + L"\\" + name);
         },
         L"7 files of this backup no longer match its manifest \"Tallowbox Firefox backup.sha256\":\n"
         L"\ncookies.sqlite (damaged)\ncookies.txt (damaged)\ndownloads.rdf (damaged)\ndownloads.sqlite (damaged)"
         L"\nhistory.dat (damaged)\nand 2 more"},
    };
    for (const auto& harm : cases) {
        SCOPED_TRACE(harm.what);
        auto wizard = SceneOf(PutSavedFirefox);
        const std::wstring page = BackUpFirefoxAndChangeIt(wizard);
        harm.harm(wizard.system);
        // Both listings are taken after the harm and before the restore. A refused restore must
        // leave the profile and the backup exactly as they are.
        const std::string profile = wizard.system.TreeListing(kFirefoxProfile);
        const std::string backup = wizard.system.TreeListing(kBackup);

        RunAgain(wizard, page, kBackup);
        ASSERT_EQ(wizard.backend.MessageTexts().size(), 1u);
        const std::wstring text = wizard.backend.MessageTexts()[0];
        // An rfind starting at position 0 checks that the message begins with this prefix.
        EXPECT_EQ(text.rfind(L"Nothing was restored: ", 0), 0u) << platform::ToUtf8(text);
        EXPECT_NE(text.find(harm.named), std::wstring::npos) << platform::ToUtf8(text);
        EXPECT_EQ(wizard.system.TreeListing(kFirefoxProfile), profile);
        EXPECT_EQ(wizard.system.TreeListing(kBackup), backup);
        // The check runs before the undo copy is made, so no undo folder may exist.
        EXPECT_FALSE(wizard.system.Exists(kUndoHome));
        EXPECT_FALSE(Finished(wizard, page));
        // No item shows its done tick, and the check leaves no file handle open.
        EXPECT_TRUE(VisibleTicks(wizard, page).empty());
        EXPECT_EQ(wizard.system.OpenHandleCount(), 0u);
    }
}

// Only what the ticked items read counts; a location without a manifest
// (an older backup, or one made by hand) restores as it is.
TEST(RestoreCheck, UntickedItemsAndBackupsWithoutAManifestAreNotChecked) {
    {
        SCOPED_TRACE("damage in an unticked item");
        auto wizard = SceneOf(PutSavedFirefox);
        const std::wstring page = BackUpFirefoxAndChangeIt(wizard);
        Damage(wizard.system, kBackup + L"\\cookies.sqlite");
        // Only box 1 is ticked. The places.sqlite check below shows it covers that file, so the
        // damaged cookies.sqlite is never read and the restore goes through.
        TickOnly(wizard, page, {1});
        RunAgain(wizard, page, kBackup);
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(Finished(wizard, page));
        EXPECT_EQ(wizard.system.Content(kFirefoxProfile + L"\\places.sqlite"),
                  wizard.system.Content(kBackup + L"\\places.sqlite"));
    }
    {
        SCOPED_TRACE("no manifest");
        auto wizard = SceneOf(PutSavedFirefox);
        const std::wstring page = BackUpFirefoxAndChangeIt(wizard);
        Damage(wizard.system, kBackup + L"\\places.sqlite");
        // Without its manifest, the damaged places.sqlite is restored as it is.
        wizard.system.DeleteFile(kBackup + L"\\Tallowbox Firefox backup.sha256");
        RunAgain(wizard, page, kBackup);
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(Finished(wizard, page));
        EXPECT_EQ(wizard.system.Content(kFirefoxProfile + L"\\places.sqlite"),
                  wizard.system.Content(kBackup + L"\\places.sqlite"));
    }
    {
        SCOPED_TRACE("a manifest that cannot be read");
        auto wizard = SceneOf(PutSavedFirefox);
        const std::wstring page = BackUpFirefoxAndChangeIt(wizard);
        // A manifest that cannot be parsed stops the restore with a message; it is not treated as
        // absent.
        wizard.system.PutFile(kBackup + L"\\Tallowbox Firefox backup.sha256", "cut off in the mid");
        const std::string profile = wizard.system.TreeListing(kFirefoxProfile);
        RunAgain(wizard, page, kBackup);
        ASSERT_EQ(wizard.backend.MessageTexts().size(), 1u);
        EXPECT_NE(wizard.backend.MessageTexts()[0].find(L"cannot be read"), std::wstring::npos);
        EXPECT_EQ(wizard.system.TreeListing(kFirefoxProfile), profile);
    }
}

TEST(RestoreCheck, ALargeBackupIsCheckedWithTheBarMoving) {
    std::wstring page;
    auto wizard = SceneOf([](fake::FakeSystem& system) {
        PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a1.default", kFirefoxProfile, "saved");
        // 12u << 20 gives a 12 MiB places.sqlite, which the restore's check reads with the
        // progress bar showing.
        system.PutFile(kFirefoxProfile + L"\\places.sqlite", std::string(12u << 20, 'p'));
    });
    const std::wstring backupPage = RunJob(wizard, L"Backup", L"Firefox", kBackup);
    wizard.Click(backupPage, L"< Back");
    wizard.Choose(L"Restore", L"Firefox");
    page = wizard.app.ActiveForm()->ClassName();
    // Only bar states recorded from this point on, that is by the restore, are examined.
    const std::size_t before = wizard.backend.BarStates().size();
    RunAgain(wizard, page, kBackup);
    EXPECT_TRUE(Finished(wizard, page));
    const std::vector<std::wstring> states(wizard.backend.BarStates().begin() + before, wizard.backend.BarStates().end());
    ASSERT_FALSE(states.empty());
    const auto shown = std::find(states.begin(), states.end(), L"shown 0");
    EXPECT_NE(shown, states.end());
    // The search for "hidden 1000" starts at "shown 0", so the bar must be shown first and hidden
    // later.
    EXPECT_NE(std::find(shown, states.end(), L"hidden 1000"), states.end());
}

// --- Undo ---

// Back to the intro page and the browser's restore page again, with "Next >".
void RestoreAgain(support::Wizard& wizard, const std::wstring& page, const std::wstring& browser,
                  const std::wstring& location) {
    wizard.Click(page, L"< Back");
    wizard.Choose(L"Restore", browser);
    RunAgain(wizard, page, location);
}

std::wstring UndoFolder(const support::Wizard& wizard, const std::wstring& page) {
    // The undo folder is shown in a visible, read-only edit, and its text is the folder's path.
    EXPECT_TRUE(wizard.Control(page, L"UndoFolderEdit").Visible());
    EXPECT_TRUE(wizard.Get<ui::Edit>(page, L"UndoFolderEdit").readOnly);
    return wizard.Get<ui::Edit>(page, L"UndoFolderEdit").Text();
}

// Chrome's profile changed after its backup: the restore saves the changed
// files first; restoring from that folder brings the changed profile back.
TEST(RestoreUndo, TheSavedFolderHoldsTheProfileAsItWasAndRestoresIt) {
    // Both layouts are run, so the undo home follows each generation's local folder.
    for (const Generation* generation : {&Vista(), &Xp()}) {
        SCOPED_TRACE(generation->name);
        const std::wstring profile = ChromeFolder(generation->local);
        auto wizard = support::Wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, *generation);
            system.AddDrive(L'E');
            PutEntries(system, profile, kChromeFiles, kChromeFolders, "saved");
        });
        const std::wstring backupPage = RunJob(wizard, L"Backup", L"Chrome", kBackup);
        PutEntries(wizard.system, profile, kChromeFiles, kChromeFolders, "changed");
        const std::string changed = wizard.system.TreeListing(profile);
        // "Cache" is ticked only through "Select All": neither saved nor restored.
        std::set<std::wstring> items = TopLevel(wizard.system, profile);
        items.erase(L"Cache");
        // This listing of the changed profile covers every item except Cache. The saved folder
        // must hold exactly these lines.
        const std::string changedItems = ListingOf(wizard.system, profile, items);
        wizard.Click(backupPage, L"< Back");
        const std::wstring page = RunJob(wizard, L"Restore", L"Chrome", kBackup);
        ASSERT_TRUE(Finished(wizard, page));
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());

        const std::wstring undo = UndoFolder(wizard, page);
        // The folder name joins the browser, the profile folder's name and the fake clock's time,
        // with dots in place of colons.
        EXPECT_EQ(undo, generation->local + L"\\Tallowbox\\Before restore\\Chrome Default 2026-03-14 09.26.53");
        EXPECT_EQ(ListingOf(wizard.system, undo, items), changedItems);
        // The saved folder carries its own manifest for the files it holds, so it can later serve
        // as a backup.
        ExpectManifestNames(wizard.system, undo, L"Chrome", AllButManifest(wizard.system, undo, L"Chrome"));
        EXPECT_NE(wizard.system.TreeListing(profile), changed);
        wizard.Click(page, L"OpenUndoFolderButton");
        ASSERT_EQ(wizard.system.ShellOpens().size(), 1u);
        EXPECT_EQ(wizard.system.ShellOpens()[0].address, undo);

        // The clock moves on so that the second restore's undo folder gets a different name, which
        // the last check confirms.
        wizard.system.SetLocalTime({2026, 3, 14, 9, 30, 0});
        RestoreAgain(wizard, page, L"Chrome", undo);
        // Every message counts as a failure and is reported with its text.
        for (const std::wstring& text : wizard.backend.MessageTexts()) ADD_FAILURE() << platform::ToUtf8(text);
        ASSERT_TRUE(Finished(wizard, page));
        EXPECT_EQ(wizard.system.TreeListing(profile), changed);
        EXPECT_NE(UndoFolder(wizard, page), undo);
    }
}

// Internet Explorer's keys are saved as hive files before they are restored.
TEST(RestoreUndo, InternetExplorersKeysAreSavedAsHiveFiles) {
    auto wizard = SceneOf([](fake::FakeSystem& system) { PutIe(system, Vista(), "saved"); });
    const std::wstring backupPage = RunJob(wizard, L"Backup", L"Internet Explorer", kBackup);
    // Every key is changed after the backup. The restore must therefore alter the registry, and
    // restoring from the undo folder must bring the change back.
    for (const Key& key : AllKeys()) wizard.system.PutRegistryString(key.key, L"Value", L"changed");
    const std::string changed = wizard.system.RegistryListing(kIe);
    wizard.Click(backupPage, L"< Back");
    const std::wstring page = RunJob(wizard, L"Restore", L"Internet Explorer", kBackup);
    ASSERT_TRUE(Finished(wizard, page));
    const std::wstring undo = UndoFolder(wizard, page);
    // Each key is saved as its own hive file, named by key.file, inside the undo folder.
    for (const Key& key : AllKeys()) EXPECT_TRUE(wizard.system.Exists(undo + L"\\" + key.file)) << platform::ToUtf8(key.file);
    EXPECT_NE(wizard.system.RegistryListing(kIe), changed);
    RestoreAgain(wizard, page, L"Internet Explorer", undo);
    EXPECT_EQ(wizard.system.RegistryListing(kIe), changed);
}

TEST(RestoreUndo, TheTenNewestFoldersOfABrowserAreKept) {
    auto wizard = SceneOf([](fake::FakeSystem& system) {
        PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "saved");
        // The other browser's folder and a folder without a manifest are not this browser's, so
        // pruning must leave them.
        system.PutFile(kUndoHome + L"\\Firefox a1.default 2020-01-01 00.00.00\\Tallowbox Firefox backup.sha256", "");
        system.PutFile(kUndoHome + L"\\Chrome by hand\\notes.txt", "no manifest: not ours to remove");
    });
    const std::wstring backupPage = RunJob(wizard, L"Backup", L"Chrome", kBackup);
    wizard.Click(backupPage, L"< Back");
    wizard.Choose(L"Restore", L"Chrome");
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    std::vector<std::wstring> made;
    // Twelve restores, a minute apart, each make a folder. Only the ten newest of this browser
    // stay, so 10 plus the 2 foreign folders gives 12 entries.
    for (std::uint16_t minute = 0; minute < 12; ++minute) {
        wizard.system.SetLocalTime({2026, 3, 14, 9, minute, 0});
        RestoreAgain(wizard, page, L"Chrome", kBackup);
        ASSERT_TRUE(Finished(wizard, page)) << minute;
        made.push_back(UndoFolder(wizard, page));
    }
    std::set<std::wstring> kept = TopLevel(wizard.system, kUndoHome);
    EXPECT_EQ(kept.size(), 12u);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(wizard.system.Exists(made[i]), i >= 2) << platform::ToUtf8(made[i]);
    EXPECT_TRUE(kept.count(L"Firefox a1.default 2020-01-01 00.00.00"));
    EXPECT_TRUE(kept.count(L"Chrome by hand"));
}

// Without space on the disk, or with a live file another program holds, what
// the restore would replace cannot be saved: the restore changes nothing and
// says why. The ten folders of earlier restores stay: older ones go only once
// a new one is complete.
TEST(RestoreUndo, WhenTheSavedCopyCannotBeMadeNothingIsRestored) {
    const struct {
        const char* what;
        std::function<void(fake::FakeSystem&)> obstacle;
        std::wstring why;
    } cases[] = {
        {"a full disk", [](fake::FakeSystem& s) { s.FillDiskAfter(L"C:", 100); }, L"There is not enough space on the disk."},
        {"a file held open", [](fake::FakeSystem& s) { s.Lock(kChromeProfile + L"\\Plugin Data\\top.dat"); },
         L"The process cannot access the file because it is being used by another process."},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.what);
        std::set<std::wstring> earlier;
        auto wizard = SceneOf([&](fake::FakeSystem& system) {
            PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "saved");
            // Ten earlier folders fill the kept count, so a completed new folder would push the
            // oldest one out. After a failed save, all ten must remain.
            for (int day = 10; day < 20; ++day) {
                const std::wstring name = L"Chrome Default 2026-03-" + std::to_wstring(day) + L" 08.00.00";
                system.PutFile(kUndoHome + L"\\" + name + L"\\Tallowbox Chrome backup.sha256", "");
                earlier.insert(name);
            }
        });
        const std::wstring backupPage = RunJob(wizard, L"Backup", L"Chrome", kBackup);
        PutEntries(wizard.system, kChromeProfile, kChromeFiles, kChromeFolders, "changed");
        const std::string changed = wizard.system.TreeListing(kChromeProfile);
        wizard.Click(backupPage, L"< Back");
        // The obstacle is set after the backup, so only the restore's saving step meets it.
        run.obstacle(wizard.system);
        const std::wstring page = RunJob(wizard, L"Restore", L"Chrome", kBackup);

        EXPECT_EQ(wizard.system.TreeListing(kChromeProfile), changed);
        EXPECT_FALSE(Finished(wizard, page));
        EXPECT_TRUE(VisibleTicks(wizard, page).empty());
        // The undo home holds exactly the earlier folders: nothing half-made is left, and nothing
        // is pruned.
        EXPECT_EQ(TopLevel(wizard.system, kUndoHome), earlier);
        std::wstring texts;
        for (const std::wstring& text : wizard.backend.MessageTexts()) texts += text + L"\n";
        EXPECT_NE(texts.find(L"Nothing was restored: "), std::wstring::npos) << platform::ToUtf8(texts);
        EXPECT_NE(texts.find(run.why), std::wstring::npos) << platform::ToUtf8(texts);
        // No undo folder is offered when none was made.
        EXPECT_FALSE(wizard.Control(page, L"UndoFolderEdit").Visible());
    }
}

}  // namespace
