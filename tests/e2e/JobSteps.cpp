#include "e2e/JobSteps.h"

#include <vector>

namespace e2e {

namespace {
const std::wstring kIntro = L"Tallowbox 1.1.0";
}  // namespace

Layout Generation6() { return {L"win7", UsersPlaces()}; }
Layout Generation5() { return {L"winxp64", DocumentsAndSettingsPlaces()}; }

std::set<std::wstring> Names(const std::set<std::wstring>& files, const std::set<std::wstring>& folders) {
    std::set<std::wstring> names = files;
    names.insert(folders.begin(), folders.end());
    return names;
}

HWND PreparePage(const Program& program, const PageNames& names, const std::wstring& location) {
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", names.operation));
    Click(FindControl(intro, L"Button", names.browser));
    PostClick(FindControl(intro, L"Button", L"Next >"));
    HWND page = WaitPage(program, names.caption, names.heading);
    Click(FindControl(page, L"Button", L"Select All"));
    // The edit keeps what was typed on an earlier visit, so it is found as the page's one edit.
    const std::vector<HWND> edits = Controls(page, L"Edit");
    Expect(edits.size() == 1, Narrow(names.heading) + ": one location edit");
    SetText(edits[0], location);
    return page;
}

void RunToFinish(const Program& program, const PageNames& names, const std::wstring& location) {
    HWND page = PreparePage(program, names, location);
    Click(FindControl(page, L"Button", L"Next >"));
    Expect(Visible(FindControl(page, L"Button", L"Finish")), Narrow(names.heading) + ": \"Finish\" after the job");
    Click(FindControl(page, L"Button", L"< Back"));
}

void ExpectRefused(const Program& program, const PageNames& names, const std::wstring& location,
                   const std::wstring& message) {
    HWND page = PreparePage(program, names, location);
    PostClick(FindControl(page, L"Button", L"Next >"));
    AnswerMessageBox(program, message);
    Expect(Visible(FindControl(page, L"Button", L"Next >")), "\"Next >\" stays after the refusal");
    Click(FindControl(page, L"Button", L"< Back"));
}

}  // namespace e2e
