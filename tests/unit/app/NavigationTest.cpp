/*
 * Checks the frame buttons shared by every operation page that the intro page reaches: Cancel or
 * closing ends the program, Back returns to the intro page, and the help button opens the about
 * box beside the page. Each case builds a fresh Wizard and reaches its page with Choose, using the
 * operation and browser from kPages, so no window state carries over between cases. A last test
 * shows that the about box and the update window, both opened from the intro page, are only hidden
 * when closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/support/Wizard.h"

namespace {

using support::Wizard;
using Windows = std::vector<std::wstring>;

// An empty browser marks the three pages that Choose reaches without a browser choice on the intro
// page.
struct PageRoute {
    const wchar_t* page;
    const wchar_t* operation;
    const wchar_t* browser;
    const wchar_t* help;  // the "?" button's name
};

// Cancel is Button5 and Back is Button3 on every page, but the help button differs: Button7 on the
// browser pages and Button4 on the last three.
const PageRoute kPages[] = {
    {L"TForm2", L"Backup", L"Opera", L"Button7"},          {L"TForm3", L"Restore", L"Opera", L"Button7"},
    {L"TForm4", L"Backup", L"Firefox", L"Button7"},        {L"TForm5", L"Restore", L"Firefox", L"Button7"},
    {L"TForm6", L"Backup", L"Internet Explorer", L"Button7"}, {L"TForm7", L"Restore", L"Internet Explorer", L"Button7"},
    {L"TForm8", L"Backup", L"Chrome", L"Button7"},         {L"TForm9", L"Restore", L"Chrome", L"Button7"},
    {L"TForm10", L"Backup", L"Safari", L"Button7"},        {L"TForm11", L"Restore", L"Safari", L"Button7"},
    {L"TForm12", L"Backup (Safe)", L"", L"Button4"},       {L"TForm14", L"Restore (Safe)", L"", L"Button4"},
    {L"TForm15", L"Convert", L"", L"Button4"},
};

TEST(PageNavigation, CancelAndClosingEveryPageEndTheProgram) {
    for (const PageRoute& route : kPages) {
        for (const bool viaCancel : {true, false}) {
            SCOPED_TRACE(std::wstring(route.page) + (viaCancel ? L" Cancel" : L" close"));
            Wizard wizard;
            wizard.Choose(route.operation, route.browser);
            if (viaCancel)
                ASSERT_TRUE(wizard.Click(route.page, L"Button5"));
            else
                wizard.Close(route.page);
            EXPECT_TRUE(wizard.app.Terminated());
            // Ending needs both the application's terminated flag and a terminate request to the
            // backend.
            EXPECT_TRUE(wizard.backend.TerminateAsked());
        }
    }
}

TEST(PageNavigation, BackShowsTheIntroPageAndHidesThePage) {
    for (const PageRoute& route : kPages) {
        SCOPED_TRACE(route.page);
        Wizard wizard;
        wizard.Choose(route.operation, route.browser);
        ASSERT_TRUE(wizard.Click(route.page, L"Button3"));
        EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
        EXPECT_EQ(wizard.app.ActiveForm(), &wizard.Window(L"TForm1"));
        EXPECT_FALSE(wizard.app.Terminated());
    }
}

// The about box opens beside the page; coming back to the page keeps the intro page hidden.
TEST(PageNavigation, HelpOpensTheAboutBoxBesideThePage) {
    for (const PageRoute& route : kPages) {
        SCOPED_TRACE(route.page);
        Wizard wizard;
        wizard.Choose(route.operation, route.browser);
        // The help control is checked by its caption first, so a wrong name in kPages fails here.
        ASSERT_EQ(wizard.Control(route.page, route.help).Caption(), L"?");
        ASSERT_TRUE(wizard.Click(route.page, route.help));
        EXPECT_THAT(wizard.VisibleWindows(), testing::UnorderedElementsAre(route.page, L"TAboutBox"));
        EXPECT_EQ(wizard.app.ActiveForm(), &wizard.Window(L"TAboutBox"));

        wizard.ReturnTo(route.page);
        EXPECT_THAT(wizard.VisibleWindows(), testing::UnorderedElementsAre(route.page, L"TAboutBox"));
        EXPECT_FALSE(wizard.app.Terminated());
    }
}

TEST(PageNavigation, ClosingTheAboutBoxOrUpdateWindowOnlyHidesIt) {
    Wizard wizard;
    wizard.Click(L"TForm1", L"?");
    wizard.Click(L"TForm1", L"Updates");
    wizard.Close(L"TAboutBox");
    wizard.Close(L"TForm16");
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
    EXPECT_FALSE(wizard.app.Terminated());
}

}  // namespace
