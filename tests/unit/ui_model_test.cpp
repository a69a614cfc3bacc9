/*
 * Tests the rules by which the UI model lets input through, using the Application with the
 * headless backend. Clicks and picks reach only visible, enabled controls on a shown form whose
 * parent panels are also visible and enabled. No input is taken while a handler runs. A handler's
 * exception becomes an error message box with its text decoded from UTF-8. Windows are looked up
 * by class.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "unit/support/HeadlessBackend.h"

namespace {

// The form is shown before each test so its controls can take input; the label sits inside the
// panel.
struct Model : testing::Test {
    Model() { form.Show(); }

    support::HeadlessBackend backend;
    ui::Application app{backend};
    ui::Form form{app, L"TFormX", L"X", 635, 520};
    ui::Panel panel{form, L"Panel1", {0, 0, 100, 100}};
    ui::Label inPanel{form, L"Label1", {}, L"link", &panel};
    ui::Button button{form, L"Button1", {}, L"Next >", true};
    ui::CheckBox box{form, L"CheckBox1", {}, L"Bookmarks"};
    ui::RadioGroup group{form, L"RadioGroup1", {}, L"Web browser:", {L"Opera", L"Safari"}};
    ui::ComboBox list{form, L"ComboBox1", {}};
};

// A drop-down list takes a pick of one of its items from a user who can reach it.
TEST_F(Model, ADropDownListTakesOnlyAnItemAUserCouldPick) {
    int picks = 0;
    list.OnClick = [&] { ++picks; };
    list.SetItems({L"Google Chrome \u2014 Work", L"Opera"}, 0);
    EXPECT_TRUE(app.Select(list, 1));
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_FALSE(app.Select(list, 2));
    EXPECT_FALSE(app.Select(list, -1));
    list.SetVisible(false);
    EXPECT_FALSE(app.Select(list, 0));
    list.SetVisible(true);
    list.SetEnabled(false);
    EXPECT_FALSE(app.Select(list, 0));
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(picks, 1);
    list.SetItems({}, -1);
    EXPECT_FALSE(app.Select(list, 0));
}

// Each case first puts the form, button and panel back to shown and enabled, so exactly one change
// is in force per case.
TEST_F(Model, ClickReachesOnlyWhatAUserCouldClick) {
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    inPanel.OnClick = [&] { ++clicks; };
    struct Case {
        const char* state;
        std::function<void()> set;
        ui::Control* target;
        bool taken;
    };
    const Case cases[] = {
        {"shown", [] {}, &button, true},
        {"hidden", [&] { button.SetVisible(false); }, &button, false},
        {"disabled", [&] { button.SetEnabled(false); }, &button, false},
        {"panel hidden", [&] { panel.SetVisible(false); }, &inPanel, false},
        {"panel disabled", [&] { panel.SetEnabled(false); }, &inPanel, false},
        {"form hidden", [&] { form.Hide(); }, &button, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        form.Show();
        for (ui::Control* control : {static_cast<ui::Control*>(&button), static_cast<ui::Control*>(&panel)}) {
            control->SetVisible(true);
            control->SetEnabled(true);
        }
        c.set();
        clicks = 0;
        EXPECT_EQ(app.Click(*c.target), c.taken);
        EXPECT_EQ(clicks, c.taken ? 1 : 0);
    }
}

// The box starts ticked, as the nested-input test also shows, so a handler that reads false saw
// the state after the toggle.
TEST_F(Model, ACheckBoxTogglesBeforeItsHandlerRuns) {
    bool seen = true;
    box.OnClick = [&] { seen = box.Checked(); };
    ASSERT_TRUE(app.Click(box));
    EXPECT_FALSE(seen);
}

// Nothing is selected at first (-1). A disabled item and out-of-range indexes are refused and
// leave it that way.
TEST_F(Model, SelectRefusesDisabledAndMissingItems) {
    group.SetItemEnabled(1, false);
    EXPECT_FALSE(app.Select(group, 1));
    EXPECT_FALSE(app.Select(group, 2));
    EXPECT_FALSE(app.Select(group, -1));
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_TRUE(app.Select(group, 0));
    EXPECT_EQ(group.ItemIndex(), 0);
}

// The nested click is refused, so the box stays ticked, and the busy state is cleared once the
// outer handler returns.
TEST_F(Model, NoInputIsTakenWhileAHandlerRuns) {
    bool nestedTaken = true;
    button.OnClick = [&] { nestedTaken = app.Click(box); };
    app.Click(button);
    EXPECT_FALSE(nestedTaken);
    EXPECT_TRUE(box.Checked());
    EXPECT_FALSE(app.Busy());
}

// A failing handler ends at the standard report and the program goes on.
TEST_F(Model, AFailingHandlerIsReportedWithItsTextDecoded) {
    app.SetTitle(L"Tallowbox");
    button.OnClick = [] { throw std::runtime_error("Zugriff verweigert: \xC3\xBC" "ber \xE2\x82\xAC"); };
    ASSERT_TRUE(app.Click(button));
    ASSERT_EQ(backend.Messages().size(), 1u);
    EXPECT_EQ(backend.Messages()[0].text, L"Zugriff verweigert: \u00FCber \u20AC");
    EXPECT_EQ(backend.Messages()[0].caption, L"Tallowbox");
    EXPECT_EQ(backend.Messages()[0].style, ui::kMbOk | ui::kMbIconError);
    EXPECT_FALSE(app.Busy());
    EXPECT_TRUE(app.Click(box));
}

// An unknown class throws std::out_of_range rather than returning some other form.
TEST_F(Model, WindowsAreFoundByClassOrReportedMissing) {
    EXPECT_EQ(&app.FormOfClass(L"TFormX"), &form);
    EXPECT_THROW(app.FormOfClass(L"TFormY"), std::out_of_range);
}

}  // namespace
