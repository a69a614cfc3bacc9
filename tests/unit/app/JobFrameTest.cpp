// The frame's job helpers, through a page whose job is the smallest real one:
// check the location, process its first item, finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ItemPage.h"
#include "unit/support/Wizard.h"

namespace {

using support::Wizard;
using Windows = std::vector<std::wstring>;

// Two items give the page item boxes 1 and 2 and tick images 3 and 4, the only numbers the last
// test finds valid; any other number throws.
constexpr app::ItemSpec kItems[] = {
    {L"First", app::kLeftColumn, 83, 3},
    {L"Second", app::kLeftColumn, 106, 4},
};

class OneItemPage : public app::ItemPage {
public:
    OneItemPage(ui::Application& app, platform::System& system, const wchar_t* placeholder)
        : app::ItemPage(app, system,
                        {{L"TFormJob", L"Tallowbox - Backup", L"Welcome", ui::Picture::BannerSafe},
                         L"Backup the following:", placeholder, kItems}) {}

private:
    // A false RequireLocation ends the handler before any tick or Done, so an unchosen location
    // leaves the page Ready; box 1 starts checked, so a chosen location shows tick 3 and finishes.
    void OnNext() override {
        if (!RequireLocation()) return;
        if (ItemBox(1).Checked()) ShowTick(3);
        Done();
    }
};

struct JobWizard : Wizard {
    explicit JobWizard(const wchar_t* placeholder = L"Backup location:") : page(app, system, placeholder) {
        page.Show();
    }
    // Finished and Ready each need one button visible and the other hidden, so both are false if
    // the two buttons show together or are both hidden.
    bool Finished() const { return page.finishButton.Visible() && !page.nextButton.Visible(); }
    bool Ready() const { return page.nextButton.Visible() && !page.finishButton.Visible(); }

    OneItemPage page;
};

TEST(JobFrame, LocationIsChosenOnceTheTextDiffersFromThePlaceholderAndHoldsMoreThanBlanks) {
    struct Case {
        const wchar_t* placeholder;
        const wchar_t* text;
        bool chosen;
    };
    // Text counts as unchosen only when it exactly matches this page's placeholder or holds
    // nothing but blanks and tabs; matching is case sensitive and untrimmed, so one leading or
    // trailing blank makes it chosen.
    const Case cases[] = {
        {L"Backup location:", L"Backup location:", false},
        {L"Backups location:", L"Backups location:", false},
        {L"Backup location:", L"", false},
        {L"Backup location:", L"   ", false},
        {L"Backup location:", L" \t", false},
        {L"Backup location:", L"Backups location:", true},  // the other page's placeholder is a location
        {L"Backups location:", L"Backup location:", true},
        {L"Backup location:", L"backup location:", true},
        {L"Backup location:", L"Backup location: ", true},
        {L"Backup location:", L" Backup location:", true},
        {L"Backup location:", L"D:\\Saved", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.placeholder) + L" / [" + c.text + L"]");
        JobWizard wizard(c.placeholder);
        ASSERT_TRUE(wizard.Type(L"TFormJob", L"JvDirectoryEdit2", c.text));
        ASSERT_TRUE(wizard.Click(L"TFormJob", L"Next >"));
        EXPECT_EQ(wizard.Finished(), c.chosen);
        EXPECT_EQ(wizard.page.TickImage(3).Visible(), c.chosen);
        if (c.chosen) {
            EXPECT_TRUE(wizard.backend.Messages().empty());
        } else {
            // An unchosen location gives exactly one OK box owned by the page, and the buttons
            // stay as they were before Next.
            ASSERT_EQ(wizard.backend.Messages().size(), 1u);
            const support::MessageRecord& message = wizard.backend.Messages().front();
            EXPECT_EQ(message.text, L"Please Select Backup Location");
            EXPECT_EQ(message.caption, L"Tallowbox");
            EXPECT_EQ(message.style, ui::kMbOk);
            EXPECT_EQ(message.owner, &wizard.page);
            EXPECT_TRUE(wizard.Ready());
        }
    }
}

TEST(JobFrame, ClosingAMessageBoxActivatesThePageAgain) {
    JobWizard wizard;
    wizard.Click(L"TFormJob", L"Next >");
    // Closing the location message reactivates the page, which stays the only visible window.
    ASSERT_FALSE(wizard.backend.Activations().empty());
    EXPECT_EQ(wizard.backend.Activations().back(), L"TFormJob");
    EXPECT_EQ(wizard.app.ActiveForm(), &wizard.page);
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TFormJob"});

    wizard.Type(L"TFormJob", L"JvDirectoryEdit2", L"D:\\Saved");
    wizard.Click(L"TFormJob", L"Next >");
    ASSERT_TRUE(wizard.Finished());
    // A finished page that is active again after any message box returns to Ready, not only after
    // its own location message.
    wizard.app.ShowMessage(L"Access is denied.");
    EXPECT_TRUE(wizard.Ready()) << "the activation after the box resets the buttons";
}

TEST(JobFrame, AFinishedPageIsReadyAgainAfterTheAboutBoxAndKeepsItsTicks) {
    JobWizard wizard;
    wizard.Type(L"TFormJob", L"JvDirectoryEdit2", L"D:\\Saved");
    wizard.Click(L"TFormJob", L"Next >");
    ASSERT_TRUE(wizard.Finished());
    // Click reports false for a hidden button.
    EXPECT_FALSE(wizard.Click(L"TFormJob", L"Next >")) << "hidden once finished";

    // The about box and the return to the page reset the buttons, and the page keeps tick 3 shown
    // and tick 4 hidden.
    wizard.Click(L"TFormJob", L"?");
    wizard.ReturnTo(L"TFormJob");
    EXPECT_TRUE(wizard.Ready());
    EXPECT_TRUE(wizard.page.TickImage(3).Visible());
    EXPECT_FALSE(wizard.page.TickImage(4).Visible());

    // Clicking First changes its box before the next run, yet tick 3 stays visible whatever the
    // box holds.
    wizard.Click(L"TFormJob", L"First");
    wizard.Click(L"TFormJob", L"Next >");
    EXPECT_TRUE(wizard.page.TickImage(3).Visible()) << "a tick is never hidden again";
}

TEST(JobFrame, FinishEndsTheProgram) {
    JobWizard wizard;
    wizard.Type(L"TFormJob", L"JvDirectoryEdit2", L"D:\\Saved");
    wizard.Click(L"TFormJob", L"Next >");
    // Finish shows only on a finished page, and clicking it terminates the application.
    ASSERT_TRUE(wizard.Click(L"TFormJob", L"Finish"));
    EXPECT_TRUE(wizard.app.Terminated());
}

TEST(JobFrame, TickImagesAreOnlyTheNumberedItemImages) {
    JobWizard wizard;
    // Tick images 1, 2, 5 and -1 lie outside the page's numbered items and throw out_of_range, as
    // do item boxes 0 and 3.
    for (const int number : {1, 2, 5, -1}) EXPECT_THROW(wizard.page.TickImage(number), std::out_of_range) << number;
    EXPECT_THROW(wizard.page.ItemBox(3), std::out_of_range);
    EXPECT_THROW(wizard.page.ItemBox(0), std::out_of_range);
}

}  // namespace
