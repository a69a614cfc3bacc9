#pragma once
// The steps an item page's job is made of, written once: save or restore an
// item's registry keys, pause, copy its files, copy its folder under the
// item's guard, show its tick image. Each page describes its items in one
// table and walks it with ProcessItems.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>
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

// HKEY_CURRENT_USER\key saved as the hive file ItemPaths::to + file.
struct SaveKey {
    std::wstring key;
    std::wstring file;
};

// The hive file ItemPaths::from + file restored into HKEY_CURRENT_USER\key;
// a hive file that is not there is passed over.
struct RestoreKey {
    std::wstring key;
    std::wstring file;
};

// A wait that gives the registry time between keys; the windows keep painting.
struct Pause {
    std::uint32_t milliseconds;
};

using RegistryStep = std::variant<SaveKey, RestoreKey, Pause>;

// Box number of an item that runs whatever is ticked and shows no tick image.
inline constexpr int kAlways = 0;

struct ItemStep {
    int box;                            // the item's row (ItemPage::ItemBox), or kAlways
    int tickImage = 0;                  // Image<tickImage>; none for kAlways
    std::vector<std::wstring> files{};  // copied whole (CopyItemFile) in this order, before the folder
    std::wstring folder{};              // empty: the item has none
    IfFolderMissing ifFolderMissing = IfFolderMissing::Skip;
    FolderCopy folderCopy = FolderCopy::Tree;
    std::wstring deleteAfterFolder{};   // a file of the target that goes once the folder arrived
    std::vector<RegistryStep> registry{};  // run first, in this order
    std::wstring folderParent{};        // where the folder is read; empty: ItemPaths::from
    std::wstring folderInto{};          // where the folder goes; empty: ItemPaths::folderTarget
    std::wstring leaveOut{};            // a file directly in the folder that is not copied; the other
                                        // entries go into folderInto\folder
};

// Where a job reads and writes: a file name is appended to from and to; a
// folder name is appended to from, and the folder is copied into folderTarget.
struct ItemPaths {
    std::wstring from;
    std::wstring to;
    std::wstring folderTarget;
    // A restore reads the backup location: an item of which nothing is there
    // restored nothing and gets no tick. A backup's item ticks as well when
    // the browser had none of its files or keys.
    bool restore = false;
};

// Copies a folder as how says: CopyFolderTree into target, or the page copy
// into target, made when missing. The copy reports to the page's bar and
// failure report. Returns 0 when everything was copied.
int CopyFolderAs(FolderCopy how, JobPage& page, platform::System& system, const std::wstring& source,
                 const std::wstring& target);

// Processes the ticked items in table order. An item's tick image is shown
// once its data arrived: nothing of it that was there failed, and on a
// restore at least one of its hive files, files or its folder was there. On
// a backup an item without a folder ticks also when the browser had nothing
// of it; an item whose folder is missing gets no tick, and is unticked where
// the table says so. A file that could not be copied goes to
// the page's end-of-job report with the system's text; a registry save or
// restore the system refuses shows the system's text and the job goes on.
// Before the first step, a token without the backup or restore privilege that
// the ticked keys need ends the job with a platform::SystemError that says
// the program needs "Run as administrator". Returns false when a source that
// is there could not be copied.
bool ProcessItems(ItemPage& page, platform::System& system, std::span<const ItemStep> items, const ItemPaths& paths);

// The walk's first check on its own, for a restore to make before it saves
// what it will replace: throws as ProcessItems does when the token lacks the
// privilege that the running steps' keys need. boxes: null where every step runs always.
void CheckKeyPrivileges(platform::System& system, const ItemPage* boxes, std::span<const ItemStep> items);

// The same walk on a page without item boxes (the safe pages): every step is
// kAlways, else std::logic_error. Returns false when a source that is there
// could not be copied.
bool ProcessSteps(JobPage& page, platform::System& system, std::span<const ItemStep> steps, const ItemPaths& paths);

// One table of a restore and where it reads and writes.
struct ItemTable {
    std::span<const ItemStep> items;
    ItemPaths paths;
};

// Whether the location holds any file, folder or hive file of the items that
// run, before a restore changes anything. boxes: the page's item boxes; null
// on a page whose steps all run always.
bool HoldsSomethingToRestore(platform::System& system, const ItemPage* boxes, std::initializer_list<ItemTable> tables);

// The item pages' check before a restore: false, and the page says so
// (kNothingToRestore), when the location holds nothing of the ticked items.
bool RequireSomethingToRestore(ItemPage& page, platform::System& system, std::initializer_list<ItemTable> tables);

inline constexpr wchar_t kNothingToRestore[] =
    L"Backup Files Not Found.\n\nThe backup location holds none of the ticked items. Nothing was restored.";

}  // namespace app
