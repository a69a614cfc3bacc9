// The Firefox pages serve Firefox and the browsers built on it: every profile
// of each "profiles.ini" listed, the one in use marked, Firefox's profile in
// use chosen first, a job on the profile chosen and the running check of the
// chosen browser.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// Roaming adds the folder below to the roaming path and ends with a backslash, ready for a file or
// "Profiles\..." part.
std::wstring Roaming(const std::wstring& below) { return Vista().roaming + below + L"\\"; }

void PutFamily(fake::FakeSystem& system) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    const std::wstring firefox = FirefoxFolder(Vista().roaming);
    system.PutFile(firefox + L"profiles.ini", TodaysProfilesIni());
    PutEntries(system, firefox + L"Profiles\\used.default-release", {L"prefs.js", L"places.sqlite"}, {}, "used");
    PutEntries(system, firefox + L"Profiles\\old.default", {L"prefs.js"}, {}, "old");
    // LibreWolf's "Default=1" marks "default-default" in use; "Banking" has no such line and gets
    // no mark.
    system.PutFile(Roaming(L"\\librewolf") + L"profiles.ini",
                   "[Profile0]\r\nName=default-default\r\nIsRelative=1\r\nPath=Profiles/lw.default-default\r\n"
                   "Default=1\r\n[Profile1]\r\nName=Banking\r\nIsRelative=1\r\nPath=Profiles/lw.banking\r\n");
    PutEntries(system, Roaming(L"\\librewolf") + L"Profiles\\lw.default-default", {L"prefs.js", L"key4.db"}, {},
               "librewolf");
    PutEntries(system, Roaming(L"\\librewolf") + L"Profiles\\lw.banking", {L"prefs.js"}, {}, "banking");
    // A damaged "profiles.ini" lists nothing; a browser without one is not there.
    system.PutFile(Roaming(L"\\Waterfox") + L"profiles.ini", std::string("\xFF\xFE[\0P\0", 6));
    // Zen has a profile folder but no "profiles.ini", so it is not listed.
    PutEntries(system, Roaming(L"\\zen") + L"Profiles\\z.default", {L"prefs.js"}, {}, "zen");
}

std::wstring Selected(const support::Wizard& wizard, const std::wstring& page) {
    const auto& list = wizard.Get<ui::ComboBox>(page, L"ComboBox1");
    return list.ItemIndex() < 0 ? L"" : list.Items().at(list.ItemIndex());
}

TEST(FirefoxFamily, BothPagesListEveryProfileWithFirefoxsProfileInUseFirst) {
    for (const wchar_t* operation : {L"Backup", L"Restore"}) {
        SCOPED_TRACE(platform::ToUtf8(operation));
        support::Wizard wizard(PutFamily);
        wizard.Choose(operation, L"Firefox");
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        EXPECT_EQ(wizard.Get<ui::ComboBox>(page, L"ComboBox1").Items(),
                  (std::vector<std::wstring>{L"Firefox \u2014 default-release (in use)", L"Firefox \u2014 default",
                                             L"LibreWolf \u2014 default-default (in use)",
                                             L"LibreWolf \u2014 Banking"}));
        EXPECT_EQ(Selected(wizard, page), L"Firefox \u2014 default-release (in use)");
    }
}

TEST(FirefoxFamily, ALibreWolfProfileGoesOutAndComesBackWhileFirefoxRuns) {
    support::Wizard wizard(PutFamily);
    // Firefox is running, yet the LibreWolf backup and restore give no message. The running check
    // looks only at LibreWolf, the chosen browser.
    wizard.system.SetProcesses({L"firefox.exe"});
    wizard.Choose(L"Backup", L"Firefox");
    wizard.Select(L"TForm4", L"ComboBox1", L"LibreWolf \u2014 default-default (in use)");
    RunAgain(wizard, L"TForm4", L"D:\\lw");
    EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    EXPECT_EQ(wizard.system.Content(L"D:\\lw\\key4.db"), Content(L"key4.db", "librewolf"));

    const std::wstring profile = Roaming(L"\\librewolf") + L"Profiles\\lw.default-default\\";
    // Damaging key4.db makes the restore's effect visible: afterwards the file again holds the
    // "librewolf" content.
    wizard.system.PutFile(profile + L"key4.db", "lost");
    wizard.Click(L"TForm4", L"< Back");
    wizard.Choose(L"Restore", L"Firefox");
    wizard.Select(L"TForm5", L"ComboBox1", L"LibreWolf \u2014 default-default (in use)");
    RunAgain(wizard, L"TForm5", L"D:\\lw");
    EXPECT_EQ(wizard.system.Content(profile + L"key4.db"), Content(L"key4.db", "librewolf"));

    // Now LibreWolf itself runs. The restore is refused and key4.db keeps "changed".
    wizard.system.SetProcesses({L"librewolf.exe"});
    wizard.system.PutFile(profile + L"key4.db", "changed");
    wizard.Click(L"TForm5", L"< Back");
    wizard.Choose(L"Restore", L"Firefox");
    wizard.Select(L"TForm5", L"ComboBox1", L"LibreWolf \u2014 default-default (in use)");
    RunAgain(wizard, L"TForm5", L"D:\\lw");
    EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Please Close LibreWolf"});
    EXPECT_EQ(wizard.system.Content(profile + L"key4.db"), "changed");
}

// Without Firefox the first browser of the family is chosen; without any,
// the page says so as it always did.
TEST(FirefoxFamily, WithoutFirefoxTheFirstBrowserFoundIsChosen) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        // The profile is absolute (IsRelative=0) and lies on D:. Its section has no Default line,
        // yet the expected label marks it in use.
        system.PutFile(Roaming(L"\\Floorp") + L"profiles.ini",
                       "[Profile0]\r\nName=Work\r\nIsRelative=0\r\nPath=D:\\Floorp Work\r\n");
        PutEntries(system, L"D:\\Floorp Work", {L"prefs.js"}, {}, "floorp");
    });
    RunJob(wizard, L"Backup", L"Firefox", L"D:\\out");
    EXPECT_EQ(Selected(wizard, L"TForm4"), L"Floorp \u2014 Work (in use)");
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\prefs.js"), Content(L"prefs.js", "floorp"));

    // With no browser of the family installed, the list is empty and the job reports the old
    // message.
    support::Wizard empty([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
    });
    RunJob(empty, L"Backup", L"Firefox", L"D:\\out");
    EXPECT_EQ(empty.backend.MessageTexts(), std::vector<std::wstring>{L"Settings Files Not Found."});
}

}  // namespace
