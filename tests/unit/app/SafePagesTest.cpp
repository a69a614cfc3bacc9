/*
 * Checks the fixed texts and layout of the two safe pages and the reduced frame of the convert
 * page. kSafePages pairs each safe page's window name with its intro choice and its expected
 * texts. The first test reads both pages from one Wizard before either is chosen, while the others
 * reach a page through Choose and check what it shows. The browser choice sits on the safe page
 * itself, so it must survive a trip back to the intro page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/support/Wizard.h"

namespace {

using support::Wizard;
using Windows = std::vector<std::wstring>;

struct SafePageCase {
    const wchar_t* page;
    const wchar_t* operation;
    const wchar_t* caption;
    const wchar_t* heading;
    const wchar_t* description;
    const wchar_t* placeholder;
};

const SafePageCase kSafePages[] = {
    {L"TForm12", L"Backup (Safe)", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard",
     L"This function will find and backup all of your browser settings. It's the safest, yet slowest way to do "
     L"that. Please note: this may take a few minutes.",
     L"Backup location:"},
    {L"TForm14", L"Restore (Safe)", L"Tallowbox - Restore", L"Welcome to Safe Restore Wizard",
     L"This function will find and restore all of your browser settings. It's the safest, yet slowest way to do "
     L"that. Please note: this may take a few minutes.",
     L"Backups location:"},
};

TEST(SafePages, ShowTheirTextsBrowserChoiceAndHiddenTicks) {
    Wizard wizard;
    for (const SafePageCase& page : kSafePages) {
        SCOPED_TRACE(page.page);
        const ui::Form& form = wizard.Window(page.page);
        EXPECT_EQ(form.Caption(), page.caption);
        EXPECT_EQ(wizard.Control(page.page, L"Label1").Caption(), page.heading);
        EXPECT_EQ(wizard.Control(page.page, L"Label2").Caption(), page.description);
        const auto& edit = wizard.Get<ui::DirectoryEdit>(page.page, L"JvDirectoryEdit2");
        // The directory edit starts with the placeholder text, which the job treats as no location
        // chosen.
        EXPECT_EQ(edit.Text(), page.placeholder);
        EXPECT_EQ(edit.GetBounds().top, 321);
        const auto& browsers = wizard.Get<ui::RadioGroup>(page.page, L"RadioGroup2");
        EXPECT_EQ(browsers.Caption(), L"Web browser:");
        EXPECT_EQ(browsers.Items(),
                  (std::vector<std::wstring>{L"Internet Explorer", L"Firefox", L"Opera", L"Safari", L"Chrome"}));
        // No browser is selected until the user picks one.
        EXPECT_EQ(browsers.ItemIndex(), -1);
        // Images 3 to 7 are hidden ticks beside the five browsers in list order; for example,
        // Image5, the third, sits at the group's top plus 21 + 23 × 2 = 67.
        for (int n = 3; n <= 7; ++n) {
            const ui::Control& tick = wizard.Control(page.page, L"Image" + std::to_wstring(n));
            EXPECT_FALSE(tick.Visible()) << n;
            EXPECT_EQ(tick.GetBounds().left, 223) << n;
            EXPECT_EQ(tick.GetBounds().top, browsers.GetBounds().top + 21 + 23 * (n - 3)) << n << ": beside its item";
        }
        EXPECT_EQ(wizard.Control(page.page, L"Button4").Caption(), L"?");
        // Safe pages carry no Deselect button and no CheckBox1.
        EXPECT_EQ(form.Find(L"Button6"), nullptr) << "no \"Deselect\"";
        EXPECT_EQ(form.Find(L"CheckBox1"), nullptr);
    }
}

TEST(SafePages, BrowserChoiceSurvivesBack) {
    Wizard wizard;
    wizard.Choose(L"Restore (Safe)");
    ASSERT_TRUE(wizard.Select(L"TForm14", L"RadioGroup2", L"Safari"));
    wizard.Click(L"TForm14", L"< Back");
    wizard.Click(L"TForm1", L"Next >");
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm14"});
    // Index 3 is the fourth entry of the browser list, the one selected before Back.
    EXPECT_EQ(wizard.Get<ui::RadioGroup>(L"TForm14", L"RadioGroup2").ItemIndex(), 3);
}

TEST(OperaPathPage, HasTheFrameWithoutAJob) {
    Wizard wizard;
    wizard.Choose(L"Convert");
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm15"});
    const ui::Form& form = wizard.Window(L"TForm15");
    EXPECT_EQ(form.Caption(), L"Convert - Opera");
    EXPECT_EQ(wizard.Control(L"TForm15", L"Label1").Caption(), L"Welcome to Tallowbox Wizard");
    EXPECT_EQ(wizard.Control(L"TForm15", L"Label2").Caption(), L"Your Opera path is:");
    EXPECT_EQ(wizard.Get<ui::Edit>(L"TForm15", L"Edit1").Text(), L"");
    // The convert page has the frame but no Next button and no directory edit; its path box starts
    // empty and accepts typing.
    EXPECT_EQ(form.Find(L"Button1"), nullptr) << "no \"Next >\"";
    EXPECT_EQ(form.Find(L"JvDirectoryEdit2"), nullptr);
    EXPECT_TRUE(wizard.Type(L"TForm15", L"Edit1", L"C:\\Opera")) << "the user may edit the path";
}

}  // namespace
