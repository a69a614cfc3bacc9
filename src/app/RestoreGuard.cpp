/*
 * Guards a restore in two stages. CheckBackup checks the backup against its manifest, limited to
 * the paths this restore will read as gathered by ItemReads. It refuses when any listed file is
 * missing or damaged. SaveBeforeRestore then copies what the restore will replace into a new,
 * time-stamped folder under the local application data folder, writes a manifest for it, trims
 * older undo folders and gives the folder to the page. PrepareRestore runs the stages in that
 * order and stops at the first refusal; the ItemPage overload puts the tick marks back after the
 * save walk.
 */
#include "app/RestoreGuard.h"

#include <algorithm>
#include <cstdio>

#include "app/BuildSettings.h"
#include "services/CreateFolderPath.h"
#include "services/FolderRemoval.h"
#include "services/LongPath.h"
#include "services/Manifest.h"
#include "services/WriteRecord.h"
#include "ui/Application.h"

namespace app {

namespace {

// At most this many problems are named and the rest are counted: 8 problems give 5 lines and "and
// 3 more".
constexpr std::size_t kProblemsNamed = 5;
// Suffixes of files that may sit beside each copied file; they are counted as read along with it.
constexpr const wchar_t* kCompanions[] = {L"-wal", L"-journal"};
constexpr wchar_t kUndoHome[] = L"\\Tallowbox\\Before restore";
constexpr wchar_t kSafeJob[] = L" safe";

// Trailing backslashes are dropped first, so "C:\P\abc\" gives "abc". A path without a backslash
// comes back whole, because npos + 1 wraps to 0.
std::wstring LastName(std::wstring path) {
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path.substr(path.find_last_of(L'\\') + 1);
}

std::wstring FolderStamp(const platform::LocalTime& t) {
    wchar_t text[32];
    // The time is written with dots instead of colons because Windows file names cannot contain
    // colons.
    std::swprintf(text, 32, L"%04u-%02u-%02u %02u.%02u.%02u", unsigned{t.year}, unsigned{t.month}, unsigned{t.day},
                  unsigned{t.hour}, unsigned{t.minute}, unsigned{t.second});
    return text;
}

std::wstring ProblemList(const std::vector<services::FileProblem>& problems) {
    std::wstring text;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsNamed; ++i)
        text += L"\n" + problems[i].path + (problems[i].missing ? L" (missing)" : L" (damaged)");
    if (problems.size() > kProblemsNamed) text += L"\nand " + std::to_wstring(problems.size() - kProblemsNamed) + L" more";
    return text;
}

// A location without a manifest was made before backups proved themselves, or by hand: it restores as it is.
bool CheckBackup(JobPage& page, platform::System& system, const std::wstring& location, const RestoreSubject& subject,
                 const ItemReads& reads) {
    services::Manifest manifest;
    bool readable = true;
    if (!services::FindManifest(system, location, subject.job, manifest, readable)) return true;
    const std::wstring name = services::ManifestFileName(subject.job);
    if (!readable) {
        page.App().ShowMessage(L"Nothing was restored: the backup's manifest \"" + name + L"\" cannot be read.");
        return false;
    }
    // Limits the check to the files this restore reads, so damage in items that are not ticked
    // does not block it.
    const auto wanted = [&reads](const std::wstring& path) { return reads.Wants(path); };
    const std::vector<services::FileProblem> problems =
        services::CheckManifestFiles(system, location, manifest, wanted, &page.CopyReport());
    if (problems.empty()) return true;
    const std::wstring count = problems.size() == 1 ? std::wstring(L"1 file of this backup no longer matches")
                                                    : std::to_wstring(problems.size()) +
                                                          L" files of this backup no longer match";
    page.App().ShowMessage(L"Nothing was restored: " + count + L" its manifest \"" + name + L"\":\n" +
                           ProblemList(problems));
    return false;
}

struct UndoFolder {
    std::wstring path;
    std::wstring date;
};

// The complete undo folders of a browser, from its item or its safe restores:
// those holding its manifest, by the date it names.
std::vector<UndoFolder> UndoFolders(platform::System& system, const std::wstring& home, const RestoreSubject& subject) {
    std::vector<platform::FindEntry> entries;
    std::vector<UndoFolder> folders;
    // The pattern matches folders from both item and safe restores, since both names start with
    // the browser. A folder without a readable manifest under either job name is skipped, so
    // trimming never removes it.
    system.FindFiles(home + L"\\" + subject.browser + L" *", entries);
    for (const platform::FindEntry& entry : entries) {
        if (!(entry.attributes & platform::kAttributeDirectory)) continue;
        const std::wstring path = home + L"\\" + entry.name;
        services::Manifest manifest;
        bool readable = false;
        const bool found = services::FindManifest(system, path, subject.browser, manifest, readable) ||
                           services::FindManifest(system, path, subject.browser + kSafeJob, manifest, readable);
        if (!found || !readable) continue;
        UndoFolder folder{path, {}};
        for (const auto& [fact, value] : manifest.facts)
            if (fact == "date") folder.date = value;
        folders.push_back(std::move(folder));
    }
    // Sorted oldest first by the manifest's date text, then by path; a folder with no date fact
    // has an empty date and sorts first.
    std::sort(folders.begin(), folders.end(), [](const UndoFolder& a, const UndoFolder& b) {
        return a.date != b.date ? a.date < b.date : a.path < b.path;
    });
    return folders;
}

void KeepNewestUndoFolders(platform::System& system, const std::wstring& home, const RestoreSubject& subject) {
    const std::vector<UndoFolder> folders = UndoFolders(system, home, subject);
    // Removes the first size - kUndoFoldersKept folders, which are the oldest. Writing it as i +
    // kept avoids unsigned wrap, so nothing is removed when there are kUndoFoldersKept folders or
    // fewer. This runs after the new folder's manifest exists, so the new folder is counted among
    // those kept.
    for (std::size_t i = 0; i + kUndoFoldersKept < folders.size(); ++i)
        services::RemoveFolderTree(system, folders[i].path);
}

// A name no earlier restore of this second has taken.
std::wstring NewUndoFolder(platform::System& system, const std::wstring& home, const RestoreSubject& subject) {
    std::wstring base = home + L"\\" + subject.browser;
    if (const std::wstring profile = LastName(subject.profile); !profile.empty()) base += L" " + profile;
    base += L" " + FolderStamp(system.GetLocalTime());
    std::wstring folder = base;
    // If the name is taken, " (2)", then " (3)" and so on is appended until the long form of the
    // path has no attributes.
    for (int n = 2; system.GetFileAttributes(services::LongForm(folder)) != platform::kInvalidFileAttributes; ++n)
        folder = base + L" (" + std::to_wstring(n) + L")";
    return folder;
}

void RefuseUndo(JobPage& page, platform::System& system, const std::wstring& folder, std::uint32_t error,
                const std::wstring& failedPath) {
    // An error of 0 means the walk failed without a recorded write error, so only the general
    // sentence is shown.
    std::wstring why = error != 0 ? failedPath + L"\n" + system.ErrorText(error) : L"Some files could not be copied.";
    page.App().ShowMessage(L"Nothing was restored: what the restore would replace could not be saved first, so it "
                           L"could not be undone.\n\n" +
                           folder + L"\n\n" + why);
}

bool SaveBeforeRestore(JobPage& page, platform::System& system, const RestoreSubject& subject, const SaveWalk& save) {
    std::wstring local;
    // Refuses when the call fails or when it returns an empty path, since the undo home would
    // otherwise be relative.
    if (system.GetLocalAppDataFolder(local) != 0 || local.empty()) {
        page.App().ShowMessage(L"Nothing was restored: the local application data folder, where the restore saves "
                               L"what it replaces, cannot be found.");
        return false;
    }
    const std::wstring home = local + kUndoHome;
    services::CreateFolderPath(system, home);
    const std::wstring folder = NewUndoFolder(system, home, subject);
    services::CreateFolderPath(system, folder);

    services::WriteRecord record(system);
    // The save walk writes through the record, which collects every file written and the first
    // write error. The manifest is written only when the walk succeeded and no write failed.
    const bool copied = save(record, folder);
    std::uint32_t error = record.FirstWriteError();
    std::wstring failedPath = record.FirstWriteFailure();
    if (copied && error == 0) {
        error = services::WriteManifest(system, folder, {subject.job, subject.browser, subject.profile, build::kVersion},
                                        record.Written(), &page.CopyReport(), failedPath);
        if (error == 0) {
            // Older folders are trimmed only after the new folder is complete.
            KeepNewestUndoFolders(system, home, subject);
            page.SetUndoFolder(folder);
            return true;
        }
    }
    // An incomplete undo folder is removed before the refusal, so it cannot be mistaken for a
    // complete one.
    services::RemoveFolderTree(system, folder);
    RefuseUndo(page, system, folder, error, failedPath);
    return false;
}

}  // namespace

void ItemReads::AddFile(const std::wstring& path) { files_.insert(services::PathKey(services::FullPath(system_, path))); }

void ItemReads::AddFolder(const std::wstring& folder) {
    // Folder keys end in a backslash, so a prefix match on "C:\a\b\" does not also catch
    // "C:\a\bc\x".
    folders_.push_back(services::PathKey(services::FullPath(system_, folder)) + L"\\");
}

void ItemReads::Add(const ItemPage* boxes, std::span<const ItemStep> items, const ItemPaths& paths) {
    for (const ItemStep& item : items) {
        // Unticked items are skipped; with null boxes, only kAlways items count.
        if (item.box != kAlways && (!boxes || !boxes->ItemBox(item.box).Checked())) continue;
        for (const RegistryStep& step : item.registry)
            if (const auto* restore = std::get_if<RestoreKey>(&step)) AddFile(paths.from + restore->file);
        for (const std::wstring& name : item.files) {
            AddFile(paths.from + name);
            for (const wchar_t* companion : kCompanions) AddFile(paths.from + name + companion);
        }
        if (item.folder.empty()) continue;
        const std::wstring folder = (item.folderParent.empty() ? paths.from : item.folderParent) + item.folder;
        AddFolder(folder);
        if (!item.leaveOut.empty()) leftOut_.insert(services::PathKey(services::FullPath(system_, folder + L"\\" + item.leaveOut)));
    }
}

bool ItemReads::Wants(const std::wstring& path) const {
    const std::wstring key = services::PathKey(services::FullPath(system_, path));
    // Order matters: a file listed by name is wanted even when it is also a leave-out file. A
    // leave-out file is excluded before the folder prefixes are tried.
    if (files_.count(key)) return true;
    if (leftOut_.count(key)) return false;
    return std::any_of(folders_.begin(), folders_.end(),
                       [&key](const std::wstring& folder) { return key.rfind(folder, 0) == 0; });
}

bool PrepareRestore(JobPage& page, platform::System& system, const std::wstring& location,
                    const RestoreSubject& subject, const ItemReads& reads, const SaveWalk& save) {
    return CheckBackup(page, system, location, subject, reads) && SaveBeforeRestore(page, system, subject, save);
}

bool PrepareRestore(ItemPage& page, platform::System& system, const std::wstring& location,
                    const RestoreSubject& subject, const ItemReads& reads, const SaveWalk& save) {
    // The marks are taken before the save walk and put back after it, whatever it returns.
    const ItemPage::Marks marks = page.SaveMarks();
    const SaveWalk unmarked = [&](platform::System& recorder, const std::wstring& folder) {
        const bool copied = save(recorder, folder);
        page.PutBackMarks(marks);
        return copied;
    };
    // The cast selects the JobPage overload, so this call does not recurse into itself.
    return PrepareRestore(static_cast<JobPage&>(page), system, location, subject, reads, unmarked);
}

}  // namespace app
