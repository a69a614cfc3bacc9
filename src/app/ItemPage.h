#pragma once
// The ten browser pages that list their items as check boxes in two columns,
// each with a tick image beside it, plus "Select All" and "Deselect". Every
// page describes its items in one table; this frame builds the controls.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/JobPage.h"

namespace app {

enum class ItemStart {
    Ticked,   // ticked and enabled
    Locked,   // unticked and disabled; "Select All" and "Deselect" still reach it
    Unused,   // unticked and disabled, and left alone by "Select All" and "Deselect"
};

constexpr int kLeftColumn = 237;
constexpr int kRightColumn = 399;

// One item: the box of the n-th row of the table (the window "CheckBox<n>"), and its tick image.
struct ItemSpec {
    const wchar_t* caption;
    int left;  // kLeftColumn or kRightColumn
    int top;
    int tickImage;  // Image<tickImage>
    ItemStart start = ItemStart::Ticked;
};

struct ItemPageSpec {
    PageFrame frame;
    const wchar_t* listLabel;
    const wchar_t* placeholder;
    std::span<const ItemSpec> items;
};

class ItemPage : public JobPage {
public:
    ItemPage(ui::Application& app, platform::System& system, const ItemPageSpec& setup);

    ui::Label listLabel;
    ui::Button selectAllButton;
    ui::Button deselectButton;

    // The box of row number, counted from 1. Throws std::out_of_range otherwise.
    ui::CheckBox& ItemBox(int number) const;
    int ItemCount() const { return static_cast<int>(items_.size()); }

    // Told as the job begins each step it runs: the item's row, or kAlways for a
    // step of the whole job. Lets an unattended run say what each item copied.
    std::function<void(int number)> OnItemStarting;

    // The boxes' ticks and the tick images as they stand, to be put back
    // after a walk that saves but is no part of what the page shows.
    struct Marks {
        std::vector<bool> checked;
        std::vector<bool> shown;
    };
    Marks SaveMarks() const;
    void PutBackMarks(const Marks& marks);

private:
    void OnSelectAll();
    void OnDeselect();
    void SetAll(bool checked);

    std::span<const ItemSpec> items_;
    std::vector<std::unique_ptr<ui::CheckBox>> boxes_;
    std::vector<std::unique_ptr<ui::Image>> ticks_;
};

}  // namespace app
