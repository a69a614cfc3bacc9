#include "app/ItemSteps.h"

#include "services/FileChecks.h"
#include "services/ShellOperations.h"
#include "ui/Application.h"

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

std::wstring WithTrailingSeparator(const std::wstring& folder) {
    return !folder.empty() && folder.back() == L'\\' ? folder : folder + L'\\';
}

void ProcessFolder(ItemPage& page, platform::System& system, const ItemStep& item, const ItemPaths& paths,
                   ItemOutcome& outcome) {
    const std::wstring source = paths.from + item.folder;
    if (!services::FolderExists(system, source)) {
        if (item.ifFolderMissing == IfFolderMissing::Untick) page.CheckBox(item.box).SetChecked(false);
        return;
    }
    if (CopyFolderAs(item.folderCopy, page, system, source, paths.folderTarget) != 0) {
        outcome.failed = true;
        return;
    }
    outcome.folderCopied = true;
    if (!item.deleteAfterFolder.empty()) system.DeleteFile(paths.to + item.deleteAfterFolder);
}

}  // namespace

int CopyFolderAs(FolderCopy how, const ui::Form& page, platform::System& system, const std::wstring& source,
                 const std::wstring& target) {
    if (how == FolderCopy::Page) {
        const platform::WindowHandle mainWindow = page.App().MainWindowHandle();
        return services::PageCopy(system, mainWindow, source, WithTrailingSeparator(target));
    }
    return services::CopyFolderTree(system, source, target);
}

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
