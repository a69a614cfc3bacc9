// The Opera path page on the in-memory Windows: its own two candidates per
// generation, the edit, and one message for each showing from the intro page.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Text.h"
#include "platform/WinConstants.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

const std::vector<std::wstring> kNotFound{L"Settings Files Not Found."};

void PutSpeedDial(fake::FakeSystem& system, const std::wstring& operaFolder) {
    system.PutFile(operaFolder + L"\\profile\\speeddial.ini", "[Speed Dial 1]\r\n");
}

std::wstring EditText(const support::Wizard& wizard) { return wizard.Get<ui::Edit>(L"TForm15", L"Edit1").Text(); }

TEST(OperaPathPage, ShowsTheFolderAboveTheProfileFromItsOwnCandidates) {
    // The winner is the folder shown; none: nothing found.
    const SearchCase cases[] = {
        {Vista(), {L"local", L"roaming"}, L"local"},
        {Vista(), {L"roaming"}, L"roaming"},
        {Xp(), {L"local", L"roaming"}, L"roaming"},
        {Xp(), {L"local"}, L"local"},
        {OtherGeneration(), {L"roaming"}, L""},
        {OtherGeneration(), {L"local"}, L"local"},
        {Vista(), {L"appdata"}, L""},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(std::string(run.generation.name) + " shows " + platform::ToUtf8(run.winner));
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseSearchCase(system, run);
            for (const auto& where : run.installed) PutSpeedDial(system, Opera().Parent(SearchPlace(run, where)));
        });
        wizard.Choose(L"Convert");

        EXPECT_EQ(EditText(wizard), run.winner.empty() ? L"" : Opera().Parent(SearchPlace(run, run.winner)));
        EXPECT_EQ(wizard.backend.MessageTexts(), run.winner.empty() ? kNotFound : std::vector<std::wstring>{});
    }
}

// Closing the box, or coming back from the about box, activates the page
// again: the lookup runs each time, the message comes once for each showing
// from the intro page, and the edit keeps what it showed.
TEST(OperaPathPage, TheMessageComesOnceForEachShowingFromTheIntroPage) {
    const std::wstring opera = Opera().Parent(Vista().local);
    support::Wizard wizard([&](fake::FakeSystem& system) { UseSearchCase(system, {Vista(), {}, L""}); });
    wizard.Choose(L"Convert");
    EXPECT_EQ(wizard.backend.MessageTexts(), kNotFound);
    EXPECT_GE(std::count(wizard.backend.Activations().begin(), wizard.backend.Activations().end(), L"TForm15"), 2);

    PutSpeedDial(wizard.system, opera);
    wizard.Click(L"TForm15", L"?");
    wizard.ReturnTo(L"TForm15");
    EXPECT_EQ(EditText(wizard), opera) << "refreshed on coming back";

    wizard.system.DeleteFile(opera + L"\\profile\\speeddial.ini");
    wizard.ReturnTo(L"TAboutBox");
    wizard.ReturnTo(L"TForm15");
    EXPECT_EQ(wizard.backend.MessageTexts(), kNotFound) << "no second message in the same showing";
    EXPECT_EQ(EditText(wizard), opera);

    wizard.Click(L"TForm15", L"< Back");
    wizard.Click(L"TForm1", L"Next >");
    EXPECT_EQ(wizard.backend.MessageTexts(), (std::vector<std::wstring>{kNotFound[0], kNotFound[0]}));
    EXPECT_EQ(EditText(wizard), opera) << "the edit keeps its text when nothing is found";
    EXPECT_TRUE(wizard.Click(L"TForm15", L"Cancel"));
    EXPECT_TRUE(wizard.backend.TerminateAsked());
}

// An unreadable Windows directory is reported once for the showing, like the
// message, instead of after every close of the report; a "speeddial.ini" in
// the current directory is no hit.
TEST(OperaPathPage, ErrorsAndTheCurrentDirectoryGiveOneBox) {
    for (const bool unreadable : {true, false}) {
        SCOPED_TRACE(unreadable ? "Windows directory unreadable" : "speeddial.ini in the current directory");
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseSearchCase(system, {OtherGeneration(), {}, L""});
            system.SetCurrentDirectory(L"D:\\work");
            system.PutFile(L"D:\\work\\speeddial.ini", "[Speed Dial 1]\r\n");
            if (unreadable) system.FailWindowsDirectory(platform::kErrorAccessDenied);
        });
        wizard.Choose(L"Convert");

        ASSERT_EQ(wizard.backend.Messages().size(), 1u);
        EXPECT_EQ(wizard.backend.Messages()[0].style & ui::kMbIconError, unreadable ? ui::kMbIconError : 0u);
        if (!unreadable) {
            EXPECT_EQ(wizard.backend.MessageTexts(), kNotFound);
        }
        EXPECT_EQ(EditText(wizard), L"");
        EXPECT_EQ(wizard.VisibleWindows(), std::vector<std::wstring>{L"TForm15"});
    }
}

}  // namespace
