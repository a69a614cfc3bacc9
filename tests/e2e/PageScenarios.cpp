// The shared page behaviour: "Select All" / "Deselect", the about box, ending
// the program, and the backup-location test.
#include "e2e/Driver.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

// Chooses the operation and, when browser is not empty, the browser on the intro page. It then
// presses "Next >" and waits for the page with this caption and heading. The safe pages pass an
// empty browser because they take no browser choice on the intro page.
HWND ShowPage(const Program& program, const wchar_t* operation, const wchar_t* browser, const wchar_t* caption,
              const wchar_t* heading) {
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", operation));
    if (*browser) Click(FindControl(intro, L"Button", browser));
    PostClick(FindControl(intro, L"Button", L"Next >"));
    return WaitPage(program, caption, heading);
}

// Every box but the exception follows the button; the exception keeps its state.
void ExpectAllBut(HWND page, HWND exception, bool checked, const std::string& after) {
    // With a null exception, every check box on the page must match checked, since no box handle
    // equals null.
    for (HWND box : CheckBoxes(page))
        if (box != exception) Expect(Checked(box) == checked, Narrow(Text(box)) + (checked ? " ticked" : " unticked") + " after " + after);
}

}  // namespace

// Because no exception is passed, "Select All" must tick every box, including "Cache", which
// starts disabled and unticked and ignores a click from the user.
E2E_SCENARIO(chrome_select_all_includes_cache) {
    Program program(exePath);
    HWND page = ShowPage(program, L"Restore", L"Chrome", L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard");
    HWND cache = FindControl(page, L"Button", L"Cache");
    Expect(!Checked(cache) && !Enabled(cache), "\"Cache\" unticked and disabled at start");
    Click(cache);
    Expect(!Checked(cache), "a disabled box ignores the user");
    Click(FindControl(page, L"Button", L"Deselect"));
    ExpectAllBut(page, nullptr, false, "\"Deselect\"");
    Click(FindControl(page, L"Button", L"Select All"));
    ExpectAllBut(page, nullptr, true, "\"Select All\"");
    Click(FindControl(page, L"Button", L"Deselect"));
    Expect(!Checked(cache), "\"Cache\" unticked by \"Deselect\"");
}

// Here "Dialup" is the exception: it is left out of both checks, and then it is checked itself to
// show that "Select All" left it unticked.
E2E_SCENARIO(ie_select_all_leaves_dialup) {
    Program program(exePath);
    HWND page = ShowPage(program, L"Backup", L"Internet Explorer", L"Tallowbox - Backup",
                         L"Welcome to Internet Explorer Backup Wizard");
    HWND dialup = FindControl(page, L"Button", L"Dialup");
    Click(FindControl(page, L"Button", L"Deselect"));
    ExpectAllBut(page, dialup, false, "\"Deselect\"");
    Click(FindControl(page, L"Button", L"Select All"));
    ExpectAllBut(page, dialup, true, "\"Select All\"");
    Expect(!Checked(dialup) && !Enabled(dialup), "\"Dialup\" unticked and disabled");
}

// The two Static lookups in the about box are the check that it shows the program name and
// "1.1.0". Their results are not used.
E2E_SCENARIO(about_box_opens_and_closes) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", L"?"));
    HWND about = WaitWindow(program, L"About");
    FindControl(about, L"Static", L"Tallowbox");
    FindControl(about, L"Static", L"1.1.0");
    Click(FindControl(about, L"Button", L"OK"));
    WaitHidden(program, L"About");
    Expect(Visible(intro), "the intro page stays");
}

// Opening and closing the about box from a safe page must bring back the page as it was: "Next >"
// shown and "Finish" hidden.
E2E_SCENARIO(about_box_returns_to_next) {
    Program program(exePath);
    HWND page = ShowPage(program, L"Backup (Safe)", L"", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard");
    Click(FindControl(page, L"Button", L"?"));
    Click(FindControl(WaitWindow(program, L"About"), L"Button", L"OK"));
    WaitHidden(program, L"About");
    Expect(Visible(FindControl(page, L"Button", L"Next >")), "\"Next >\" shown on the page");
    Expect(!Visible(FindControl(page, L"Button", L"Finish")), "\"Finish\" hidden on the page");
}

E2E_SCENARIO(ending_the_program) {
    // Four ways, from each combination of on the intro page or on a page with the close box or
    // "Cancel". Each runs a fresh program that must exit with code 0.
    const struct {
        const char* how;
        bool onPage;
        bool closeBox;
    } ways[] = {{"Cancel on the intro page", false, false},
                {"closing the intro page", false, true},
                {"Cancel on a page", true, false},
                {"closing a page", true, true}};
    for (const auto& way : ways) {
        Program program(exePath);
        HWND window = way.onPage ? ShowPage(program, L"Restore", L"Opera", L"Tallowbox - Restore",
                                            L"Welcome to Opera Restore Wizard")
                                 : WaitWindow(program, kIntro);
        if (way.closeBox)
            Close(window);
        else
            PostClick(FindControl(window, L"Button", L"Cancel"));
        Expect(program.WaitExit() == 0, std::string("exit code 0 after ") + way.how);
    }
}

// The location edit still holds its text "Backup location:", so "Next >" is refused with a
// message, and the page does not move on.
E2E_SCENARIO(placeholder_location_is_refused) {
    Program program(exePath);
    HWND page = ShowPage(program, L"Backup (Safe)", L"", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard");
    HWND next = FindControl(page, L"Button", L"Next >");
    PostClick(next);
    AnswerMessageBox(program, L"Please Select Backup Location");
    Expect(Visible(next), "\"Next >\" stays");
    Expect(!Visible(FindControl(page, L"Button", L"Finish")), "\"Finish\" stays hidden");
}

E2E_SCENARIO(browse_button_fills_the_location) {
    Program program(exePath);
    HWND page = ShowPage(program, L"Backup (Safe)", L"", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard");
    HWND location = FindControl(page, L"Edit", L"Backup location:");
    PostClick(FindControl(page, L"Button", L"..."));
    // The folder browser is waited for as a message box. While it is open, "< Back" on the page
    // must have no effect.
    const MessageBoxWindow browser = WaitMessageBox(program);
    Click(FindControl(page, L"Button", L"< Back"));
    Expect(Visible(page), "the page ignores \"< Back\" while the folder browser is open");
    Answer(browser, IDCANCEL);
    Expect(Text(location) == L"Backup location:", "a cancelled browser leaves the location");

    PostClick(FindControl(page, L"Button", L"..."));
    Answer(WaitMessageBox(program), IDOK);
    // find returns 1 only for a drive path such as "C:\Users", where the colon sits right after
    // the drive letter.
    WaitUntil([&] { return Text(location).find(L":\\") == 1; }, "the chosen folder in the location");
}

E2E_SCENARIO(input_waits_while_a_box_is_open) {
    Program program(exePath);
    HWND page = ShowPage(program, L"Backup (Safe)", L"", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard");
    HWND location = FindControl(page, L"Edit", L"Backup location:");
    // The untouched location makes "Next >" open the refusal box. While the box is open, the
    // clicks, the typed text and the WM_CLOSE below must not take effect.
    PostClick(FindControl(page, L"Button", L"Next >"));
    const MessageBoxWindow box = WaitMessageBox(program);
    Click(FindControl(page, L"Button", L"Cancel"));
    Click(FindControl(page, L"Button", L"Chrome"));
    SetText(location, L"D:\\typed while busy");
    ::SendMessageW(page, WM_CLOSE, 0, 0);
    Answer(box);
    Expect(Visible(page), "the page still open");
    Expect(!Checked(FindControl(page, L"Button", L"Chrome")), "no browser chosen while busy");
    // The text set while the box was open is expected back at "Backup location:" once the box is
    // answered.
    Expect(Text(location) == L"Backup location:", "the typed text taken back");
    PostClick(FindControl(page, L"Button", L"Cancel"));
    Expect(program.WaitExit() == 0, "\"Cancel\" works again afterwards");
}

E2E_SCENARIO(enter_presses_the_default_button) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", L"Restore"));
    HWND chrome = FindControl(intro, L"Button", L"Chrome");
    // Enter is posted to the radio button rather than to "Next >". Reaching the Chrome restore
    // page shows that the default button took the key.
    Click(chrome);
    ::PostMessageW(chrome, WM_KEYDOWN, VK_RETURN, 0);
    WaitPage(program, L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard");
}
