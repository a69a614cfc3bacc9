// Where each page's folder copies go: every file of the folder arrives under
// the folder's own name inside its target, through the program's folder copy
// (the page copy and CopyFolderTree alike), never through the shell.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// The rows are the same copies whose owner is checked elsewhere. Here the journal must show every
// file under the source arriving at the same relative path inside target\<folder name>. At least
// one file must arrive, and the shell must receive no request.
TEST(FolderCopyTargets, EveryFileOfAFolderArrivesUnderItsNameInsideItsTarget) {
    const std::wstring firefox = FirefoxFolder(Vista().roaming) + L"Profiles\\p\\";
    const std::wstring chrome = ChromeFolder(Vista().local);
    const std::wstring opera = Opera().Parent(Vista().local);
    const std::wstring apple = Safari().Parent(Vista().local);
    const struct {
        const wchar_t* operation;
        const wchar_t* browser;
        std::wstring source;
        std::wstring target;
    } copies[] = {
        {L"Backup", L"Firefox", firefox + L"extensions", L"D:\\out"},
        {L"Backup", L"Firefox", firefox + L"preferences", L"D:\\out\\"},
        {L"Backup", L"Firefox", firefox + L"searchplugins", L"D:\\out\\"},
        {L"Backup", L"Firefox", firefox + L"chrome", L"D:\\out\\"},
        {L"Restore", L"Firefox", L"D:\\in\\extensions", firefox.substr(0, firefox.size() - 1)},
        {L"Restore", L"Firefox", L"D:\\in\\chrome", firefox.substr(0, firefox.size() - 1)},
        {L"Backup", L"Chrome", chrome + L"Extensions", L"D:\\out"},
        {L"Backup", L"Chrome", chrome + L"Cache", L"D:\\out"},
        {L"Restore", L"Chrome", L"D:\\in\\Plugin Data", chrome},
        {L"Restore", L"Chrome", L"D:\\in\\Cache", chrome},
        {L"Backup", L"Opera", opera + L"\\profile\\keyboard", L"D:\\out\\"},
        {L"Backup", L"Opera", opera + L"\\mail", L"D:\\out\\"},
        {L"Backup", L"Opera", opera + L"\\profile\\dictionaries", L"D:\\out\\"},
        {L"Restore", L"Opera", L"D:\\in\\keyboard", opera + L"\\profile\\"},
        {L"Restore", L"Opera", L"D:\\in\\mail", opera},
        {L"Backup", L"Safari", apple + L"\\Safari\\Cookies", L"D:\\out"},
        {L"Backup", L"Safari", apple + L"\\Preferences", L"D:\\out"},
        {L"Restore", L"Safari", L"D:\\in\\PubSub", apple + L"\\Safari"},
        {L"Restore", L"Safari", L"D:\\in\\Preferences", apple},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(platform::ToUtf8(copy.source));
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
        const std::wstring page = wizard.app.ActiveForm()->ClassName();
        wizard.Click(page, L"Select All");
        RunAgain(wizard, page, std::wstring(copy.operation) == L"Backup" ? L"D:\\out" : L"D:\\in");

        // The target is normalised with a trailing "\", so both row forms work: "D:\out" and
        // "D:\out\" both become "D:\out\".
        const std::wstring target = copy.target.back() == L'\\' ? copy.target : copy.target + L'\\';
        // The destination is the target plus the source's last path piece. For example, the source
        // firefox + "extensions" with target "D:\out" gives "D:\out\extensions".
        const std::wstring into = target + copy.source.substr(copy.source.rfind(L'\\') + 1);
        // The trailing "\" limits matches to files inside the source folder, not to a sibling
        // whose name only starts with it.
        const std::wstring from = L"copy " + copy.source + L"\\";
        std::size_t arrived = 0;
        for (const std::wstring& line : wizard.system.Journal()) {
            // rfind(from, 0) == 0 is a starts-with test: lines that do not begin with from are
            // skipped.
            if (line.rfind(from, 0) != 0) continue;
            // The relative path starts at the "\" just after the source and runs up to " > ",
            // keeping its leading "\". For example, "copy D:\in\mail\top.dat > …" gives
            // "\top.dat".
            const std::wstring relative = line.substr(from.size() - 1, line.find(L" > ") - from.size() + 1);
            // The whole line is compared, so a wrong target folder, a missing folder name or a
            // renamed file fails the row.
            EXPECT_EQ(line, L"copy " + copy.source + relative + L" > " + into + relative);
            ++arrived;
        }
        // Requiring at least one arrival keeps a row whose folder is never copied from passing
        // with no lines checked.
        EXPECT_GT(arrived, 0u);
        // This holds the folder copies to the program's own copy, which the journal records.
        EXPECT_TRUE(wizard.system.ShellRequests().empty());
    }
}

}  // namespace
