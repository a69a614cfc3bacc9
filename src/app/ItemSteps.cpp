#include "app/ItemSteps.h"

#include <stdexcept>

#include "platform/SystemError.h"
#include "platform/Text.h"
#include "services/FileChecks.h"
#include "services/ItemFileCopy.h"
#include "services/RegistryHives.h"
#include "services/ShellOperations.h"
#include "ui/Application.h"

namespace app {

namespace {

struct ItemOutcome {
    bool failed = false;
    bool folderCopied = false;
};

// Keys are saved and restored for Internet Explorer only. Without the
// privilege (no administrator rights on Windows Vista and later) no key can
// be saved or restored, so the job ends with words a user can act on.
[[noreturn]] void ThrowWithoutPrivilege(const platform::SystemError& error, const wchar_t* doing) {
    throw platform::SystemError(
        error.Code(), std::wstring(doing) +
                          L" Internet Explorer's registry settings needs Tallowbox to be started with "
                          L"\"Run as administrator\".\n\n" +
                          platform::FromUtf8(error.what()));
}

void RunRegistryStep(JobPage& page, platform::System& system, const RegistryStep& step, const ItemPaths& paths) {
    const services::ShowMessage show = [&page](const std::wstring& text) { page.App().ShowMessage(text); };
    try {
        if (const auto* save = std::get_if<SaveKey>(&step))
            services::SaveRegistryKeyToFile(system, save->key, paths.to + save->file, show);
        else if (const auto* restore = std::get_if<RestoreKey>(&step))
            services::RestoreRegistryKeyFromFile(system, restore->key, paths.from + restore->file, show);
        else
            system.Sleep(std::get<Pause>(step).milliseconds);
    } catch (const platform::SystemError& error) {
        if (error.Code() != platform::kErrorNotAllAssigned) throw;
        ThrowWithoutPrivilege(error, std::holds_alternative<SaveKey>(step) ? L"Saving" : L"Restoring");
    }
}

void CopyFiles(platform::System& system, const ItemStep& item, const ItemPaths& paths, ItemOutcome& outcome) {
    for (const std::wstring& name : item.files)
        if (!services::CopyItemFile(system, paths.from, paths.to, name)) outcome.failed = true;
}

std::wstring WithTrailingSeparator(const std::wstring& folder) {
    return !folder.empty() && folder.back() == L'\\' ? folder : folder + L'\\';
}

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
    const std::wstring source = (item.folderParent.empty() ? paths.from : item.folderParent) + item.folder;
    if (!services::FolderExists(system, source)) {
        if (item.ifFolderMissing == IfFolderMissing::Untick && item.box != kAlways)
            boxes->ItemBox(item.box).SetChecked(false);
        return;
    }
    const std::wstring& target = item.folderInto.empty() ? paths.folderTarget : item.folderInto;
    if (CopyFolder(page, system, item, source, target) != 0) {
        outcome.failed = true;
        return;
    }
    outcome.folderCopied = true;
    if (!item.deleteAfterFolder.empty()) system.DeleteFile(paths.to + item.deleteAfterFolder);
}

bool Runs(const ItemPage* boxes, const ItemStep& item) {
    if (item.box == kAlways) return true;
    if (!boxes) throw std::logic_error("a step with an item box on a page without item boxes");
    return boxes->ItemBox(item.box).Checked();
}

bool Walk(JobPage& page, ItemPage* boxes, platform::System& system, std::span<const ItemStep> items,
          const ItemPaths& paths) {
    bool allCopied = true;
    for (const ItemStep& item : items) {
        if (!Runs(boxes, item)) continue;
        if (boxes && boxes->OnItemStarting) boxes->OnItemStarting(item.box);
        ItemOutcome outcome;
        for (const RegistryStep& step : item.registry) RunRegistryStep(page, system, step, paths);
        CopyFiles(system, item, paths, outcome);
        if (!item.folder.empty()) ProcessFolder(page, boxes, system, item, paths, outcome);
        const bool done = item.folder.empty() || !item.files.empty() || outcome.folderCopied;
        if (item.box != kAlways && done && !outcome.failed) page.ShowTick(item.tickImage);
        allCopied = allCopied && !outcome.failed;
    }
    return allCopied;
}

}  // namespace

int CopyFolderAs(FolderCopy how, JobPage& page, platform::System& system, const std::wstring& source,
                 const std::wstring& target) {
    if (how == FolderCopy::Page) return services::PageCopy(system, source, target, &page.CopyReport());
    return services::CopyFolderTree(system, source, target, &page.CopyReport());
}

bool ProcessItems(ItemPage& page, platform::System& system, std::span<const ItemStep> items, const ItemPaths& paths) {
    return Walk(page, &page, system, items, paths);
}

bool ProcessSteps(JobPage& page, platform::System& system, std::span<const ItemStep> steps, const ItemPaths& paths) {
    return Walk(page, nullptr, system, steps, paths);
}

}  // namespace app
