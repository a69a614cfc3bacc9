// The Chrome pages serve every Chromium browser and profile: the list of
// browser and profile per layout, its default entry, a job on the profile
// chosen, the running check of the chosen browser, and the intro page's
// "Microsoft Edge" and "Opera" rows.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "services/BrowserProfiles.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// UserData appends the folder below to generation.local and ends with a backslash, so callers add
// a profile name directly: Chrome(g) + L"Default" gives "<local>\Google\Chrome\User Data\Default".
std::wstring UserData(const Generation& generation, const std::wstring& below) {
    return generation.local + below + L"\\";
}
std::wstring Chrome(const Generation& g) { return UserData(g, L"\\Google\\Chrome\\User Data"); }
std::wstring Edge(const Generation& g) { return UserData(g, L"\\Microsoft\\Edge\\User Data"); }
std::wstring Brave(const Generation& g) { return UserData(g, L"\\BraveSoftware\\Brave-Browser\\User Data"); }
std::wstring Vivaldi(const Generation& g) { return UserData(g, L"\\Vivaldi\\User Data"); }
// Opera has no "User Data" level and sits under appData, not local; its profile files lie directly
// in "Opera Stable", so this folder is itself the profile.
std::wstring Opera(const Generation& g) { return g.appData + L"\\Opera Software\\Opera Stable\\"; }

// A profile folder as a browser leaves it: "Preferences" and the files of its items.
void PutProfile(fake::FakeSystem& system, const std::wstring& folder, const std::string& mark) {
    // Every profile gets "Preferences". The lists below show a folder only when it holds that
    // file: Brave's "Profile 1", which has only "History", never appears.
    PutEntries(system, folder, {L"Preferences", L"History", L"Web Data", L"Login Data", L"Login Data-journal"}, {},
               mark);
}

std::vector<std::wstring> Labels(const support::Wizard& wizard, const std::wstring& page) {
    return wizard.Get<ui::ComboBox>(page, L"ComboBox1").Items();
}

// Returns the empty string when nothing is chosen (ItemIndex below zero), so an empty list
// compares equal to L"".
std::wstring Selected(const support::Wizard& wizard, const std::wstring& page) {
    const auto& list = wizard.Get<ui::ComboBox>(page, L"ComboBox1");
    return list.ItemIndex() < 0 ? L"" : list.Items().at(list.ItemIndex());
}

// Chrome with two profiles named in "Local State", Edge with one named and one
// found by its folder, Brave with a folder that is no profile, Vivaldi with a
// damaged "Local State", and today's Opera, whose files lie in its folder.
void PutFamily(fake::FakeSystem& system, const Generation& generation) {
    UseGeneration(system, generation);
    // Drive D is the destination the jobs write to.
    system.AddDrive(L'D');
    PutProfile(system, Chrome(generation) + L"Default", "chrome default");
    system.PutFile(Chrome(generation) + L"Default\\Bookmarks", "{}");
    PutProfile(system, Chrome(generation) + L"Profile 1", "chrome work");
    // "Profile 1" is named before "Default" here, yet the list shows Ann before Work.
    // "..\..\Elsewhere" points outside User Data and "Profile 9" has no folder; neither shows up
    // in kFamilyLabels.
    system.PutFile(Chrome(generation) + L"Local State",
                   R"({"profile":{"info_cache":{"Profile 1":{"name":"Work"},"Default":{"name":"Ann"},)"
                   R"("..\\..\\Elsewhere":{"name":"Escape"},"Profile 9":{"name":"Gone"}}}})");
    PutProfile(system, Edge(generation) + L"Default", "edge default");
    PutProfile(system, Edge(generation) + L"Profile 2", "edge second");
    PutProfile(system, Edge(generation) + L"Profile 10", "edge tenth");
    // Only "Profile 2" is named, as UTF-8 bytes that the list shows as "Travail été". The unnamed
    // "Default" and "Profile 10" are labelled by their folder names.
    system.PutFile(Edge(generation) + L"Local State", "{\"profile\":{\"info_cache\":{\"Profile 2\":{\"name\":\"Travail \xC3\xA9t\xC3\xA9\"}}}}");
    // Neither Brave folder is listed: "Profile 1" lacks "Preferences", and "Crashpad" holds one
    // but is no profile. Brave therefore has no entry at all.
    PutEntries(system, Brave(generation) + L"Profile 1", {L"History"}, {}, "no profile");
    PutEntries(system, Brave(generation) + L"Crashpad", {L"Preferences"}, {}, "no profile");
    PutProfile(system, Vivaldi(generation) + L"Default", "vivaldi");
    // The JSON stops partway through. Vivaldi's "Default" is still listed, under its folder name.
    system.PutFile(Vivaldi(generation) + L"Local State", "{\"profile\":{\"info_cache\":{\"Default\":");
    PutProfile(system, Opera(generation), "opera");
}

// The order is Chrome, Edge, Vivaldi, Opera. Within Edge the order is Default, Profile 2, Profile
// 10: 10 comes after 2, although "Profile 10" sorts before "Profile 2" as plain text.
const std::vector<std::wstring> kFamilyLabels = {
    L"Google Chrome \u2014 Ann",        L"Google Chrome \u2014 Work",        L"Microsoft Edge \u2014 Default",
    L"Microsoft Edge \u2014 Travail \u00E9t\u00E9", L"Microsoft Edge \u2014 Profile 10", L"Vivaldi \u2014 Default",
    L"Opera"};

TEST(ChromiumFamily, BothPagesListEveryBrowserAndProfileWithTodaysChoiceFirst) {
    // Each of the four runs builds a fresh wizard on its own system.
    for (const Generation& generation : {Vista(), Xp()}) {
        for (const wchar_t* operation : {L"Backup", L"Restore"}) {
            SCOPED_TRACE(std::string(generation.name) + " " + platform::ToUtf8(operation));
            support::Wizard wizard([&](fake::FakeSystem& system) { PutFamily(system, generation); });
            wizard.Choose(operation, L"Chrome");
            // The page is read from the active form, since Backup and Restore show different pages
            // (TForm8 and TForm9 in the tests below).
            const std::wstring page = wizard.app.ActiveForm()->ClassName();
            EXPECT_EQ(Labels(wizard, page), kFamilyLabels);
            EXPECT_EQ(Selected(wizard, page), L"Google Chrome \u2014 Ann");
        }
    }
}

// Today's choice is Chrome's profile found by the pages' own search, wherever
// it lies; without it, the first browser installed; without any, nothing.
TEST(ChromiumFamily, TheDefaultEntryIsWhatThePageFoundByItsSearch) {
    // The first entry of labels is the one expected to be selected; an empty labels means an empty
    // list and no selection.
    const struct {
        const char* scene;
        std::function<void(fake::FakeSystem&)> put;
        std::vector<std::wstring> labels;
    } cases[] = {
        {"Chrome in the Application Data folder wins",
         [](fake::FakeSystem& system) {
             // The roaming and the local profile are both "Default" and there is no "Local State",
             // so two identical labels appear. Selected compares text only and cannot tell which
             // of the two is chosen.
             PutProfile(system, Vista().appData + L"\\Google\\Chrome\\User Data\\Default", "roaming");
             system.PutFile(Vista().appData + L"\\Google\\Chrome\\User Data\\Default\\Bookmarks", "{}");
             PutProfile(system, Chrome(Vista()) + L"Default", "local");
         },
         {L"Google Chrome \u2014 Default", L"Google Chrome \u2014 Default"}},
        {"a fresh Chrome without Bookmarks",
         [](fake::FakeSystem& system) { PutProfile(system, Chrome(Vista()) + L"Default", "fresh"); },
         {L"Google Chrome \u2014 Default"}},
        {"Edge alone", [](fake::FakeSystem& system) { PutProfile(system, Edge(Vista()) + L"Profile 3", "edge"); },
         {L"Microsoft Edge \u2014 Profile 3"}},
        {"a profile folder without Preferences",
         [](fake::FakeSystem& system) { PutEntries(system, Edge(Vista()) + L"Default", {L"History"}, {}, "edge"); },
         {}},
        {"nothing installed", [](fake::FakeSystem&) {}, {}},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.scene);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            run.put(system);
        });
        wizard.Choose(L"Backup", L"Chrome");
        EXPECT_EQ(Labels(wizard, L"TForm8"), run.labels);
        EXPECT_EQ(Selected(wizard, L"TForm8"), run.labels.empty() ? L"" : run.labels.front());
        // The destination goes into JvDirectoryEdit2, and Button1 then starts the job, whose
        // messages and finish are checked below.
        wizard.Type(L"TForm8", L"JvDirectoryEdit2", L"D:\\out");
        wizard.Click(L"TForm8", L"Button1");
        if (run.labels.empty()) {
            EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Settings Files Not Found."});
        } else {
            EXPECT_TRUE(wizard.backend.MessageTexts().empty());
            EXPECT_TRUE(Finished(wizard, L"TForm8"));
        }
    }
}

// A profile other than the first goes out whole, its passwords with "Web
// Data", and comes back into another browser of the family.
TEST(ChromiumFamily, AnEdgeProfileGoesOutWithItsPasswordsAndComesBackIntoBrave) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        PutFamily(system, Vista());
        // These two extra files exist only in Edge's "Profile 2". Finding them in the backup shows
        // that the chosen profile went out, not the first one.
        PutEntries(system, Edge(Vista()) + L"Profile 2", {L"Login Data For Account", L"Login Data For Account-wal"}, {},
                   "edge second");
        // Brave gets a real profile here so it appears as a restore target.
        PutProfile(system, Brave(Vista()) + L"Default", "brave");
    });
    wizard.Choose(L"Backup", L"Chrome");
    wizard.Select(L"TForm8", L"ComboBox1", L"Microsoft Edge \u2014 Travail \u00E9t\u00E9");
    RunAgain(wizard, L"TForm8", L"D:\\edge");
    // These are the five files PutProfile writes plus the two added above. Matching BackupTopLevel
    // exactly means nothing else was saved at the top.
    const std::set<std::wstring> saved = {L"Preferences",          L"History",
                                          L"Web Data",             L"Login Data",
                                          L"Login Data-journal",   L"Login Data For Account",
                                          L"Login Data For Account-wal"};
    EXPECT_EQ(BackupTopLevel(wizard.system, L"D:\\edge"), saved);
    // Every profile has a "Login Data". The mark shows this one came from "edge second".
    EXPECT_EQ(wizard.system.Content(L"D:\\edge\\Login Data"), Content(L"Login Data", "edge second"));

    wizard.Click(L"TForm8", L"< Back");
    wizard.Choose(L"Restore", L"Chrome");
    wizard.Select(L"TForm9", L"ComboBox1", L"Brave \u2014 Default");
    // Chrome and Edge are running, but Brave is not. The restore still goes through without a
    // message, so only the chosen browser's process is checked.
    wizard.system.SetProcesses({L"chrome.exe", L"msedge.exe"});
    RunAgain(wizard, L"TForm9", L"D:\\edge");
    EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    // After the restore, Brave's "Default" holds the same listing of the saved names as Edge's
    // "Profile 2".
    EXPECT_EQ(ListingOf(wizard.system, Brave(Vista()) + L"Default", saved),
              ListingOf(wizard.system, Edge(Vista()) + L"Profile 2", saved));
}

TEST(ChromiumFamily, TheRestoreRefusesWhileTheChosenBrowserRuns) {
    const struct {
        const wchar_t* choice;
        const wchar_t* exe;
        const wchar_t* message;
    } cases[] = {{L"Google Chrome \u2014 Ann", L"chrome.exe", L"Please Close Google Chrome"},
                 {L"Microsoft Edge \u2014 Default", L"msedge.exe", L"Please Close Microsoft Edge"},
                 {L"Vivaldi \u2014 Default", L"vivaldi.exe", L"Please Close Vivaldi"},
                 {L"Opera", L"opera.exe", L"Please Close Opera"}};
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(run.choice));
        support::Wizard wizard([](fake::FakeSystem& system) {
            PutFamily(system, Vista());
            // The backup folder needs an entry for the restore to have something to copy.
            PutEntries(system, L"D:\\backup", {L"History"}, {}, "backup");
        });
        // The process is set before the page opens, and the refusal comes when the job runs.
        wizard.system.SetProcesses({run.exe});
        wizard.Choose(L"Restore", L"Chrome");
        wizard.Select(L"TForm9", L"ComboBox1", run.choice);
        // A C: listing equal before and after shows that the refused restore wrote nothing.
        const std::string before = wizard.system.TreeListing(L"C:\\");
        RunAgain(wizard, L"TForm9", L"D:\\backup");
        EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{run.message});
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\"), before);
    }
}

// "Microsoft Edge" leads to the Chrome pages with Edge's first profile
// chosen; "Opera" to them with today's Opera chosen where no Opera 6 to 12
// settings exist, and to the Opera pages where they do.
TEST(ChromiumFamily, TheIntroPagesEdgeAndOperaRowsChooseTheirBrowser) {
    const struct {
        const wchar_t* operation;
        const wchar_t* row;
        bool oldOpera;
        std::wstring page;
        std::wstring selected;
    } cases[] = {{L"Backup", L"Microsoft Edge", false, L"TForm8", L"Microsoft Edge \u2014 Default"},
                 {L"Restore", L"Microsoft Edge", false, L"TForm9", L"Microsoft Edge \u2014 Default"},
                 {L"Backup", L"Opera", false, L"TForm8", L"Opera"},
                 {L"Restore", L"Opera", false, L"TForm9", L"Opera"},
                 {L"Backup", L"Opera", true, L"TForm2", L""},
                 {L"Backup", L"Chrome", false, L"TForm8", L"Google Chrome \u2014 Ann"}};
    for (const auto& run : cases) {
        SCOPED_TRACE(platform::ToUtf8(std::wstring(run.operation) + L" " + run.row));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            PutFamily(system, Vista());
            // The qualification is needed because this file's own Opera(const Generation&) hides
            // scenes::Opera inside the unnamed namespace.
            if (run.oldOpera) scenes::Opera().Put(system, Vista().roaming, "old opera");
        });
        wizard.Choose(run.operation, run.row);
        // ASSERT_EQ returns from the whole test, so a wrong page here skips the remaining cases.
        ASSERT_EQ(wizard.app.ActiveForm()->ClassName(), run.page);
        // The old-Opera case lands on TForm2, which has no list, so its selection is not checked.
        if (!run.selected.empty()) EXPECT_EQ(Selected(wizard, run.page), run.selected);
    }
}

// A Chrome page shown again after "< Back" lists anew and starts from its default.
TEST(ChromiumFamily, TheChoiceStartsAgainFromTheDefaultWhenThePageIsShownAgain) {
    support::Wizard wizard([](fake::FakeSystem& system) { PutFamily(system, Vista()); });
    wizard.Choose(L"Backup", L"Microsoft Edge");
    EXPECT_EQ(Selected(wizard, L"TForm8"), L"Microsoft Edge \u2014 Default");
    wizard.Click(L"TForm8", L"< Back");
    // Brave gets a profile while the page is away. The longer list afterwards proves the page
    // searched again rather than reusing its first list.
    PutProfile(wizard.system, Brave(Vista()) + L"Default", "brave");
    wizard.Choose(L"Backup", L"Chrome");
    // Edge was selected before "< Back", but Chrome's row now starts from Chrome's default, not
    // the earlier choice.
    EXPECT_EQ(Selected(wizard, L"TForm8"), L"Google Chrome \u2014 Ann");
    EXPECT_EQ(Labels(wizard, L"TForm8").size(), kFamilyLabels.size() + 1);
}

}  // namespace
