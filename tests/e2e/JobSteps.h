#pragma once
// Steps of the job scenarios: the pages by their names, driven from the intro
// page through "Select All" and a typed location to "Finish" or a refusal,
// on the profile layout of a Windows generation.
#include <windows.h>

#include <memory>
#include <set>
#include <string>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"

namespace e2e {

std::set<std::wstring> Names(const std::set<std::wstring>& files, const std::set<std::wstring>& folders);

struct Layout {
    const wchar_t* version;  // as Wine's prefix takes it
    ProfilePlaces places;
};

Layout Generation6();
Layout Generation5();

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

extern const PageNames kFirefoxBackup;
extern const PageNames kFirefoxRestore;
extern const PageNames kChromeBackup;
extern const PageNames kChromeRestore;

// The location edit of a job page; what names the page in a failure.
HWND LocationEdit(HWND page, const std::string& what);
// The page's edits that show: the location's, and the undo folder's once a restore is done.
std::vector<HWND> VisibleEdits(HWND page);

// From the intro page to the page, "Select All", the location typed; returns
// the page with its "Next >" still to press.
HWND PreparePage(const Program& program, const PageNames& names, const std::wstring& location);
// Runs the page's job to its end and goes back to the intro page.
void RunToFinish(const Program& program, const PageNames& names, const std::wstring& location);
// Presses "Next >", answers the message and goes back to the intro page.
void ExpectRefused(const Program& program, const PageNames& names, const std::wstring& location,
                   const std::wstring& message);

// The same two on a page already prepared, whichever page it is; what names
// the page in a failure.
void FinishPreparedPage(HWND page, const std::string& what);
void ExpectPreparedPageRefused(const Program& program, HWND page, const std::wstring& message);

// A Chrome profile seeded with these files and folders, of which the pages
// save the entries named in saved; work is the scenario's folder.
struct ChromeSeed {
    const std::set<std::wstring>& files;
    const std::set<std::wstring>& folders;
    const std::set<std::wstring>& saved;
    std::wstring work;
};

// The profile goes into a new backup folder, comes back byte for byte after
// it was lost with the backup left as it was, and a running Chrome stops the
// restore before it changes anything.
void ChromeRoundTrip(const std::wstring& exePath, const Layout& layout, const ChromeSeed& seed);

// A user with two Chrome profiles ("Ann", "Work"), Edge, Brave and today's
// Opera, for the Chrome pages' list; taken away at the end of the scope.
std::unique_ptr<Scratch> SeedChromiumFamily();

}  // namespace e2e
