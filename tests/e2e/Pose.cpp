/*
 * Holds the program still in a named state so a picture can be taken from outside. DriveTo clicks
 * from the intro page to that state, waiting for each page it opens. Pose then waits briefly for
 * the last repaint, creates the ready file as the signal, and polls until something outside
 * deletes it. For the "chrome-" states it first seeds Chromium-family browsers, kept alive through
 * the whole pose.
 */
#include "e2e/Pose.h"

#include <memory>

#include "e2e/Driver.h"
#include "e2e/JobSteps.h"

namespace e2e {

namespace {

// An empty browser string skips the second click; browser must not be null, since its first
// character is read.
void Choose(HWND intro, const wchar_t* operation, const wchar_t* browser) {
    Click(FindControl(intro, L"Button", operation));
    if (*browser) Click(FindControl(intro, L"Button", browser));
}

// Any state other than the ones tested here throws StepFailed. "intro" makes its choices but stays
// on the intro page. "safe-page" also ticks Firefox on the page that opens.
void DriveTo(const Program& program, const std::wstring& state) {
    HWND intro = WaitWindow(program, kIntro);
    if (state == L"intro") {
        Choose(intro, L"Backup", L"Firefox");
    } else if (state == L"item-page") {
        Choose(intro, L"Backup", L"Firefox");
        PostClick(FindControl(intro, L"Button", L"Next >"));
        WaitPage(program, L"Tallowbox - Backup", L"Welcome to Firefox Backup Wizard");
    } else if (state == L"safe-page") {
        Choose(intro, L"Backup (Safe)", L"");
        PostClick(FindControl(intro, L"Button", L"Next >"));
        HWND page = WaitPage(program, L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard");
        Click(FindControl(page, L"Button", L"Firefox"));
    } else if (state == L"chrome-backup" || state == L"chrome-restore") {
        const bool backup = state == L"chrome-backup";
        Choose(intro, backup ? L"Backup" : L"Restore", L"Chrome");
        PostClick(FindControl(intro, L"Button", L"Next >"));
        WaitPage(program, backup ? L"Tallowbox - Backup" : L"Tallowbox - Restore",
                 backup ? L"Welcome to Google Chrome Backup Wizard" : L"Welcome to Google Chrome Restore Wizard");
    } else if (state == L"about") {
        Click(FindControl(intro, L"Button", L"?"));
        WaitWindow(program, L"About");
    } else {
        throw StepFailed("unknown state " + Narrow(state));
    }
}

}  // namespace

void Pose(const std::wstring& exePath, const std::wstring& state, const std::wstring& readyFile) {
    // Declared before program, so the program is destroyed first and the seeded browsers are
    // removed after it has ended. For other states the pointer stays null and nothing is seeded.
    const std::unique_ptr<Scratch> browsers = state.starts_with(L"chrome-") ? SeedChromiumFamily() : nullptr;
    Program program(exePath);
    DriveTo(program, state);
    ::Sleep(300);  // let the last repaint reach the screen
    // CREATE_ALWAYS replaces a leftover ready file. The loop below has no time limit and checks
    // every 50 ms whether the file still exists.
    HANDLE ready = ::CreateFileW(readyFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    Expect(ready != INVALID_HANDLE_VALUE, "the ready file created");
    ::CloseHandle(ready);
    while (::GetFileAttributesW(readyFile.c_str()) != INVALID_FILE_ATTRIBUTES) ::Sleep(50);
}

}  // namespace e2e
