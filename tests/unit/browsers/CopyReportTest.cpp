// What a page shows of its folder copies: the bar in the bottom band while a
// long copy runs, the queue served as it moves, and at the end one box naming
// the files that could not be copied; those items get no tick.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

const std::wstring kChromeProfile = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data\\Default";

// A Chrome profile whose "Extensions" folder holds many small files, each
// taking 5 ms to copy.
support::Wizard ChromeWithExtensions(int files) {
    return support::Wizard([files](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.SetCopyDuration(5);
        system.AddDrive(L'D');
        PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live");
        for (int i = 0; i < files; ++i)
            system.PutFile(kChromeProfile + L"\\Extensions\\ext" + std::to_wstring(i % 7) + L"\\f" + std::to_wstring(i),
                           "x");
    });
}

// 400 files of 5 ms: two seconds, in which the bar moves four times a second.
TEST(CopyReport, ALongCopyShowsTheBarMovingAndHidesItAtTheEnd) {
    auto wizard = ChromeWithExtensions(400);
    const std::wstring page = RunJob(wizard, L"Backup", L"Chrome", L"D:\\out");

    // The short copies of the other items keep it hidden; the long one shows it from start to end.
    const auto& states = wizard.backend.BarStates();
    const auto shown = [](const std::wstring& state) { return state.rfind(L"shown ", 0) == 0; };
    const auto first = std::find_if(states.begin(), states.end(), shown);
    const auto end = std::find_if_not(first, states.end(), shown);
    EXPECT_GE(end - first, 6);
    EXPECT_LE(end - first, 10);
    for (auto state = first + 1; state != end; ++state)
        EXPECT_GT(std::stoi(state->substr(6)), std::stoi((state - 1)->substr(6)));
    ASSERT_NE(end, states.end());
    EXPECT_EQ(*end, L"hidden 1000");
    EXPECT_EQ(std::find_if(end, states.end(), shown), states.end());
    EXPECT_GE(wizard.backend.ServedMessages(), 6);
    EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    EXPECT_TRUE(Finished(wizard, page));
    EXPECT_EQ(VisibleTicks(wizard, page).count(8), 1u);
}

TEST(CopyReport, ShortCopiesShowNoBar) {
    auto wizard = ChromeWithExtensions(0);
    const std::wstring page = RunJob(wizard, L"Backup", L"Chrome", L"D:\\out");

    for (const std::wstring& state : wizard.backend.BarStates()) EXPECT_EQ(state.rfind(L"hidden", 0), 0u) << state;
    EXPECT_FALSE(wizard.Control(page, L"ProgressBar1").Visible());
    EXPECT_TRUE(Finished(wizard, page));
}

TEST(CopyReport, FilesThatCouldNotBeCopiedAreNamedInOneBoxAtTheEnd) {
    const struct {
        const char* what;
        std::vector<std::wstring> held;
        std::wstring text;
    } cases[] = {
        {"one file",
         {L"Extensions\\ext3\\f10"},
         L"1 file could not be copied:\n\n" + kChromeProfile +
             L"\\Extensions\\ext3\\f10\nThe process cannot access the file because it is being used by another process."},
        {"more than the box names",
         {L"Extensions\\ext0\\f0", L"Extensions\\ext0\\f7", L"Extensions\\ext0\\f14", L"Extensions\\ext1\\f1",
          L"Extensions\\ext1\\f8", L"Extensions\\ext1\\f15", L"Plugin Data\\top.dat"},
         L"... and 2 more."},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.what);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, kChromeProfile, kChromeFiles, kChromeFolders, "live");
            for (int i = 0; i < 40; ++i)
                system.PutFile(kChromeProfile + L"\\Extensions\\ext" + std::to_wstring(i % 7) + L"\\f" + std::to_wstring(i), "x");
            for (const std::wstring& held : run.held) system.Lock(kChromeProfile + L"\\" + held);
        });
        const std::wstring page = RunJob(wizard, L"Backup", L"Chrome", L"D:\\out");

        const auto texts = wizard.backend.MessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rfind(std::to_wstring(run.held.size()) + (run.held.size() == 1 ? L" file " : L" files "), 0), 0u);
        EXPECT_NE(texts[0].find(run.text), std::wstring::npos) << platform::ToUtf8(texts[0]);
        EXPECT_EQ(wizard.backend.Messages()[0].style, ui::kMbOk | ui::kMbIconWarning);
        EXPECT_EQ(VisibleTicks(wizard, page).count(8), 0u);   // Extensions
        EXPECT_EQ(VisibleTicks(wizard, page).count(5), 1u);   // a file item
        EXPECT_TRUE(Finished(wizard, page));
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\Extensions\\ext6\\f6"), "x");
    }
}

// A safe page's tree copy reports like an item's: the bar moves while the
// tree is copied, a file held open is named once at the end, and the
// browser's tick is withheld.
TEST(CopyReport, ASafeTreeCopyShowsTheBarAndReportsAHeldFile) {
    const std::wstring userData = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data";
    support::Wizard wizard([&](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        system.SetCopyDuration(5);
        system.PutFile(userData + L"\\Default\\Bookmarks", "{}");
        for (int i = 0; i < 200; ++i)
            system.PutFile(userData + L"\\Default\\f" + std::to_wstring(i), "x");
        system.Lock(userData + L"\\Default\\f100");
    });
    wizard.Choose(L"Backup (Safe)");
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    wizard.Select(page, L"RadioGroup2", L"Chrome");
    RunAgain(wizard, page, L"D:\\out");

    const auto& states = wizard.backend.BarStates();
    EXPECT_GE(std::count_if(states.begin(), states.end(),
                            [](const std::wstring& state) { return state.rfind(L"shown ", 0) == 0; }),
              5);
    EXPECT_EQ(states.back().rfind(L"hidden", 0), 0u);
    ASSERT_EQ(wizard.backend.MessageTexts().size(), 1u);
    EXPECT_NE(wizard.backend.MessageTexts()[0].find(L"1 file could not be copied:\n\n" + userData +
                                                    L"\\Default\\f100\nThe process cannot access the file"),
              std::wstring::npos)
        << platform::ToUtf8(wizard.backend.MessageTexts()[0]);
    EXPECT_FALSE(wizard.Control(page, L"Image7").Visible()) << "Chrome's tick";
    EXPECT_TRUE(Finished(wizard, page));
    EXPECT_EQ(wizard.system.Content(L"D:\\out\\User Data\\Default\\f199"), "x");
}

}  // namespace
