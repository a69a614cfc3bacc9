#include "app/ItemSteps.h"

#include "services/FileChecks.h"
#include "services/ShellOperations.h"

namespace app {

namespace {

struct ItemOutcome {
    bool failed = false;
    bool folderCopied = false;
};

void CopyFiles(platform::System& system, const ItemStep& item, const ItemPaths& paths, ItemOutcome& outcome) {
    for (const std::wstring& name : item.files) {
        const std::wstring source = paths.from + name;
        if (!services::CopyFileItem(system, source, paths.to + name) && services::FileExists(system, source))
            outcome.failed = true;
    }
}

int CopyFolder(ItemPage& page, platform::System& system, const ItemStep& item, const std::wstring& source,
               const ItemPaths& paths) {
    if (item.folderCopy == FolderCopy::Page)
        return services::PageCopy(system, source, paths.folderTarget, &page.CopyReport());
    return services::CopyFolderTree(system, source, paths.folderTarget, &page.CopyReport());
}

void ProcessFolder(ItemPage& page, platform::System& system, const ItemStep& item, const ItemPaths& paths,
                   ItemOutcome& outcome) {
    const std::wstring source = paths.from + item.folder;
    if (!services::FolderExists(system, source)) {
        if (item.ifFolderMissing == IfFolderMissing::Untick) page.CheckBox(item.box).SetChecked(false);
        return;
    }
    if (CopyFolder(page, system, item, source, paths) != 0) {
        outcome.failed = true;
        return;
    }
    outcome.folderCopied = true;
    if (!item.deleteAfterFolder.empty()) system.DeleteFile(paths.to + item.deleteAfterFolder);
}

}  // namespace

void ProcessItems(ItemPage& page, platform::System& system, std::span<const ItemStep> items, const ItemPaths& paths) {
    for (const ItemStep& item : items) {
        if (!page.CheckBox(item.box).Checked()) continue;
        ItemOutcome outcome;
        CopyFiles(system, item, paths, outcome);
        if (!item.folder.empty()) ProcessFolder(page, system, item, paths, outcome);
        const bool saved = !item.files.empty() || outcome.folderCopied;
        if (saved && !outcome.failed) page.ShowTick(item.tickImage);
    }
}

}  // namespace app
