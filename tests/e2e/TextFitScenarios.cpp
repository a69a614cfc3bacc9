// No clipped text: every static text that a window of the program shows fits
// its control, measured here with the font the program makes for it (a font
// handle of the program's process means nothing in this one).
#include <algorithm>

#include "e2e/Driver.h"
#include "e2e/JobSteps.h"
#include "e2e/ProgramModel.h"
#include "e2e/Scenario.h"
#include "ui/Control.h"
#include "win32/FontCache.h"

namespace {

using namespace e2e;

const wchar_t* const kBrowsers[] = {L"Internet Explorer", L"Firefox", L"Opera", L"Safari", L"Chrome", L"Microsoft Edge"};
const wchar_t* const kOperationsWithBrowser[] = {L"Backup", L"Restore"};
const wchar_t* const kOperationsAlone[] = {L"Backup (Safe)", L"Restore (Safe)", L"Convert"};
// The Opera path page says so when the prefix has no Opera; the box is answered first.
const std::wstring kNoOpera = L"Settings Files Not Found.";

// One line of text without the blank side bearings of its first and last
// letters: the text needs room for its ink, and a neighbour may cover the rest.
RECT Ink(HDC dc, const std::wstring& text, RECT line) {
    ABC first{};
    ABC last{};
    if (text.empty() || !::GetCharABCWidthsW(dc, text.front(), text.front(), &first) ||
        !::GetCharABCWidthsW(dc, text.back(), text.back(), &last))
        return line;
    line.left += std::max(0, first.abcA);
    line.right -= std::max(0, last.abcC);
    return line;
}

// Collects every text that does not fit, so one run names them all.
class TextFitCheck {
public:
    // Every static text of the window whose own visibility is set, whether or not the window is shown.
    void ExpectFits(HWND window) {
        for (HWND text : Controls(window, L"Static"))
            if (::GetWindowLongW(text, GWL_STYLE) & WS_VISIBLE) ExpectFits(window, text);
        for (HWND list : Controls(window, L"ComboBox"))
            if (::GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE) ExpectItemsFit(window, list);
    }

    void ExpectAllFitted() const { Expect(misfits_.empty(), "every text fits its control; these do not:" + misfits_); }

private:
    void ExpectFits(HWND window, HWND text) {
        const ui::Control* model = model_.ControlOf(text);
        Expect(model != nullptr, "a control of the program's model for \"" + Narrow(Text(text)) + "\"");
        const LONG style = ::GetWindowLongW(text, GWL_STYLE);
        const bool wraps = (style & SS_TYPEMASK) == SS_LEFT;
        RECT client{};
        ::GetClientRect(text, &client);
        const std::wstring caption = Text(text);
        RECT needed{0, 0, wraps ? client.right : 0, 0};
        RECT drawn{};
        {
            win32::WindowDc screen(nullptr);
            win32::SelectedObject font(screen.Dc(), fonts_.Get(model->GetFont()));
            ::DrawTextW(screen.Dc(), caption.c_str(), static_cast<int>(caption.size()), &needed,
                        DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : 0));
            drawn = wraps ? needed : Ink(screen.Dc(), caption, needed);
        }
        const std::string where = "\n  \"" + Narrow(caption) + "\" in \"" + Narrow(Text(window)) + "\"";
        if (drawn.right > client.right || drawn.bottom > client.bottom)
            Note(where + " needs " + std::to_string(drawn.right) + " x " + std::to_string(drawn.bottom) + ", has " +
                 std::to_string(client.right) + " x " + std::to_string(client.bottom));
        // A text is also cut where its window ends or another control covers it.
        ::MapWindowPoints(text, window, reinterpret_cast<POINT*>(&drawn), 2);
        RECT inside{};
        ::GetClientRect(window, &inside);
        if (drawn.left < 0 || drawn.top < 0 || drawn.right > inside.right || drawn.bottom > inside.bottom)
            Note(where + " reaches past its window");
        for (HWND other : Controls(window)) {
            RECT area{};
            RECT common{};
            ::GetWindowRect(other, &area);
            ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
            if (other != text && (::GetWindowLongW(other, GWL_STYLE) & WS_VISIBLE) &&
                ::IntersectRect(&common, &drawn, &area))
                Note(where + " is covered by \"" + Narrow(Text(other)) + "\"");
        }
    }

    // Each item of a drop-down list within the box that shows the item chosen.
    void ExpectItemsFit(HWND window, HWND list) {
        const ui::Control* model = model_.ControlOf(list);
        Expect(model != nullptr, "a control of the program's model for a drop-down list");
        // Left of the drop button, inside the sunken edge, with a pixel either side
        // (the list's parts cannot be asked of another process under Wine).
        RECT client{};
        ::GetClientRect(list, &client);
        const int room = client.right - ::GetSystemMetrics(SM_CXVSCROLL) - 2 * ::GetSystemMetrics(SM_CXEDGE) - 2;
        win32::WindowDc screen(nullptr);
        win32::SelectedObject font(screen.Dc(), fonts_.Get(model->GetFont()));
        for (const std::wstring& item : ListItems(list)) {
            RECT needed{};
            ::DrawTextW(screen.Dc(), item.c_str(), static_cast<int>(item.size()), &needed,
                        DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            if (needed.right > room)
                Note("\n  \"" + Narrow(item) + "\" in \"" + Narrow(Text(window)) + "\" needs " +
                     std::to_string(needed.right) + ", has " + std::to_string(room));
        }
    }

    void Note(const std::string& misfit) {
        if (misfits_.find(misfit) == std::string::npos) misfits_ += misfit;
    }

    ProgramModel model_;
    win32::FontCache fonts_;
    std::string misfits_;
};

// From the intro page to the page of one choice, checked there, and back.
void VisitPage(const Program& program, HWND intro, const wchar_t* operation, const wchar_t* browser,
               TextFitCheck& check) {
    Click(FindControl(intro, L"Button", operation));
    if (*browser) Click(FindControl(intro, L"Button", browser));
    PostClick(FindControl(intro, L"Button", L"Next >"));
    if (std::wstring(operation) == L"Convert") AnswerMessageBox(program, kNoOpera);
    HWND page = nullptr;
    WaitUntil(
        [&] {
            const std::vector<HWND> shown = VisibleWindows(program);
            page = shown.size() == 1 && shown.front() != intro ? shown.front() : nullptr;
            return page != nullptr;
        },
        "the page of " + Narrow(operation) + " " + Narrow(browser) + " alone on screen");
    check.ExpectFits(page);
    Click(FindControl(page, L"Button", L"< Back"));
    WaitWindow(program, kIntro);
}

}  // namespace

// Each page is checked where a user reaches it, then every window the program
// made once more. A window is made when it is first shown: the update page,
// which shows no text, is never made here.
E2E_SCENARIO(every_text_fits_its_control) {
    const auto browsers = SeedChromiumFamily();  // the Chrome pages' list holds entries
    Program program(exePath);
    TextFitCheck check;
    HWND intro = WaitWindow(program, kIntro);
    check.ExpectFits(intro);
    Click(FindControl(intro, L"Button", L"?"));
    HWND about = WaitWindow(program, L"About");
    check.ExpectFits(about);
    Click(FindControl(about, L"Button", L"OK"));
    WaitHidden(program, L"About");
    for (const wchar_t* operation : kOperationsWithBrowser)
        for (const wchar_t* browser : kBrowsers) VisitPage(program, intro, operation, browser, check);
    for (const wchar_t* operation : kOperationsAlone) VisitPage(program, intro, operation, L"", check);
    for (HWND window : Windows(program)) check.ExpectFits(window);
    check.ExpectAllFitted();
}
