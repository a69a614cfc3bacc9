// The intro page: dispatch to every page, "< Back", the enabling rule.
#include "e2e/Driver.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

// Every one of these buttons is checked as enabled or greyed after each operation in
// safe_operations_grey_the_browsers.
const wchar_t* const kBrowsers[] = {L"Internet Explorer", L"Firefox", L"Opera", L"Safari", L"Chrome"};

// One row for each way through the intro page: the operation and browser to press, and the caption
// and heading that identify the page they lead to.
struct Dispatch {
    const wchar_t* operation;
    const wchar_t* browser;   // empty: none chosen for this row
    const wchar_t* caption;
    const wchar_t* heading;
    const wchar_t* message = L"";  // shown as the page comes up, Opera not being installed
};

// In the intro page's order of tests; the browser chosen last stays chosen, so
// the rows without one also run with a greyed browser selected.
const Dispatch kDispatch[] = {
    {L"Backup", L"Internet Explorer", L"Tallowbox - Backup", L"Welcome to Internet Explorer Backup Wizard"},
    {L"Restore", L"Internet Explorer", L"Tallowbox - Restore", L"Welcome to Internet Explorer Restore Wizard"},
    {L"Backup", L"Firefox", L"Tallowbox - Backup", L"Welcome to Firefox Backup Wizard"},
    {L"Restore", L"Firefox", L"Tallowbox - Restore", L"Welcome to Firefox Restore Wizard"},
    {L"Backup", L"Opera", L"Tallowbox - Backup", L"Welcome to Opera Backup Wizard"},
    {L"Restore", L"Opera", L"Tallowbox - Restore", L"Welcome to Opera Restore Wizard"},
    {L"Restore", L"Chrome", L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard"},
    {L"Backup", L"Chrome", L"Tallowbox - Backup", L"Welcome to Google Chrome Backup Wizard"},
    {L"Backup", L"Safari", L"Tallowbox - Backup", L"Welcome to Safari Backup Wizard"},
    {L"Restore", L"Safari", L"Restore - Safari", L"Welcome to Safari Restore Wizard"},
    {L"Backup (Safe)", L"", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard"},
    {L"Restore (Safe)", L"", L"Tallowbox - Restore", L"Welcome to Safe Restore Wizard"},
    {L"Convert", L"", L"Convert - Opera", L"Welcome to Tallowbox Wizard", L"Settings Files Not Found."},
};

// This presses the row's buttons, waits for its page and answers any message, then waits until the
// intro page is hidden, so the handover is complete on return.
HWND ShowPage(const Program& program, HWND intro, const Dispatch& row) {
    Click(FindControl(intro, L"Button", row.operation));
    // An empty browser skips the click, which leaves the browser of an earlier row chosen.
    if (*row.browser) Click(FindControl(intro, L"Button", row.browser));
    // The press is posted rather than clicked, because Click waits for it to be handled, and the
    // Convert row's message box would hold that wait until answered.
    PostClick(FindControl(intro, L"Button", L"Next >"));
    HWND page = WaitPage(program, row.caption, row.heading);
    if (*row.message) AnswerMessageBox(program, row.message);
    WaitHidden(program, kIntro);
    return page;
}

}  // namespace

E2E_SCENARIO(intro_dispatches_every_row) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    // Each row starts from the intro page that the previous row went back to, in table order.
    for (const Dispatch& row : kDispatch) {
        HWND page = ShowPage(program, intro, row);
        Click(FindControl(page, L"Button", L"< Back"));
        WaitWindow(program, kIntro);
        // The page must be hidden, not merely behind the intro page.
        Expect(!Visible(page), Narrow(row.heading) + " hidden after \"< Back\"");
    }
}

E2E_SCENARIO(intro_next_without_choice_stays) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    // The first press comes with nothing chosen, the second with an operation but no browser;
    // neither may open a page.
    Click(FindControl(intro, L"Button", L"Next >"));
    Click(FindControl(intro, L"Button", L"Backup"));
    Click(FindControl(intro, L"Button", L"Next >"));
    Expect(VisibleWindows(program) == std::vector<HWND>{intro}, "only the intro page visible");
}

E2E_SCENARIO(back_keeps_the_choices) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    HWND page = ShowPage(program, intro, kDispatch[2]);
    // The first check box is unticked once; after going back and returning through the intro page
    // it must still be unticked, so the page keeps its state between visits.
    HWND history = CheckBoxes(page).front();
    Click(history);
    Click(FindControl(page, L"Button", L"< Back"));
    WaitWindow(program, kIntro);
    Expect(Checked(FindControl(intro, L"Button", L"Backup")), "\"Backup\" still selected");
    Expect(Checked(FindControl(intro, L"Button", L"Firefox")), "\"Firefox\" still selected");
    PostClick(FindControl(intro, L"Button", L"Next >"));
    WaitPage(program, kDispatch[2].caption, kDispatch[2].heading);
    Expect(!Checked(history), "the untick kept on the page");
}

E2E_SCENARIO(safe_operations_grey_the_browsers) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", L"Firefox"));
    // Greying and ordinary operations alternate, so each step flips the browsers between greyed
    // and enabled.
    const struct {
        const wchar_t* operation;
        bool browsersEnabled;
    } steps[] = {{L"Backup (Safe)", false}, {L"Restore", true}, {L"Restore (Safe)", false},
                 {L"Backup", true},         {L"Convert", false}};
    for (const auto& step : steps) {
        Click(FindControl(intro, L"Button", step.operation));
        for (const wchar_t* browser : kBrowsers)
            Expect(Enabled(FindControl(intro, L"Button", browser)) == step.browsersEnabled,
                   Narrow(browser) + (step.browsersEnabled ? " enabled" : " greyed") + " after " + Narrow(step.operation));
        // Greying does not clear the choice: Firefox, clicked once before the loop, stays checked
        // through every step.
        Expect(Checked(FindControl(intro, L"Button", L"Firefox")), "the chosen browser stays chosen");
    }
}

E2E_SCENARIO(only_activation_from_the_program_counts) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    // The file is made empty in the program's working directory; its disappearance shows that the
    // intro page was activated.
    const std::wstring update = program.WorkingDirectory() + L"\\Update.exe";
    auto updateExists = [&] { return ::GetFileAttributesW(update.c_str()) != INVALID_FILE_ATTRIBUTES; };
    ::CloseHandle(::CreateFileW(update.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    Expect(updateExists(), "an \"Update.exe\" to be deleted by the intro page's activation");

    // Activation that comes back from another program's window must leave the file in place.
    ForeignWindow other;
    other.Activate();
    SwitchTo(intro);
    Expect(updateExists(), "coming back from another program is no activation of the intro page");

    // Closing the about box gives activation back from within the program, which must delete the
    // file; WaitUntil gives it time to do so.
    Click(FindControl(intro, L"Button", L"?"));
    Click(FindControl(WaitWindow(program, L"About"), L"Button", L"OK"));
    WaitUntil([&] { return !updateExists(); }, "the intro page activated on return from the about box");
}

// Also run against the packaged program by tests/package-check.
E2E_SCENARIO(starts_at_the_intro_page) {
    Program program(exePath);
    HWND intro = WaitWindow(program, kIntro);
    Expect(VisibleWindows(program) == std::vector<HWND>{intro}, "the intro page alone on screen");
    // Closing the only window shown must end the whole program.
    Close(intro);
    Expect(program.WaitExit() == 0, "the program ends with exit code 0 when the intro page is closed");
}
