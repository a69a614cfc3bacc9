// The checks before a job, in their order: the browser running, the settings
// file, the location, the profile folder. A refusal changes nothing.
#include <gtest/gtest.h>

#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

struct Refusal {
    const wchar_t* operation;
    const wchar_t* browser;
    // Only the file name is given; the scene places it under a program folder.
    const wchar_t* running;  // a process of that name runs; empty: none
    // When true, PutBrowser puts that browser's settings so the settings check passes.
    bool settingsFile;
    const wchar_t* location;  // empty: the edit keeps its placeholder
    const wchar_t* message;
};

// Puts the settings each browser's page looks for under the Vista folders; any other name gets
// Chrome's files.
void PutBrowser(fake::FakeSystem& system, const std::wstring& browser) {
    if (browser == L"Internet Explorer")
        system.PutFile(Vista().appData + L"\\Microsoft\\Internet Explorer\\brndlog.txt", "brand");
    else if (browser == L"Firefox")
        PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a.default",
                   FirefoxFolder(Vista().roaming) + L"Profiles\\a.default", "live");
    else if (browser == L"Opera")
        Opera().Put(system, Vista().local, "live");
    else if (browser == L"Safari")
        Safari().Put(system, Vista().local, "live");
    else
        PutEntries(system, ChromeFolder(Vista().local), kChromeFiles, kChromeFolders, "live");
}

// For each page the cases reach one check at a time: a running browser refuses even without
// settings, missing settings refuse even with a location typed, and a location of spaces or a tab
// counts as none.
TEST(JobPreconditions, EachPageRefusesInItsOrderAndChangesNothing) {
    const Refusal cases[] = {
        {L"Backup", L"Firefox", L"FIREFOX.EXE", false, L"", L"Please Close Firefox"},
        {L"Backup", L"Firefox", L"", false, L"", L"Settings Files Not Found."},
        {L"Backup", L"Firefox", L"", true, L"", L"Please Select Backup Location"},
        {L"Backup", L"Firefox", L"", true, L"   ", L"Please Select Backup Location"},
        {L"Restore", L"Firefox", L"firefox.exe", false, L"", L"Please Close Firefox"},
        {L"Restore", L"Firefox", L"", false, L"D:\\backup", L"Settings Files Not Found."},
        {L"Restore", L"Firefox", L"", true, L"", L"Please Select Backup Location"},
        {L"Backup", L"Chrome", L"", false, L"", L"Settings Files Not Found."},
        {L"Backup", L"Chrome", L"", true, L"", L"Please Select Backup Location"},
        {L"Restore", L"Chrome", L"chrome.exe", false, L"", L"Please Close Google Chrome"},
        {L"Restore", L"Chrome", L"", false, L"D:\\backup", L"Settings Files Not Found."},
        {L"Restore", L"Chrome", L"", true, L"", L"Please Select Backup Location"},
        {L"Backup", L"Internet Explorer", L"", false, L"", L"Settings Files Not Found."},
        {L"Backup", L"Internet Explorer", L"", true, L"", L"Please Select Backup Location"},
        {L"Restore", L"Internet Explorer", L"IEXPLORE.EXE", false, L"", L"Please Close Internet Explorer"},
        {L"Restore", L"Internet Explorer", L"", false, L"D:\\backup", L"Settings Files Not Found."},
        {L"Restore", L"Internet Explorer", L"", true, L"", L"Please Select Backup Location"},
        {L"Backup", L"Opera", L"", false, L"", L"Settings Files Not Found."},
        {L"Backup", L"Opera", L"", true, L"", L"Please Select Backup Location"},
        {L"Restore", L"Opera", L"Opera.exe", false, L"", L"Please Close Opera"},
        {L"Restore", L"Opera", L"", false, L"D:\\backup", L"Settings Files Not Found."},
        {L"Restore", L"Opera", L"", true, L"", L"Please Select Backup Location"},
        {L"Backup", L"Safari", L"", false, L"", L"Settings Files Not Found."},
        {L"Backup", L"Safari", L"", true, L"\t", L"Please Select Backup Location"},
        {L"Restore", L"Safari", L"safari.exe", false, L"", L"Please Close Safari"},
        {L"Restore", L"Safari", L"", false, L"D:\\backup", L"Settings Files Not Found."},
        {L"Restore", L"Safari", L"", true, L"", L"Please Select Backup Location"},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(std::wstring(refusal.operation) + L" " + refusal.browser + L": " + refusal.message);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            // The browser's process runs from a folder path; the checks match on its file name.
            if (*refusal.running) system.SetProcesses({L"C:\\Program Files\\x\\" + std::wstring(refusal.running)});
            if (refusal.settingsFile) PutBrowser(system, refusal.browser);
            // A backup is always present on D:, so a refusal on a restore comes from the checks,
            // not from a missing backup.
            PutEntries(system, L"D:\\backup", kFirefoxFiles, kChromeFolders, "backup");
        });
        // Both drives are listed before the click so that any change, on either drive, fails the
        // test.
        const std::string before = wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\");
        wizard.Choose(refusal.operation, refusal.browser);
        // The page's class name is read from the active form, so the same steps serve both pages.
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        // An empty location leaves the edit's placeholder, which counts as no location.
        if (*refusal.location) wizard.Type(page, L"JvDirectoryEdit2", refusal.location);
        wizard.Click(page, L"Next >");

        EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{refusal.message});
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\"), before);
        // A refused job shows no tick at all.
        EXPECT_TRUE(VisibleTicks(wizard, page).empty());
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// A running Chrome, Internet Explorer, Opera or Safari does not stop a backup; a process whose name only begins
// with the browser's does not stop a restore.
TEST(JobPreconditions, OnlyTheBrowserItselfStopsAJob) {
    // These reuse Refusal with an empty message: each job must run without any message box.
    const Refusal cases[] = {
        {L"Backup", L"Chrome", L"chrome.exe", true, L"D:\\out", L""},
        {L"Backup", L"Internet Explorer", L"iexplore.exe", true, L"D:\\out", L""},
        {L"Restore", L"Chrome", L"chrome.exe.bak", true, L"D:\\backup", L""},
        {L"Restore", L"Firefox", L"firefox.exe2", true, L"D:\\backup", L""},
        {L"Backup", L"Opera", L"opera.exe", true, L"D:\\out", L""},
        {L"Backup", L"Safari", L"Safari.exe", true, L"D:\\out", L""},
    };
    for (const Refusal& run : cases) {
        SCOPED_TRACE(std::wstring(run.operation) + L" " + run.browser);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            // The process is given by its bare file name, with no folder.
            system.SetProcesses({run.running});
            PutBrowser(system, run.browser);
            // A minimal backup for Chrome and Firefox restores, so those cases have something to
            // copy.
            system.PutFile(L"D:\\backup\\Bookmarks", "{}");
            system.PutFile(L"D:\\backup\\prefs.js", "prefs");
        });
        const std::wstring page = RunJob(wizard, run.operation, run.browser, run.location);
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(Finished(wizard, page));
    }
}

// Every settings file name in the path found goes, so a user named like it
// leaves a profile folder that is not there: the pages say so and write nothing.
TEST(JobPreconditions, AProfileFolderLostToTheSettingsFileNameIsReported) {
    // Each case pairs a browser with a user name equal to that browser's settings file name.
    const struct {
        const wchar_t* browser;
        const wchar_t* user;
    } cases[] = {{L"Opera", L"speeddial.ini"}, {L"Safari", L"Bookmarks.plist"}};
    for (const auto& run : cases) {
        for (const wchar_t* operation : {L"Backup", L"Restore"}) {
            SCOPED_TRACE(std::wstring(operation) + L" " + run.browser);
            support::Wizard wizard([&](fake::FakeSystem& system) {
                UseGeneration(system, Vista());
                system.SetUserName(run.user);
                system.AddDrive(L'D');
                // The local folder contains the user name, so the profile path found holds the
                // settings file name twice.
                const std::wstring local = L"C:\\Users\\" + std::wstring(run.user) + L"\\AppData\\Local";
                (std::wstring(run.browser) == L"Opera" ? Opera() : Safari()).Put(system, local, "live");
                // Both browsers' backups share D:\backup, so each restore finds its own files
                // there.
                PutEntries(system, L"D:\\backup", kOperaFiles, kOperaFolders, "backup");
                PutEntries(system, L"D:\\backup", kSafariFiles, kSafariFolders, "backup");
            });
            const std::string before = wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\");
            const std::wstring location = std::wstring(operation) == L"Backup" ? L"D:\\out" : L"D:\\backup";
            // RunJob returns the page, checked below for not being finished.
            const std::wstring page = RunJob(wizard, operation, run.browser, location);

            EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{L"Profile Folder Not Found."});
            // Neither drive changes, so the report comes before any write.
            EXPECT_EQ(wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\"), before);
            EXPECT_FALSE(Finished(wizard, page));
        }
    }
}

}  // namespace
