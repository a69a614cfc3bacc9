// The checks before a job, in their order: the browser running, the settings
// file, the location, the profile folder. A refusal changes nothing.
#include <gtest/gtest.h>

#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

struct Refusal {
    const wchar_t* operation;
    const wchar_t* browser;
    const wchar_t* running;  // a process of that name runs; empty: none
    bool settingsFile;
    const wchar_t* location;  // empty: the edit keeps its placeholder
    const wchar_t* message;
};

void PutBrowser(fake::FakeSystem& system, const std::wstring& browser) {
    if (browser == L"Internet Explorer")
        system.PutFile(Vista().appData + L"\\Microsoft\\Internet Explorer\\brndlog.txt", "brand");
    else if (browser == L"Firefox")
        PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/a.default",
                   FirefoxFolder(Vista().roaming) + L"Profiles\\a.default", "live");
    else
        PutEntries(system, ChromeFolder(Vista().local), kChromeFiles, kChromeFolders, "live");
}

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
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(std::wstring(refusal.operation) + L" " + refusal.browser + L": " + refusal.message);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            if (*refusal.running) system.SetProcesses({L"C:\\Program Files\\x\\" + std::wstring(refusal.running)});
            if (refusal.settingsFile) PutBrowser(system, refusal.browser);
            PutEntries(system, L"D:\\backup", kFirefoxFiles, kChromeFolders, "backup");
        });
        const std::string before = wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\");
        wizard.Choose(refusal.operation, refusal.browser);
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        if (*refusal.location) wizard.Type(page, L"JvDirectoryEdit2", refusal.location);
        wizard.Click(page, L"Next >");

        EXPECT_EQ(wizard.backend.MessageTexts(), std::vector<std::wstring>{refusal.message});
        EXPECT_EQ(wizard.system.TreeListing(L"C:\\") + wizard.system.TreeListing(L"D:\\"), before);
        EXPECT_TRUE(VisibleTicks(wizard, page).empty());
        EXPECT_FALSE(Finished(wizard, page));
    }
}

// A running Chrome or Internet Explorer does not stop a backup; a process whose name only begins
// with the browser's does not stop a restore.
TEST(JobPreconditions, OnlyTheBrowserItselfStopsAJob) {
    const Refusal cases[] = {
        {L"Backup", L"Chrome", L"chrome.exe", true, L"D:\\out", L""},
        {L"Backup", L"Internet Explorer", L"iexplore.exe", true, L"D:\\out", L""},
        {L"Restore", L"Chrome", L"chrome.exe.bak", true, L"D:\\backup", L""},
        {L"Restore", L"Firefox", L"firefox.exe2", true, L"D:\\backup", L""},
    };
    for (const Refusal& run : cases) {
        SCOPED_TRACE(std::wstring(run.operation) + L" " + run.browser);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            system.SetProcesses({run.running});
            PutBrowser(system, run.browser);
            system.MakeFolder(L"D:\\backup");
        });
        const std::wstring page = RunJob(wizard, run.operation, run.browser, run.location);
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
        EXPECT_TRUE(Finished(wizard, page));
    }
}

}  // namespace
