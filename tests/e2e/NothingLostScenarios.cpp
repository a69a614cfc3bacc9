// What the item pages promise whatever goes wrong, through the real program:
// a restore that runs out of disk space halfway leaves the profile's files as
// they were, names the file at the end and ticks only what arrived; a restore
// from a folder without a backup changes nothing and says so.
#include <cstdlib>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-nothing-lost";
const std::wstring kNothingToRestore =
    L"Backup Files Not Found.\n\nThe backup location holds none of the ticked items. Nothing was restored.";

// The tick image stands 20 pixels left of its box and 4 lower, 8 x 11, on
// the page's white: shown when any of its pixels is not white.
bool TickShown(HWND page, const std::wstring& caption) {
    RECT box;
    ::GetWindowRect(FindControl(page, L"Button", caption), &box);
    POINT corner{box.left - 20, box.top + 4};
    ::ScreenToClient(page, &corner);
    HDC dc = ::GetDC(page);
    bool painted = false;
    for (int y = 0; y < 11 && !painted; ++y)
        for (int x = 0; x < 8 && !painted; ++x)
            painted = (::GetPixel(dc, corner.x + x, corner.y + y) & 0xFFFFFF) != 0xFFFFFF;
    ::ReleaseDC(page, dc);
    return painted;
}

// The system's own text for an error, as the program shows it.
std::wstring SystemText(DWORD code) {
    wchar_t buffer[512];
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buffer,
                                    512, nullptr);
    std::wstring text(buffer, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
    return text;
}

// A Firefox whose profile lies at an absolute path, as "profiles.ini" allows.
void SeedFirefoxAt(const std::wstring& profile, const std::wstring& firefox) {
    WriteFileBytes(firefox + L"\\profiles.ini",
                   "[General]\r\nStartWithLastProfile=1\r\n\r\n[Profile0]\r\nName=default\r\nIsRelative=0\r\nPath=" +
                       Narrow(profile) + "\r\n");
}

}  // namespace

// The profile lies on drive S:, a volume of 256 KiB that tests/small-volume
// mounts, with about 150 KiB free: the backup's "places.sqlite" of 200 KiB
// does not fit, its cookies and preferences do.
E2E_SCENARIO(small_volume_restore_out_of_space_leaves_the_profile_as_it_was) {
    const wchar_t* drive = ::_wgetenv(L"TALLOWBOX_SMALL_VOLUME");
    if (!drive) throw StepFailed("no TALLOWBOX_SMALL_VOLUME: run through tests/small-volume");
    PinnedWindowsVersion pinned(L"win7");
    const std::wstring firefox = UsersPlaces().roaming + L"\\Mozilla\\Firefox";
    const std::wstring profile = std::wstring(drive) + L"\\profile";
    const std::wstring backup = kWork + L"\\backup";
    Scratch scratch({firefox, kWork, profile});
    SeedFirefoxAt(profile, firefox);
    WriteFileBytes(profile + L"\\places.sqlite", "the user's bookmarks");
    WriteFileBytes(profile + L"\\places.sqlite-wal", "the user's journal");
    WriteFileBytes(profile + L"\\cookies.sqlite", "the user's cookies");
    WriteFileBytes(profile + L"\\prefs.js", "the user's preferences");
    WriteFileBytes(profile + L"\\filler.bin", std::string(100 * 1024, 'f'));
    WriteFileBytes(backup + L"\\places.sqlite", std::string(200 * 1024, 'b'));
    WriteFileBytes(backup + L"\\cookies.sqlite", "saved cookies");
    WriteFileBytes(backup + L"\\prefs.js", "saved preferences");
    const Tree before = ReadTree(profile);

    Program program(exePath);
    HWND page = PreparePage(program, kFirefoxRestore, backup);
    PostClick(FindControl(page, L"Button", L"Next >"));
    const MessageBoxWindow report = WaitMessageBox(program);
    Expect(report.text.find(backup + L"\\places.sqlite\n" + SystemText(ERROR_DISK_FULL)) != std::wstring::npos,
           "the report names the file that did not fit, got \"" + Narrow(report.text) + "\"");
    Answer(report);
    WaitUntil([&] { return Visible(FindControl(page, L"Button", L"Finish")); }, "\"Finish\" after the job");

    Tree expected = before;
    expected[L"cookies.sqlite"] = "saved cookies";
    expected[L"prefs.js"] = "saved preferences";
    ExpectSameTree(ReadTree(profile), expected, "the profile after the restore ran out of space");
    Expect(!TickShown(page, L"Bookmarks"), "no tick for \"Bookmarks\"");
    Expect(!TickShown(page, L"History"), "no tick for \"History\"");
    Expect(TickShown(page, L"Cookies"), "a tick for \"Cookies\"");
    Expect(TickShown(page, L"Preferences"), "a tick for \"Preferences\"");
}

E2E_SCENARIO(restore_from_an_empty_folder_changes_nothing_and_says_so) {
    PinnedWindowsVersion pinned(L"win7");
    const std::wstring firefox = UsersPlaces().roaming + L"\\Mozilla\\Firefox";
    const std::wstring profile = firefox + L"\\Profiles\\e2e1.default";
    const std::wstring empty = kWork + L"\\empty";
    Scratch scratch({firefox, kWork});
    WriteFileBytes(firefox + L"\\profiles.ini",
                   "[Profile0]\r\nName=default\r\nIsRelative=1\r\nPath=Profiles/e2e1.default\r\n");
    WriteFileBytes(profile + L"\\places.sqlite", "the user's bookmarks");
    WriteFileBytes(profile + L"\\extensions\\own.xpi", "an extension");
    MakeFolders(empty);
    const Tree before = ReadTree(firefox);

    Program program(exePath);
    HWND page = PreparePage(program, kFirefoxRestore, empty);
    PostClick(FindControl(page, L"Button", L"Next >"));
    AnswerMessageBox(program, kNothingToRestore);
    Expect(Visible(FindControl(page, L"Button", L"Next >")), "\"Next >\" stays");
    ExpectSameTree(ReadTree(firefox), before, "the Firefox folder");
    Expect(!TickShown(page, L"Bookmarks") && !TickShown(page, L"Extensions"), "no tick");
}
