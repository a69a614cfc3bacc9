#pragma once
// The steps an item page's job is made of, written once: copy an item's
// files, copy its folder under the item's guard, show its tick image. Each
// page describes its items in one table and walks it with ProcessItems.
#include <span>
#include <string>
#include <vector>

#include "app/ItemPage.h"

namespace app {

// What happens when an item's source folder is not there.
enum class IfFolderMissing {
    Skip,    // nothing: the box stays ticked
    Untick,  // the box is unticked
};

// CopyFolderTree, or the page copy into the target folder, made when missing.
// Both report to the page's copy report.
enum class FolderCopy { Tree, Page };

struct ItemStep {
    int box;                            // CheckBox<box>
    int tickImage;                      // Image<tickImage>
    std::vector<std::wstring> files{};  // copied in this order, before the folder
    std::wstring folder{};              // empty: the item has none
    IfFolderMissing ifFolderMissing = IfFolderMissing::Skip;
    FolderCopy folderCopy = FolderCopy::Tree;
    std::wstring deleteAfterFolder{};   // a file of the target that goes once the folder arrived
};

// Where a job reads and writes: a file name is appended to from and to; a
// folder name is appended to from, and the folder is copied into folderTarget.
struct ItemPaths {
    std::wstring from;
    std::wstring to;
    std::wstring folderTarget;
};

// Processes the ticked items in table order. An item's tick image is shown
// once the item is done, when it has files or its folder was copied, and
// unless a source that is there could not be copied: a missing source had
// nothing to save, a failed copy did not save it.
void ProcessItems(ItemPage& page, platform::System& system, std::span<const ItemStep> items, const ItemPaths& paths);

}  // namespace app
