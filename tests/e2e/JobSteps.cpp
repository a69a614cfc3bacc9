/*
 * Drives the browser job pages for the scenarios. PreparePage takes the program from the intro
 * page to a job page with everything selected and a location typed. FinishPreparedPage or
 * ExpectPreparedPageRefused then presses "Next >" and goes back to the intro page, so each run
 * starts and ends there; RunToFinish and ExpectRefused chain these steps. ChromeRoundTrip uses
 * them for a backup, a restore into a lost profile and a refused restore while chrome.exe runs,
 * comparing the profile tree each time. SeedChromiumFamily builds several browser profiles, owned
 * by the Scratch it returns.
 */
#include "e2e/JobSteps.h"

#include <memory>
#include <vector>

#include "e2e/Driver.h"

namespace e2e {

// This is the union of the two sets, so a name in both appears once: {"a"} and {"a","b"} give
// {"a","b"}.
std::set<std::wstring> Names(const std::set<std::wstring>& files, const std::set<std::wstring>& folders) {
    std::set<std::wstring> names = files;
    names.insert(folders.begin(), folders.end());
    return names;
}

// Generation 6 pins Wine to win7 with the Users folders; generation 5 pins winxp64 with Documents
// and Settings, which the scenario must create through DocumentsAndSettingsTree.
Layout Generation6() { return {L"win7", UsersPlaces()}; }
Layout Generation5() { return {L"winxp64", DocumentsAndSettingsPlaces()}; }

const PageNames kFirefoxBackup{L"Backup", L"Firefox", L"Tallowbox - Backup", L"Welcome to Firefox Backup Wizard"};
const PageNames kFirefoxRestore{L"Restore", L"Firefox", L"Tallowbox - Restore", L"Welcome to Firefox Restore Wizard"};
// The intro button reads "Chrome" while the page heading says "Google Chrome".
const PageNames kChromeBackup{L"Backup", L"Chrome", L"Tallowbox - Backup", L"Welcome to Google Chrome Backup Wizard"};
const PageNames kChromeRestore{L"Restore", L"Chrome", L"Tallowbox - Restore",
                               L"Welcome to Google Chrome Restore Wizard"};

// From the intro page to the page, "Select All", the location typed; returns
// the page with its "Next >" still to press.
HWND PreparePage(const Program& program, const PageNames& names, const std::wstring& location) {
    HWND intro = WaitWindow(program, kIntro);
    Click(FindControl(intro, L"Button", names.operation));
    Click(FindControl(intro, L"Button", names.browser));
    PostClick(FindControl(intro, L"Button", L"Next >"));
    HWND page = WaitPage(program, names.caption, names.heading);
    // Every item gets ticked, so the jobs cover all the entries the scenarios seed.
    Click(FindControl(page, L"Button", L"Select All"));
    SetText(LocationEdit(page, Narrow(names.heading)), location);
    return page;
}

// The edit keeps what was typed on an earlier visit, so it is found as the
// page's first edit; the undo folder's, after a restore, comes second.
HWND LocationEdit(HWND page, const std::string& what) {
    const std::vector<HWND> edits = Controls(page, L"Edit");
    // There must be exactly two edits with the first one shown; any other count fails the step
    // instead of typing into the wrong edit.
    Expect(edits.size() == 2 && Visible(edits[0]), what + ": the location edit first of two");
    return edits[0];
}

std::vector<HWND> VisibleEdits(HWND page) {
    std::vector<HWND> edits;
    for (HWND edit : Controls(page, L"Edit"))
        if (Visible(edit)) edits.push_back(edit);
    return edits;
}

void RunToFinish(const Program& program, const PageNames& names, const std::wstring& location) {
    FinishPreparedPage(PreparePage(program, names, location), Narrow(names.heading));
}

void ExpectRefused(const Program& program, const PageNames& names, const std::wstring& location,
                   const std::wstring& message) {
    ExpectPreparedPageRefused(program, PreparePage(program, names, location), message);
}

// The click returns once the job has ended, its pauses included.
void FinishPreparedPage(HWND page, const std::string& what) {
    Click(FindControl(page, L"Button", L"Next >"));
    // "Finish" showing proves the job ran to its end; "< Back" then returns to the intro page for
    // the next run.
    Expect(Visible(FindControl(page, L"Button", L"Finish")), what + ": \"Finish\" after the job");
    Click(FindControl(page, L"Button", L"< Back"));
}

void ExpectPreparedPageRefused(const Program& program, HWND page, const std::wstring& message) {
    // The press is posted because the refusal's message box is modal, and a plain Click would wait
    // on it.
    PostClick(FindControl(page, L"Button", L"Next >"));
    AnswerMessageBox(program, message);
    // "Next >" still showing means the page never moved on to its job.
    Expect(Visible(FindControl(page, L"Button", L"Next >")), "\"Next >\" stays after the refusal");
    Click(FindControl(page, L"Button", L"< Back"));
}

void ChromeRoundTrip(const std::wstring& exePath, const Layout& layout, const ChromeSeed& seed) {
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring chrome = layout.places.local + L"\\Google";
    const std::wstring profile = chrome + L"\\Chrome\\User Data\\Default";
    // This folder is not made here; the backup job creates it.
    const std::wstring backup = seed.work + L"\\backups\\chrome";
    Scratch scratch({chrome, seed.work});
    SeedEntries(profile, seed.files, seed.folders, "saved");
    // Saved passwords go with "Web Data".
    WriteFileBytes(profile + L"\\Login Data", std::string("passwords\0\xFF", 11));
    std::set<std::wstring> savedNames = seed.saved;
    savedNames.insert(L"Login Data");
    // Only top-level entries named in savedNames are compared; anything else in the profile is
    // left out.
    const Tree saved = Only(ReadTree(profile), savedNames);

    Program program(exePath);
    RunToFinish(program, kChromeBackup, backup);
    ExpectSameTree(WithoutManifests(ReadTree(backup)), saved, "Chrome backup folder");

    // The profile is lost; a fresh Chrome has written its bookmarks file again.
    DeleteTree(profile);
    // A fresh Bookmarks with other bytes must be overwritten by the restore.
    WriteFileBytes(profile + L"\\Bookmarks", "{}");
    RunToFinish(program, kChromeRestore, backup);
    // The whole profile is compared, so the restore must leave no entry beyond the saved ones.
    ExpectSameTree(ReadTree(profile), saved, "restored Chrome profile");
    // The restore must read the backup without changing it.
    ExpectSameTree(WithoutManifests(ReadTree(backup)), saved, "Chrome backup folder after the restore");

    RunningProgram running(L"chrome.exe");
    // History is changed after the restore, so a refused restore that wrote anything would differ
    // from this snapshot.
    WriteFileBytes(profile + L"\\History", "changed since");
    const Tree before = ReadTree(profile);
    ExpectRefused(program, kChromeRestore, backup, L"Please Close Google Chrome");
    ExpectSameTree(ReadTree(profile), before, "Chrome profile after the refusal");
}

std::unique_ptr<Scratch> SeedChromiumFamily() {
    const ProfilePlaces places = UsersPlaces();
    // The Scratch exists before any seeding, so every folder written below is removed once the
    // caller drops the returned pointer.
    auto scratch = std::make_unique<Scratch>(std::set<std::wstring>{
        places.local + L"\\Google", places.local + L"\\Microsoft\\Edge", places.local + L"\\BraveSoftware",
        places.roaming + L"\\Opera Software"});
    const std::wstring chrome = places.local + L"\\Google\\Chrome\\User Data";
    SeedEntries(chrome + L"\\Default", {L"Bookmarks", L"Preferences"}, {}, "pose");
    SeedEntries(chrome + L"\\Profile 1", {L"Preferences"}, {}, "pose");
    // Local State names both Chrome profiles: Default as Ann and Profile 1 as Work.
    WriteFileBytes(chrome + L"\\Local State",
                   "{\"profile\":{\"info_cache\":{\"Default\":{\"name\":\"Ann\"},\"Profile 1\":{\"name\":\"Work\"}}}}");
    SeedEntries(places.local + L"\\Microsoft\\Edge\\User Data\\Default", {L"Preferences"}, {}, "pose");
    SeedEntries(places.local + L"\\BraveSoftware\\Brave-Browser\\User Data\\Default", {L"Preferences"}, {}, "pose");
    SeedEntries(places.roaming + L"\\Opera Software\\Opera Stable", {L"Preferences"}, {}, "pose");
    return scratch;
}

}  // namespace e2e
