#pragma once
// Steps the job scenarios share: the Windows layouts they run on, the pages
// by their texts, and a page's job run from the intro page to "Finish" or to
// its refusal.
#include <windows.h>

#include <set>
#include <string>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"

namespace e2e {

struct Layout {
    const wchar_t* version;  // as Wine's prefix takes it
    ProfilePlaces places;
};

Layout Generation6();  // "win7", the "Users" layout
Layout Generation5();  // "winxp64", the "Documents and Settings" layout

// Wine has no "Documents and Settings"; the scenario makes the tree and takes it away.
struct DocumentsAndSettingsTree {
    Scratch scratch{{DocumentsAndSettings()}};
};

struct PageNames {
    const wchar_t* operation;
    const wchar_t* browser;
    const wchar_t* caption;
    const wchar_t* heading;
};

std::set<std::wstring> Names(const std::set<std::wstring>& files, const std::set<std::wstring>& folders);

// From the intro page to the page, "Select All", the location typed; returns
// the page with its "Next >" still to press.
HWND PreparePage(const Program& program, const PageNames& names, const std::wstring& location);
// Runs the page's job to its end and goes back to the intro page.
void RunToFinish(const Program& program, const PageNames& names, const std::wstring& location);
// The job refuses with the message, "Next >" stays; back to the intro page.
void ExpectRefused(const Program& program, const PageNames& names, const std::wstring& location,
                   const std::wstring& message);

}  // namespace e2e
