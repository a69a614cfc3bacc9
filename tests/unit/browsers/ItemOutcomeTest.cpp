// What the tick images say after a job: an item whose source is there but
// could not be copied shows none; a missing source had nothing to save.
#include <gtest/gtest.h>

#include <functional>

#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

// The Firefox profile path that PutEverything creates and the sabotage cases lock or mark
// read-only.
const std::wstring kFirefoxProfile = L"C:\\Users\\ann\\AppData\\Roaming\\Mozilla\\Firefox\\Profiles\\x1y2.default";
const std::wstring kChromeProfile = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data\\Default";

// Puts live profiles for both browsers and a backup for each, so every case can run either
// operation without further setup.
void PutEverything(fake::FakeSystem& system) {
    UseGeneration(system, Vista());
    system.AddDrive(L'D');
    PutFirefox(system, FirefoxFolder(Vista().roaming), L"Profiles/x1y2.default", kFirefoxProfile, "live");
    PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live");
    // The two browsers' backups share names ("Preferences"), so each has its own location.
    PutEntries(system, L"D:\\firefox", kFirefoxFiles, kFirefoxFolders, "backup");
    PutEntries(system, L"D:\\chrome", kChromeFiles, kChromeFolders, "backup");
}

TEST(ItemOutcome, AnItemThatCouldNotBeCopiedShowsNoTick) {
    const struct {
        const char* fault;
        const wchar_t* operation;
        const wchar_t* browser;
        std::function<void(fake::FakeSystem&)> sabotage;
        // The ticks that must be missing after the job; one held file can cost more than one item
        // its tick, as {3, 7} shows.
        std::set<int> withoutTick;
    } cases[] = {
        {"a profile file held open", L"Backup", L"Firefox",
         [](fake::FakeSystem& s) { s.Lock(kFirefoxProfile + L"\\places.sqlite"); }, {3, 7}},
        {"a backup file held open", L"Restore", L"Firefox",
         [](fake::FakeSystem& s) { s.Lock(L"D:\\firefox\\key3.db"); }, {11}},
        {"a read-only profile file", L"Restore", L"Firefox",
         [](fake::FakeSystem& s) { s.SetReadOnly(kFirefoxProfile + L"\\cookies.sqlite", true); }, {4}},
        {"a file where a folder goes", L"Backup", L"Firefox",
         [](fake::FakeSystem& s) { s.PutFile(L"D:\\out\\searchplugins", "in the way"); }, {13}},
        {"a folder where a file goes", L"Backup", L"Chrome",
         [](fake::FakeSystem& s) { s.MakeFolder(L"D:\\out\\Web Data"); }, {17}},
        {"a read-only profile file", L"Restore", L"Chrome",
         [](fake::FakeSystem& s) { s.SetReadOnly(kChromeProfile + L"\\History", true); }, {10}},
        {"an earlier copy held open", L"Backup", L"Chrome",
         [](fake::FakeSystem& s) {
             s.PutFile(L"D:\\out\\Extensions\\top.dat", "earlier");
             s.Lock(L"D:\\out\\Extensions\\top.dat");
         },
         {8}},
        {"a locked file in a folder", L"Restore", L"Chrome",
         [](fake::FakeSystem& s) { s.Lock(L"D:\\chrome\\Plugin Data\\top.dat"); }, {13}},
    };
    for (const auto& run : cases) {
        // Two traces stack, so a failure shows the operation and browser as well as the fault.
        SCOPED_TRACE(std::wstring(run.operation) + L" " + run.browser);
        SCOPED_TRACE(run.fault);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            PutEverything(system);
            run.sabotage(system);
        });
        const bool backup = std::wstring(run.operation) == L"Backup";
        const bool firefox = std::wstring(run.browser) == L"Firefox";
        // A backup always writes to D:\out; a restore reads from the browser's own backup
        // location.
        const std::wstring page =
            RunJob(wizard, run.operation, run.browser, backup ? L"D:\\out" : firefox ? L"D:\\firefox" : L"D:\\chrome");

        // The tick set of a full run differs per browser: Chrome's lacks 4.
        std::set<int> expected = firefox
                                     ? std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}
                                     : std::set<int>{3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        // Removing the failed items' ticks from the full set leaves exactly the ticks the job must
        // still show.
        for (int tick : run.withoutTick) expected.erase(tick);
        EXPECT_EQ(VisibleTicks(wizard, page), expected);
        // A failed item does not stop the job; the page still finishes.
        EXPECT_TRUE(Finished(wizard, page));
    }
}

}  // namespace
