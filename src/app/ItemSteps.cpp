/*
 * Runs an item table for a job page. Each step whose box is ticked, or that is marked kAlways,
 * saves or restores registry keys, copies named files and copies a folder, in that order. Its tick
 * image then shows when nothing failed and enough arrived. Before the first step, the needed
 * backup or restore privilege is taken and given back once, so a token without it ends the job up
 * front rather than halfway. Each item's results collect in an ItemOutcome and fold into one
 * all-copied answer. Restore pages can first ask whether the location holds anything at all for
 * the ticked items.
 */
#include "app/ItemSteps.h"

#include <stdexcept>

#include "platform/SystemError.h"
#include "platform/Text.h"
#include "services/FileChecks.h"
#include "services/ItemFileCopy.h"
#include "services/PrivilegeScope.h"
#include "services/RegistryHives.h"
#include "services/ShellOperations.h"
#include "ui/Application.h"

namespace app {

namespace {

// failed withholds the tick and clears the job's overall result. The three arrival flags feed
// Done.
struct ItemOutcome {
    bool failed = false;        // something that was there did not arrive
    bool keyArrived = false;    // a key saved or restored
    bool fileArrived = false;   // one of its files copied
    bool folderCopied = false;
};

// Keys are saved and restored for Internet Explorer only. Without the
// privilege (no administrator rights on Windows Vista and later) no key can
// be saved or restored, so the job ends with words a user can act on.
[[noreturn]] void ThrowWithoutPrivilege(const platform::SystemError& error, const wchar_t* doing) {
    // The system's code is kept, so callers can still tell which error this was. Only the text
    // changes: advice first, then the original message.
    throw platform::SystemError(
        error.Code(), std::wstring(doing) +
                          L" Internet Explorer's registry settings needs Tallowbox to be started with "
                          L"\"Run as administrator\".\n\n" +
                          platform::FromUtf8(error.what()));
}

// The privilege is enabled and given back once, so that a token without it
// stops the job before its first step rather than halfway.
void CheckPrivilege(platform::System& system, const wchar_t* privilege, const wchar_t* doing) {
    // Building the scope enables the privilege, and leaving the try block gives it back. Nothing
    // else runs in between.
    try {
        const services::PrivilegeScope scope(system, privilege);
    } catch (const platform::SystemError& error) {
        // Only a missing privilege becomes advice; every other system error is rethrown unchanged.
        if (error.Code() != platform::kErrorNotAllAssigned) throw;
        ThrowWithoutPrivilege(error, doing);
    }
}

// Any result other than Done or Refused leaves the outcome as it was.
void Note(services::HiveOutcome result, ItemOutcome& outcome) {
    if (result == services::HiveOutcome::Done) outcome.keyArrived = true;
    else if (result == services::HiveOutcome::Refused) outcome.failed = true;
}

void RunRegistryStep(JobPage& page, platform::System& system, const RegistryStep& step, const ItemPaths& paths,
                     ItemOutcome& outcome) {
    // The hive calls report their own problems through the application's message box.
    const services::ShowMessage show = [&page](const std::wstring& text) { page.App().ShowMessage(text); };
    try {
        // A step that is neither SaveKey nor RestoreKey is read as a Pause, which only waits its
        // milliseconds before the next step.
        if (const auto* save = std::get_if<SaveKey>(&step))
            Note(services::SaveRegistryKeyToFile(system, save->key, paths.to + save->file, show), outcome);
        else if (const auto* restore = std::get_if<RestoreKey>(&step))
            Note(services::RestoreRegistryKeyFromFile(system, restore->key, paths.from + restore->file, show), outcome);
        else
            system.Sleep(std::get<Pause>(step).milliseconds);
    } catch (const platform::SystemError& error) {
        // The same advice applies when a single key call meets the missing privilege. The kind of
        // step chooses the verb.
        if (error.Code() != platform::kErrorNotAllAssigned) throw;
        ThrowWithoutPrivilege(error, std::holds_alternative<SaveKey>(step) ? L"Saving" : L"Restoring");
    }
}

void CopyFiles(JobPage& page, platform::System& system, const ItemStep& item, const ItemPaths& paths,
               ItemOutcome& outcome) {
    for (const std::wstring& name : item.files) {
        const services::ItemFileCopy copy =
            services::CopyItemFile(system, paths.from, paths.to, name, &page.CopyReport());
        // The two flags are set independently. A file that arrives but is not whole sets both
        // fileArrived and failed, so its item gets no tick.
        if (copy.arrived) outcome.fileArrived = true;
        if (!copy.whole) outcome.failed = true;
    }
}

// "D:\Backup" becomes "D:\Backup\", while "D:\Backup\" stays as it is. An empty folder becomes
// just "\".
std::wstring WithTrailingSeparator(const std::wstring& folder) {
    return !folder.empty() && folder.back() == L'\\' ? folder : folder + L'\\';
}

// folderParent, when set, replaces the job's source root for this item alone.
std::wstring FolderSource(const ItemStep& item, const ItemPaths& paths) {
    return (item.folderParent.empty() ? paths.from : item.folderParent) + item.folder;
}

// With leaveOut, the tree is copied into target\folder minus the listed entries. Otherwise the
// item's folderCopy mode chooses the copy, and target is used as given.
int CopyFolder(JobPage& page, platform::System& system, const ItemStep& item, const std::wstring& source,
               const std::wstring& target) {
    if (!item.leaveOut.empty()) {
        return services::CopyFolderTreeWithout(system, source, WithTrailingSeparator(target) + item.folder,
                                               item.leaveOut, &page.CopyReport());
    }
    return CopyFolderAs(item.folderCopy, page, system, source, target);
}

// boxes: the page's item boxes; none on a page whose steps all run always.
void ProcessFolder(JobPage& page, ItemPage* boxes, platform::System& system, const ItemStep& item,
                   const ItemPaths& paths, ItemOutcome& outcome) {
    // A missing source is not a failure. With Untick, the item's box is cleared so the page shows
    // that nothing was there.
    const std::wstring source = FolderSource(item, paths);
    if (!services::FolderExists(system, source)) {
        if (item.ifFolderMissing == IfFolderMissing::Untick && item.box != kAlways)
            boxes->ItemBox(item.box).SetChecked(false);
        return;
    }
    // folderInto, when set, replaces the job's folder target for this item alone.
    const std::wstring& target = item.folderInto.empty() ? paths.folderTarget : item.folderInto;
    // Any nonzero result fails the item and skips the deletion below.
    if (CopyFolder(page, system, item, source, target) != 0) {
        outcome.failed = true;
        return;
    }
    outcome.folderCopied = true;
    // deleteAfterFolder names a file under paths.to that goes only after a successful copy. Its
    // result is not checked.
    if (!item.deleteAfterFolder.empty()) system.DeleteFile(paths.to + item.deleteAfterFolder);
}

// An item with a folder needs its folder or one of its files; a backup item
// counts whether the browser had its files or keys or not, a restore item
// only when something of it was in the location.
bool Done(const ItemStep& item, const ItemPaths& paths, const ItemOutcome& outcome) {
    // Once the folder is copied, the item is done, whether it is a backup or a restore.
    if (outcome.folderCopied) return true;
    // For a backup, an item with no folder is always done, even if no key was saved. An item with
    // a folder and files also counts. An item with only a folder needed the folder copy already
    // checked above.
    if (!paths.restore) return item.folder.empty() || !item.files.empty();
    // For a restore, keys count only for an item without a folder. An item with a folder also
    // counts if one of its files arrived.
    return outcome.fileArrived || (item.folder.empty() && outcome.keyArrived);
}

// A box is read at the moment of asking, so a box unticked by ProcessFolder hides its item from
// any later check.
bool Runs(const ItemPage* boxes, const ItemStep& item) {
    if (item.box == kAlways) return true;
    // ProcessSteps passes no boxes, so its tables may hold only kAlways steps.
    if (!boxes) throw std::logic_error("a step with an item box on a page without item boxes");
    return boxes->ItemBox(item.box).Checked();
}

// Tells whether any step that will run holds a registry step of kind Step.
template <typename Step>
bool AnyRunningStep(const ItemPage* boxes, std::span<const ItemStep> items) {
    for (const ItemStep& item : items) {
        if (!Runs(boxes, item)) continue;
        for (const RegistryStep& step : item.registry)
            if (std::holds_alternative<Step>(step)) return true;
    }
    return false;
}

bool Walk(JobPage& page, ItemPage* boxes, platform::System& system, std::span<const ItemStep> items,
          const ItemPaths& paths) {
    // This uses the same Runs test as the loop below, so only keys that will really be touched
    // demand a privilege.
    CheckKeyPrivileges(system, boxes, items);
    bool allCopied = true;
    for (const ItemStep& item : items) {
        if (!Runs(boxes, item)) continue;
        // Only item pages are told. A step of the whole job reports kAlways.
        if (boxes && boxes->OnItemStarting) boxes->OnItemStarting(item.box);
        ItemOutcome outcome;
        for (const RegistryStep& step : item.registry) RunRegistryStep(page, system, step, paths, outcome);
        CopyFiles(page, system, item, paths, outcome);
        if (!item.folder.empty()) ProcessFolder(page, boxes, system, item, paths, outcome);
        // Steps of the whole job have no tick. An item ticks only when nothing failed and Done
        // agrees.
        if (item.box != kAlways && !outcome.failed && Done(item, paths, outcome)) page.ShowTick(item.tickImage);
        // One failed item makes the result false, but the walk still goes on through the remaining
        // items.
        allCopied = allCopied && !outcome.failed;
    }
    return allCopied;
}

// Whether a ticked item finds anything of its own in the location.
bool HoldsEntry(platform::System& system, const ItemStep& item, const ItemPaths& paths) {
    // Only restore files count here. Save steps and pauses are ignored.
    for (const RegistryStep& step : item.registry)
        if (const auto* restore = std::get_if<RestoreKey>(&step);
            restore && services::FileExists(system, paths.from + restore->file))
            return true;
    for (const std::wstring& name : item.files)
        if (services::FileExists(system, paths.from + name)) return true;
    // A folder counts as soon as its source exists, whatever it holds.
    return !item.folder.empty() && services::FolderExists(system, FolderSource(item, paths));
}

}  // namespace

int CopyFolderAs(FolderCopy how, JobPage& page, platform::System& system, const std::wstring& source,
                 const std::wstring& target) {
    // FolderCopy::Page goes through PageCopy; every other mode copies the whole folder tree.
    if (how == FolderCopy::Page) return services::PageCopy(system, source, target, &page.CopyReport());
    return services::CopyFolderTree(system, source, target, &page.CopyReport());
}

// The two privileges are checked separately, each only when a running step needs it.
void CheckKeyPrivileges(platform::System& system, const ItemPage* boxes, std::span<const ItemStep> items) {
    if (AnyRunningStep<SaveKey>(boxes, items)) CheckPrivilege(system, L"SeBackupPrivilege", L"Saving");
    if (AnyRunningStep<RestoreKey>(boxes, items)) CheckPrivilege(system, L"SeRestorePrivilege", L"Restoring");
}

bool ProcessItems(ItemPage& page, platform::System& system, std::span<const ItemStep> items, const ItemPaths& paths) {
    return Walk(page, &page, system, items, paths);
}

bool ProcessSteps(JobPage& page, platform::System& system, std::span<const ItemStep> steps, const ItemPaths& paths) {
    return Walk(page, nullptr, system, steps, paths);
}

// Stops at the first running item that finds an entry. Null boxes work only for tables whose steps
// are all kAlways, because Runs throws on any other.
bool HoldsSomethingToRestore(platform::System& system, const ItemPage* boxes, std::initializer_list<ItemTable> tables) {
    for (const ItemTable& table : tables)
        for (const ItemStep& item : table.items)
            if (Runs(boxes, item) && HoldsEntry(system, item, table.paths)) return true;
    return false;
}

// On false the user has already been told, so the caller only needs to stop.
bool RequireSomethingToRestore(ItemPage& page, platform::System& system, std::initializer_list<ItemTable> tables) {
    if (HoldsSomethingToRestore(system, &page, tables)) return true;
    page.App().ShowMessage(kNothingToRestore);
    return false;
}

}  // namespace app
