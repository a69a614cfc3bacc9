/*
 * Builds an item page from its spec table. Each row gets one check box and one hidden tick image.
 * The boxes are named CheckBox1, CheckBox2 and so on in row order, and each image is named by its
 * row's tickImage. The boxes and images are kept in two vectors in the table's order, parallel to
 * items_. ItemBox, SaveMarks, PutBackMarks and SetAll all index these vectors by that shared
 * position.
 */
#include "app/ItemPage.h"

#include <string>

namespace app {

namespace {
constexpr ui::Bounds kListLabelBounds{217, 61, 200, 13};
constexpr ui::Bounds kSelectAllBounds{237, 291, 75, 25};
constexpr ui::Bounds kDeselectBounds{318, 291, 75, 25};
constexpr int kItemEditTop = 329;
constexpr int kBoxHeight = 17;
// A box reaches to the next column, or on the right to the page's edge.
constexpr int BoxWidth(int left) { return (left == kLeftColumn ? kRightColumn : kPageWidth - 8) - left - 4; }
// A tick image marks its row just left of the box.
constexpr int kTickOffsetLeft = -20;
constexpr int kTickOffsetTop = 4;
constexpr int kTickWidth = 8;
constexpr int kTickHeight = 11;
}  // namespace

ItemPage::ItemPage(ui::Application& app, platform::System& system, const ItemPageSpec& setup)
    : JobPage(app, system, setup.frame, L"Button7", setup.placeholder, kItemEditTop),
      listLabel(*this, L"Label4", kListLabelBounds, setup.listLabel),
      selectAllButton(*this, L"Button4", kSelectAllBounds, L"Select All"),
      deselectButton(*this, L"Button6", kDeselectBounds, L"Deselect"),
      items_(setup.items) {
    int number = 0;
    for (const ItemSpec& item : items_) {
        // Only Ticked rows start both ticked and enabled. Locked and Unused rows both start
        // unticked and disabled, because one flag feeds both arguments.
        const bool ticked = item.start == ItemStart::Ticked;
        boxes_.push_back(std::make_unique<ui::CheckBox>(*this, L"CheckBox" + std::to_wstring(++number),
                                                        ui::Bounds{item.left, item.top, BoxWidth(item.left), kBoxHeight},
                                                        item.caption, ticked, ticked));
        // Every tick image starts hidden. A job reveals one by its tickImage number once that
        // item's work has arrived whole.
        ticks_.push_back(std::make_unique<ui::Image>(
            *this, L"Image" + std::to_wstring(item.tickImage),
            ui::Bounds{item.left + kTickOffsetLeft, item.top + kTickOffsetTop, kTickWidth, kTickHeight},
            ui::Picture::Tick, false));
    }
    selectAllButton.OnClick = [this] { OnSelectAll(); };
    deselectButton.OnClick = [this] { OnDeselect(); };
}

// Rows count from 1, so row 3 reads boxes_[2]. Row 0, or a row past the table, makes at() throw.
ui::CheckBox& ItemPage::ItemBox(int number) const { return *boxes_.at(number - 1); }

// Both vectors get one entry per row, in the same order as boxes_.
ItemPage::Marks ItemPage::SaveMarks() const {
    Marks marks;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        marks.checked.push_back(boxes_[i]->Checked());
        marks.shown.push_back(ticks_[i]->Visible());
    }
    return marks;
}

// marks must come from SaveMarks on this same page, so that each vector has one entry per box.
void ItemPage::PutBackMarks(const Marks& marks) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->SetChecked(marks.checked[i]);
        ticks_[i]->SetVisible(marks.shown[i]);
    }
}

void ItemPage::OnSelectAll() { SetAll(true); }

void ItemPage::OnDeselect() { SetAll(false); }

void ItemPage::SetAll(bool checked) {
    // Unused rows are skipped, so neither button changes them. Locked rows are still set.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].start != ItemStart::Unused) boxes_[i]->SetChecked(checked);
}

}  // namespace app
