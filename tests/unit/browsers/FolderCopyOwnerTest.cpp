// Which folder copies belong to the program's main window: any box the shell
// shows for a failed page copy is owned by it; CopyFolderTree has no owner.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Text.h"
#include "platform/WinConstants.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// Each row is one folder copy that a page hands to the shell. The row is found by its source and
// checked for operation, flags, exact target and owner. Owned rows expect the main window's
// handle; the rest expect 0.
TEST(FolderCopyOwner, PageCopiesAreOwnedByTheMainWindowAndTreeCopiesByNone) {
    // This is the profile folder with a trailing "\". Restore rows drop that last character to
    // form their exact expected target.
    const std::wstring firefox = FirefoxFolder(Vista().roaming) + L"Profiles\\p\\";
    const std::wstring chrome = ChromeFolder(Vista().local);
    const std::wstring opera = Opera().Parent(Vista().local);
    const std::wstring apple = Safari().Parent(Vista().local);
    const struct {
        const wchar_t* operation;
        const wchar_t* browser;
        std::wstring source;
        std::wstring target;
        bool owned;
    } copies[] = {
        {L"Backup", L"Firefox", firefox + L"extensions", L"D:\\out", false},
        {L"Backup", L"Firefox", firefox + L"preferences", L"D:\\out\\", true},
        {L"Backup", L"Firefox", firefox + L"searchplugins", L"D:\\out\\", true},
        {L"Backup", L"Firefox", firefox + L"chrome", L"D:\\out\\", true},
        {L"Restore", L"Firefox", L"D:\\in\\extensions", firefox.substr(0, firefox.size() - 1), false},
        {L"Restore", L"Firefox", L"D:\\in\\chrome", firefox.substr(0, firefox.size() - 1), false},
        {L"Backup", L"Chrome", chrome + L"Extensions", L"D:\\out", false},
        {L"Backup", L"Chrome", chrome + L"Cache", L"D:\\out", false},
        {L"Restore", L"Chrome", L"D:\\in\\Plugin Data", chrome, false},
        {L"Restore", L"Chrome", L"D:\\in\\Cache", chrome, true},
        {L"Backup", L"Opera", opera + L"\\profile\\keyboard", L"D:\\out\\", true},
        {L"Backup", L"Opera", opera + L"\\mail", L"D:\\out\\", true},
        {L"Backup", L"Opera", opera + L"\\profile\\dictionaries", L"D:\\out\\", true},
        {L"Restore", L"Opera", L"D:\\in\\keyboard", opera + L"\\profile\\", false},
        {L"Restore", L"Opera", L"D:\\in\\mail", opera, false},
        {L"Backup", L"Safari", apple + L"\\Safari\\Cookies", L"D:\\out", false},
        {L"Backup", L"Safari", apple + L"\\Preferences", L"D:\\out", false},
        {L"Restore", L"Safari", L"D:\\in\\PubSub", apple + L"\\Safari", false},
        {L"Restore", L"Safari", L"D:\\in\\Preferences", apple, false},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(platform::ToUtf8(copy.source));
        // Every row gets the same scene: all four browsers live on Vista, and D:\in holding each
        // folder that a restore row copies from.
        support::Wizard wizard([](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            const std::wstring firefoxFolder = FirefoxFolder(Vista().roaming);
            PutFirefox(system, firefoxFolder, L"Profiles/p", firefoxFolder + L"Profiles\\p", "live");
            PutEntries(system, ChromeFolder(Vista().local), kChromeFiles, kChromeFolders, "live");
            Opera().Put(system, Vista().local, "live");
            Safari().Put(system, Vista().local, "live");
            PutEntries(system, L"D:\\in", {},
                       {L"extensions", L"chrome", L"Plugin Data", L"Cache", L"keyboard", L"mail", L"PubSub",
                        L"Preferences"},
                       "backup");
        });
        wizard.Choose(copy.operation, copy.browser);
        // Each browser and operation opens its own form, so the page is read from the active form
        // rather than named in the row.
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        // "Select All" ticks every item, so each row's folder copy is among the requests.
        wizard.Click(page, L"Select All");
        RunAgain(wizard, page, std::wstring(copy.operation) == L"Backup" ? L"D:\\out" : L"D:\\in");

        const auto& requests = wizard.system.ShellRequests();
        // A request matches when its from-list is the source followed by one '\0'. The comparison
        // is on the whole wstring, so a longer or different list does not match.
        const auto request = std::find_if(requests.begin(), requests.end(), [&](const platform::ShellFileRequest& r) {
            return r.from == copy.source + L'\0';
        });
        // ASSERT stops the row here, because the checks below dereference the iterator.
        ASSERT_NE(request, requests.end());
        EXPECT_EQ(request->operation, platform::kFoCopy);
        EXPECT_EQ(request->flags, platform::kShellCopyFlags);
        EXPECT_EQ(request->to, copy.target + L'\0');
        EXPECT_EQ(request->owner, copy.owned ? wizard.app.MainWindowHandle() : 0);
        // Without a non-zero handle, an owned row expecting the handle would wrongly pass against
        // an owner of 0.
        EXPECT_NE(wizard.app.MainWindowHandle(), 0u);
    }
}

}  // namespace
