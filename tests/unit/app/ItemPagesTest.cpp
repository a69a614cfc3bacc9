/*
 * Tests the ten browser item pages, TForm2 to TForm11, from one table of cases: texts and start
 * state, where each box and its tick image sit, what "Select All" and "Deselect" reach, that
 * disabled boxes ignore hand clicks, and that "< Back" keeps ticks and the location. Boxes are
 * numbered from 1 as CheckBox1, CheckBox2, and so on, and each case reaches its page with Choose
 * using the case's operation and browser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "unit/support/Wizard.h"

namespace {

using support::Wizard;

// One row per page; disabled and outsideSelectAll hold 1-based box numbers.
struct ItemPageCase {
    const wchar_t* page;
    const wchar_t* operation;
    const wchar_t* browser;
    const wchar_t* caption;
    const wchar_t* heading;
    const wchar_t* listLabel;
    const wchar_t* placeholder;
    std::vector<const wchar_t*> items;  // CheckBox1, CheckBox2, ...
    std::vector<int> disabled;          // unticked and disabled at start
    std::vector<int> outsideSelectAll;  // boxes "Select All" and "Deselect" leave alone
};

const std::vector<const wchar_t*> kOpera = {
    L"Bookmarks", L"Certificate authorities", L"Contacts", L"Cookies", L"Download history", L"Global history",
    L"Keyboard configuration", L"Mail / Feeds", L"Menu configuration", L"Mouse configuration", L"Notes",
    L"Personal certificates", L"Preferences (Speed Dial, etc.)", L"Sessions (Saved Windows)", L"Skins",
    L"Toolbar configuration", L"Visited links", L"Wand data (Passwords)"};
const std::vector<const wchar_t*> kFirefox = {
    L"Bookmarks", L"Cookies", L"Download history", L"Extensions", L"History", L"Mime types", L"Preferences",
    L"Saved form data", L"Saved passwords", L"Site(s) preferences", L"Search engines", L"Sessions",
    L"Spelling dictionary", L"Toolbar size settings", L"User set preferences"};
const std::vector<const wchar_t*> kIe = {L"Autocomplete", L"Cookies", L"Dialup", L"Favorites", L"History",
                                         L"Search providers", L"Sessions", L"Settings", L"Toolbar", L"Links bar"};
const std::vector<const wchar_t*> kChrome = {
    L"Bookmarks", L"Cache", L"Cookies", L"Current Session", L"Current Tabs", L"Extensions", L"Extension Cookies",
    L"History", L"Last Session", L"Last Tabs", L"Plugin Data", L"Preferences", L"Thumbnails", L"Visited Links",
    L"Web Data"};
const std::vector<const wchar_t*> kSafari = {L"Bookmarks", L"Cookies", L"Downloads", L"Feeds", L"Form values",
                                             L"History", L"Last session", L"Preferences", L"Top sites"};

// Captions, labels and placeholders are taken as the pages show them, so rows differ where the
// pages do, such as TForm11's caption and TForm7's location label.
const std::vector<ItemPageCase> kItemPages = {
    {L"TForm2", L"Backup", L"Opera", L"Tallowbox - Backup", L"Welcome to Opera Backup Wizard",
     L"Backup the following:", L"Backup location:", kOpera, {}, {}},
    {L"TForm3", L"Restore", L"Opera", L"Tallowbox - Restore", L"Welcome to Opera Restore Wizard",
     L"Restore the following:", L"Backups location:", kOpera, {}, {}},
    {L"TForm4", L"Backup", L"Firefox", L"Tallowbox - Backup", L"Welcome to Firefox Backup Wizard",
     L"Backup the following:", L"Backup location:", kFirefox, {}, {}},
    {L"TForm5", L"Restore", L"Firefox", L"Tallowbox - Restore", L"Welcome to Firefox Restore Wizard",
     L"Restore the following:", L"Backups location:", kFirefox, {}, {}},
    {L"TForm6", L"Backup", L"Internet Explorer", L"Tallowbox - Backup", L"Welcome to Internet Explorer Backup Wizard",
     L"Backup the following:", L"Backup location:", kIe, {3}, {3}},
    {L"TForm7", L"Restore", L"Internet Explorer", L"Tallowbox - Restore",
     L"Welcome to Internet Explorer Restore Wizard", L"Restore the following:", L"Backup location:", kIe, {3}, {3}},
    {L"TForm8", L"Backup", L"Chrome", L"Tallowbox - Backup", L"Welcome to Google Chrome Backup Wizard",
     L"Backup the following:", L"Backup location:", kChrome, {2}, {}},
    {L"TForm9", L"Restore", L"Chrome", L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard",
     L"Restore the following:", L"Backups location:", kChrome, {2}, {}},
    {L"TForm10", L"Backup", L"Safari", L"Tallowbox - Backup", L"Welcome to Safari Backup Wizard",
     L"Backup the following:", L"Backup location:", kSafari, {}, {}},
    {L"TForm11", L"Restore", L"Safari", L"Restore - Safari", L"Welcome to Safari Restore Wizard",
     L"Restore the following:", L"Backup location:", kSafari, {}, {}},
};

bool Contains(const std::vector<int>& numbers, int n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); }

std::wstring Box(int n) { return L"CheckBox" + std::to_wstring(n); }
// Box 1 pairs with Image3, box 2 with Image4, and so on.
std::wstring Tick(int n) { return L"Image" + std::to_wstring(n + 2); }  // every page numbers its ticks from Image3

TEST(ItemPages, ShowTheirTextsAndStartReady) {
    // One Wizard serves every page here because the test only reads controls.
    Wizard wizard;
    for (const ItemPageCase& page : kItemPages) {
        SCOPED_TRACE(page.page);
        const ui::Form& form = wizard.Window(page.page);
        EXPECT_EQ(form.Caption(), page.caption);
        EXPECT_EQ(wizard.Control(page.page, L"Label1").Caption(), page.heading);
        EXPECT_EQ(wizard.Control(page.page, L"Label4").Caption(), page.listLabel);
        EXPECT_EQ(wizard.Get<ui::DirectoryEdit>(page.page, L"JvDirectoryEdit2").Text(), page.placeholder);
        EXPECT_TRUE(wizard.Control(page.page, L"Button1").Visible());
        EXPECT_FALSE(wizard.Control(page.page, L"Button8").Visible());
        EXPECT_EQ(wizard.Control(page.page, L"Button7").Caption(), L"?");
        const int count = static_cast<int>(page.items.size());
        for (int n = 1; n <= count; ++n) {
            const auto& box = wizard.Get<ui::CheckBox>(page.page, Box(n));
            EXPECT_EQ(box.Caption(), page.items[n - 1]) << n;
            // A box listed as disabled starts unticked and disabled; every other box starts ticked
            // and enabled.
            EXPECT_EQ(box.Checked(), !Contains(page.disabled, n)) << n;
            EXPECT_EQ(box.Enabled(), !Contains(page.disabled, n)) << n;
            EXPECT_FALSE(wizard.Control(page.page, Tick(n)).Visible()) << n;
        }
        // The first box number past the list must not exist, so a page has no extra items.
        EXPECT_EQ(form.Find(Box(count + 1)), nullptr);
        EXPECT_EQ(form.Find(Tick(count + 1)), nullptr);
    }
}

// Each tick image marks its own box's row, and no two boxes share a place.
TEST(ItemPages, TickImagesStandBesideTheirBoxes) {
    Wizard wizard;
    for (const ItemPageCase& page : kItemPages) {
        SCOPED_TRACE(page.page);
        std::vector<std::pair<int, int>> places;
        for (int n = 1; n <= static_cast<int>(page.items.size()); ++n) {
            const ui::Bounds box = wizard.Control(page.page, Box(n)).GetBounds();
            const ui::Bounds tick = wizard.Control(page.page, Tick(n)).GetBounds();
            // Boxes stand in two columns, at left 237 or 399.
            EXPECT_TRUE(box.left == 237 || box.left == 399) << n;
            EXPECT_LT(box.top + box.height, 291) << "above \"Select All\": " << n;
            // Each tick sits 20 pixels left of its box and 4 pixels lower.
            EXPECT_EQ(tick.left, box.left - 20) << n;
            EXPECT_EQ(tick.top, box.top + 4) << n;
            EXPECT_EQ(tick.width, 8);
            EXPECT_EQ(tick.height, 11);
            places.emplace_back(box.left, box.top);
        }
        // After sorting, equal positions are neighbours, so adjacent_find finding none proves that
        // no two boxes share a place.
        std::sort(places.begin(), places.end());
        EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
    }
}

TEST(ItemPages, SelectAllAndDeselectReachTheirSetOnly) {
    for (const ItemPageCase& page : kItemPages) {
        SCOPED_TRACE(page.page);
        // A fresh Wizard per page, because the clicks below change the boxes.
        Wizard wizard;
        wizard.Choose(page.operation, page.browser);
        const int count = static_cast<int>(page.items.size());
        auto checked = [&](int n) { return wizard.Get<ui::CheckBox>(page.page, Box(n)).Checked(); };

        ASSERT_TRUE(wizard.Click(page.page, L"Deselect"));
        for (int n = 1; n <= count; ++n) EXPECT_FALSE(checked(n)) << n;

        ASSERT_TRUE(wizard.Click(page.page, L"Select All"));
        // Internet Explorer's box 3 is left unticked by "Select All", while Chrome's disabled box
        // 2 gets ticked by it.
        for (int n = 1; n <= count; ++n) EXPECT_EQ(checked(n), !Contains(page.outsideSelectAll, n)) << n;
        for (int n : page.disabled)
            EXPECT_FALSE(wizard.Control(page.page, Box(n)).Enabled()) << "stays disabled: " << n;
    }
}

TEST(ItemPages, DisabledBoxesCannotBeTickedByHand) {
    Wizard wizard;
    wizard.Choose(L"Restore", L"Chrome");
    // The click is refused by the disabled box, so its tick stays off.
    EXPECT_FALSE(wizard.Click(L"TForm9", L"Cache"));
    EXPECT_FALSE(wizard.Get<ui::CheckBox>(L"TForm9", L"CheckBox2").Checked());
    ASSERT_TRUE(wizard.Click(L"TForm9", L"Select All"));
    EXPECT_TRUE(wizard.Get<ui::CheckBox>(L"TForm9", L"CheckBox2").Checked()) << "only \"Select All\" ticks it";

    // Bookmarks starts ticked, so one click by hand turns it off.
    ASSERT_TRUE(wizard.Click(L"TForm9", L"Bookmarks"));
    EXPECT_FALSE(wizard.Get<ui::CheckBox>(L"TForm9", L"CheckBox1").Checked());
}

// "< Back" changes no control: returning finds the page as the user left it.
TEST(ItemPages, BackAndReturnKeepTicksAndLocation) {
    Wizard wizard;
    wizard.Choose(L"Restore", L"Firefox");
    // Cookies is CheckBox2 in the Firefox list, the box checked after returning.
    ASSERT_TRUE(wizard.Tick(L"TForm5", L"Cookies", false));
    wizard.Type(L"TForm5", L"JvDirectoryEdit2", L"D:\\Saved");
    ASSERT_TRUE(wizard.Click(L"TForm5", L"< Back"));
    EXPECT_EQ(wizard.VisibleWindows(), std::vector<std::wstring>{L"TForm1"});

    wizard.Click(L"TForm1", L"Next >");
    EXPECT_EQ(wizard.VisibleWindows(), std::vector<std::wstring>{L"TForm5"});
    EXPECT_FALSE(wizard.Get<ui::CheckBox>(L"TForm5", L"CheckBox2").Checked());
    EXPECT_TRUE(wizard.Get<ui::CheckBox>(L"TForm5", L"CheckBox1").Checked());
    EXPECT_EQ(wizard.Get<ui::DirectoryEdit>(L"TForm5", L"JvDirectoryEdit2").Text(), L"D:\\Saved");
}

}  // namespace
