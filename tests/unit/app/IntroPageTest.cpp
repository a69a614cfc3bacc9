/*
 * Tests the wizard's first page, TForm1, through the Wizard harness: its start state, the sixteen
 * forms it creates, which page "Next >" shows for each operation and browser, how safe operations
 * and Convert grey the browser choices, and that every activation deletes Update.exe from the
 * current directory. Most tests build a fresh Wizard per case inside their loop so earlier
 * selections cannot leak.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/support/Wizard.h"

namespace {

using support::Wizard;
using Windows = std::vector<std::wstring>;

// The order gives each browser's item index in RadioGroup2: Opera is 2 and Safari is 3.
const std::vector<std::wstring> kBrowsers = {L"Internet Explorer", L"Firefox", L"Opera", L"Safari", L"Chrome"};

TEST(IntroPage, StartsAloneAndActiveWithNothingSelected) {
    Wizard wizard;
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
    EXPECT_EQ(wizard.app.ActiveForm(), &wizard.Window(L"TForm1"));
    EXPECT_EQ(wizard.app.Title(), L"Tallowbox");
    EXPECT_EQ(wizard.Window(L"TForm1").Caption(), L"Tallowbox 1.1.0");
    EXPECT_EQ(wizard.Get<ui::RadioGroup>(L"TForm1", L"RadioGroup1").ItemIndex(), -1);
    EXPECT_EQ(wizard.Get<ui::RadioGroup>(L"TForm1", L"RadioGroup2").ItemIndex(), -1);
    EXPECT_FALSE(wizard.Click(L"TForm1", L"< Back")) << "the intro page's \"< Back\" is disabled";
}

// The expected list has no TForm13; the check compares classes in the order app.Forms() gives
// them.
TEST(IntroPage, CreatesTheSixteenWindowsInOrder) {
    Wizard wizard;
    Windows classes;
    for (const ui::Form* form : wizard.app.Forms()) classes.push_back(form->ClassName());
    EXPECT_EQ(classes, (Windows{L"TForm1", L"TForm2", L"TForm3", L"TForm4", L"TForm5", L"TForm6", L"TForm7", L"TForm8",
                                L"TForm9", L"TForm10", L"TForm11", L"TAboutBox", L"TForm12", L"TForm14", L"TForm15",
                                L"TForm16"}));
}

struct Route {
    const wchar_t* operation;
    const wchar_t* browser;  // empty: none selected
    const wchar_t* page;
};

TEST(IntroPage, NextShowsThePageOfTheChosenOperationAndBrowser) {
    // The empty browser entries need no browser choice because those operations grey the browser
    // group.
    const Route routes[] = {
        {L"Backup", L"Internet Explorer", L"TForm6"},  {L"Restore", L"Internet Explorer", L"TForm7"},
        {L"Backup", L"Firefox", L"TForm4"},            {L"Restore", L"Firefox", L"TForm5"},
        {L"Backup", L"Opera", L"TForm2"},              {L"Restore", L"Opera", L"TForm3"},
        {L"Restore", L"Chrome", L"TForm9"},            {L"Backup", L"Chrome", L"TForm8"},
        {L"Backup", L"Safari", L"TForm10"},            {L"Restore", L"Safari", L"TForm11"},
        {L"Backup (Safe)", L"", L"TForm12"},           {L"Restore (Safe)", L"", L"TForm14"},
        {L"Convert", L"", L"TForm15"},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(std::wstring(route.operation) + L" / " + route.browser);
        Wizard wizard;
        wizard.Choose(route.operation, route.browser);
        EXPECT_EQ(wizard.VisibleWindows(), Windows{route.page});
        EXPECT_EQ(wizard.app.ActiveForm(), &wizard.Window(route.page));
    }
}

TEST(IntroPage, NextWithoutACompleteChoiceDoesNothing) {
    for (const wchar_t* operation : {L"", L"Backup", L"Restore"}) {
        SCOPED_TRACE(operation);
        Wizard wizard;
        if (*operation) wizard.Select(L"TForm1", L"RadioGroup1", operation);
        // The button is enabled and the click goes through, yet no page opens and no message is
        // shown.
        EXPECT_TRUE(wizard.Click(L"TForm1", L"Next >"));
        EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
        EXPECT_TRUE(wizard.backend.Messages().empty());
    }
}

// The browser chosen before a safe operation stays selected (greyed) and does not matter.
TEST(IntroPage, SafeOperationsAndConvertGreyTheBrowsersAndKeepTheirSelection) {
    struct Case {
        std::vector<const wchar_t*> operations;
        bool browsersEnabled;
    };
    // The last two cases leave a safe operation or Convert for a plain one, which must turn the
    // browsers back on.
    const Case cases[] = {
        {{L"Backup (Safe)"}, false},
        {{L"Restore (Safe)"}, false},
        {{L"Convert"}, false},
        {{L"Restore (Safe)", L"Restore"}, true},
        {{L"Convert", L"Backup"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operations.back());
        Wizard wizard;
        // Opera is chosen before each case's operations, so index 2 must still be selected
        // afterwards.
        wizard.Select(L"TForm1", L"RadioGroup1", L"Backup");
        wizard.Select(L"TForm1", L"RadioGroup2", L"Opera");
        for (const wchar_t* operation : c.operations) wizard.Select(L"TForm1", L"RadioGroup1", operation);
        const auto& browsers = wizard.Get<ui::RadioGroup>(L"TForm1", L"RadioGroup2");
        for (int item = 0; item < static_cast<int>(kBrowsers.size()); ++item)
            EXPECT_EQ(browsers.ItemEnabled(item), c.browsersEnabled) << item;
        EXPECT_EQ(browsers.ItemIndex(), 2);
        // Select answers false when the item is greyed, so Chrome can be picked only when browsers
        // are enabled.
        EXPECT_EQ(wizard.Select(L"TForm1", L"RadioGroup2", L"Chrome"), c.browsersEnabled);
    }
}

TEST(IntroPage, SafeBackupIgnoresTheBrowserChosenBefore) {
    Wizard wizard;
    wizard.Choose(L"Backup", L"Firefox");
    wizard.Click(L"TForm4", L"< Back");
    // Firefox is still selected from the first choice but must not send the safe backup to TForm4.
    wizard.Choose(L"Backup (Safe)");
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm12"});
}

TEST(IntroPage, BackFromAPageFindsTheSameSelections) {
    Wizard wizard;
    wizard.Choose(L"Restore", L"Safari");
    ASSERT_TRUE(wizard.Click(L"TForm11", L"< Back"));
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
    EXPECT_EQ(wizard.app.ActiveForm(), &wizard.Window(L"TForm1"));
    // The indices are those of the Restore and Safari choices made above, kept unchanged by "<
    // Back".
    EXPECT_EQ(wizard.Get<ui::RadioGroup>(L"TForm1", L"RadioGroup1").ItemIndex(), 2);
    EXPECT_EQ(wizard.Get<ui::RadioGroup>(L"TForm1", L"RadioGroup2").ItemIndex(), 3);
}

TEST(IntroPage, EveryActivationDeletesALeftoverUpdateDownload) {
    // The setup runs before the wizard starts, so the first activation already sees both files.
    Wizard wizard([](fake::FakeSystem& system) {
        system.SetCurrentDirectory(L"C:\\Programs\\Tallowbox");
        system.PutFile(L"C:\\Programs\\Tallowbox\\Update.exe", "MZ");
        system.PutFile(L"C:\\Update.exe", "MZ");
    });
    EXPECT_FALSE(wizard.system.Exists(L"C:\\Programs\\Tallowbox\\Update.exe"));
    EXPECT_TRUE(wizard.system.Exists(L"C:\\Update.exe")) << "only the current directory's file goes";

    wizard.system.PutFile(L"C:\\Programs\\Tallowbox\\Update.exe", "MZ");
    wizard.Choose(L"Backup", L"Opera");
    // Showing another page does not delete; only TForm1's next activation, via "< Back", does.
    EXPECT_TRUE(wizard.system.Exists(L"C:\\Programs\\Tallowbox\\Update.exe"));
    wizard.Click(L"TForm2", L"< Back");
    EXPECT_FALSE(wizard.system.Exists(L"C:\\Programs\\Tallowbox\\Update.exe"));
}

TEST(IntroPage, WithoutAnUpdateDownloadActivationShowsNothing) {
    // Only the exact name Update.exe is deleted, so a .bak beside it stays.
    Wizard wizard([](fake::FakeSystem& system) { system.PutFile(L"C:\\Update.exe.bak", "MZ"); });
    EXPECT_TRUE(wizard.backend.Messages().empty());
    EXPECT_TRUE(wizard.system.Exists(L"C:\\Update.exe.bak"));
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
}

TEST(IntroPage, UpdatesShowsTheUpdateWindowUntilTheIntroPageIsActivatedAgain) {
    Wizard wizard;
    ASSERT_TRUE(wizard.Click(L"TForm1", L"Updates"));
    EXPECT_EQ(wizard.VisibleWindows(), (Windows{L"TForm1", L"TForm16"}));
    // ReturnTo makes TForm1 active again, and that activation hides TForm16.
    wizard.ReturnTo(L"TForm1");
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
}

TEST(IntroPage, CancelAndClosingEndTheProgram) {
    // Both the Cancel button and closing the window must end the program and ask the backend to
    // terminate.
    for (const bool viaCancel : {true, false}) {
        Wizard wizard;
        if (viaCancel)
            wizard.Click(L"TForm1", L"Cancel");
        else
            wizard.Close(L"TForm1");
        EXPECT_TRUE(wizard.app.Terminated());
        EXPECT_TRUE(wizard.backend.TerminateAsked());
    }
}

}  // namespace
