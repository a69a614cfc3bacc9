#include "services/FolderCopy.h"

#include <set>
#include <vector>

#include "services/LongPath.h"

namespace services {

namespace {

using platform::kInvalidFileAttributes;

// Attributes that make CopyFileW refuse to write over a file.
constexpr std::uint32_t kGuardingAttributes =
    platform::kAttributeReadOnly | platform::kAttributeHidden | platform::kAttributeSystem;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
bool IsFolder(std::uint32_t attributes) {
    return attributes != kInvalidFileAttributes && (attributes & platform::kAttributeDirectory) != 0;
}

std::wstring Join(const std::wstring& folder, const std::wstring& name) {
    return !folder.empty() && IsSeparator(folder.back()) ? folder + name : folder + L"\\" + name;
}

std::wstring LastName(const std::wstring& path) { return path.substr(path.find_last_of(L"\\/") + 1); }

struct SourceEntry {
    std::wstring relative;   // "\sub\name" below the source; empty for the source itself
    bool folder = false;
    std::uint64_t size = 0;
};

// One copy from its first check to its last file.
class TreeCopy {
public:
    TreeCopy(platform::System& system, CopyProgress* progress) : system_(system), progress_(progress) {}

    int Run(const std::wstring& source, const std::wstring& target);

private:
    int Check(const std::wstring& source, const std::wstring& target);
    int Refused(const std::wstring& source, int code);
    void Scan(const std::wstring& folder, const std::wstring& relative);
    bool MakeFolderPath(const std::wstring& folder);
    void MakeFolder(const std::wstring& folder);
    void NoteGuardedFiles(const std::wstring& folder);
    void CopyOneFile(const std::wstring& from, const std::wstring& to);
    void Failed(const std::wstring& path, std::uint32_t error);

    platform::System& system_;
    CopyProgress* progress_;
    std::vector<SourceEntry> entries_;
    std::set<std::wstring> guarded_;   // PathKey of target files whose attributes refuse a copy
    int firstError_ = 0;
};

// A copy refused before it starts is a failure like any other: the watcher hears of it.
int TreeCopy::Refused(const std::wstring& source, int code) {
    if (progress_) progress_->CopyFailed(source, static_cast<std::uint32_t>(code));
    return code;
}

int TreeCopy::Run(const std::wstring& source, const std::wstring& target) {
    const int refusal = Check(source, target);
    return refusal != 0 ? Refused(source, refusal) : firstError_;
}

int TreeCopy::Check(const std::wstring& source, const std::wstring& target) {
    const std::wstring from = LongForm(source);
    const std::uint32_t sourceAttributes = system_.GetFileAttributes(from);
    if (sourceAttributes == kInvalidFileAttributes) return kCopySourceMissing;
    const bool sourceIsFolder = IsFolder(sourceAttributes);

    // Into an existing folder, or into "T\" made for it, the copy keeps its
    // name; onto a missing "T" it becomes T.
    const std::wstring targetFolder = LongForm(target);
    const bool intoFolder = IsFolder(system_.GetFileAttributes(targetFolder)) ||
                            (!target.empty() && IsSeparator(target.back()) &&
                             system_.GetFileAttributes(targetFolder) == kInvalidFileAttributes);
    const std::wstring to = intoFolder ? Join(targetFolder, LastName(from)) : targetFolder;

    const std::wstring sourceKey = PathKey(from);
    const std::wstring destinationKey = PathKey(to);
    if (destinationKey == sourceKey) return kCopySameFile;
    if (sourceIsFolder && destinationKey.rfind(sourceKey + L"\\", 0) == 0) return kCopyDestinationInsideSource;
    const std::uint32_t destinationAttributes = system_.GetFileAttributes(to);
    if (sourceIsFolder && destinationAttributes != kInvalidFileAttributes && !IsFolder(destinationAttributes))
        return kCopyFolderOntoFile;

    if (sourceIsFolder && IsFolder(destinationAttributes)) NoteGuardedFiles(to);
    if (destinationAttributes != kInvalidFileAttributes && (destinationAttributes & kGuardingAttributes))
        guarded_.insert(destinationKey);
    if (!MakeFolderPath(sourceIsFolder ? to : ParentFolder(to))) return 0;
    if (sourceIsFolder) Scan(from, {});
    else entries_.push_back({{}, false, 0});
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    for (const SourceEntry& entry : entries_)
        if (!entry.folder) ++files, bytes += entry.size;
    if (progress_) progress_->SetTotal(files, bytes);

    std::uint64_t filesDone = 0;
    std::uint64_t bytesDone = 0;
    for (const SourceEntry& entry : entries_) {
        if (entry.folder) {
            MakeFolder(to + entry.relative);
            continue;
        }
        CopyOneFile(from + entry.relative, to + entry.relative);
        if (progress_) progress_->SetCompleted(++filesDone, bytesDone += entry.size);
    }
    return 0;
}

// One directory search per folder; names, kinds and sizes all come from it.
// Folders are listed before what they hold.
void TreeCopy::Scan(const std::wstring& folder, const std::wstring& relative) {
    std::vector<platform::FindEntry> found;
    if (!system_.FindFiles(Join(folder, L"*"), found)) {
        if (system_.LastError() != platform::kErrorFileNotFound) Failed(folder, system_.LastError());
        return;
    }
    for (const platform::FindEntry& entry : found) {
        if (entry.name == L"." || entry.name == L"..") continue;
        const std::wstring path = relative + L"\\" + entry.name;
        const bool isFolder = (entry.attributes & platform::kAttributeDirectory) != 0;
        entries_.push_back({path, isFolder, isFolder ? 0 : entry.size});
        if (isFolder) Scan(folder + L"\\" + entry.name, path);
    }
}

// Makes the folder and any missing folder above it; false (and the failure
// reported) when it is not a folder afterwards.
bool TreeCopy::MakeFolderPath(const std::wstring& folder) {
    if (IsFolder(system_.GetFileAttributes(folder))) return true;
    const std::wstring parent = ParentFolder(folder);
    if (!parent.empty()) MakeFolderPath(parent);
    if (system_.CreateDirectory(folder)) return true;
    const std::uint32_t error = system_.LastError();
    if (IsFolder(system_.GetFileAttributes(folder))) return true;
    Failed(folder, error);
    return false;
}

// A folder that is there already is merged into: its listing tells which
// files of the target must lose their guarding attributes before the copy.
void TreeCopy::MakeFolder(const std::wstring& folder) {
    if (system_.CreateDirectory(folder)) return;
    const std::uint32_t error = system_.LastError();
    if (IsFolder(system_.GetFileAttributes(folder))) NoteGuardedFiles(folder);
    else Failed(folder, error);
}

void TreeCopy::NoteGuardedFiles(const std::wstring& folder) {
    std::vector<platform::FindEntry> found;
    if (!system_.FindFiles(Join(folder, L"*"), found)) return;
    for (const platform::FindEntry& entry : found)
        if ((entry.attributes & kGuardingAttributes) && !(entry.attributes & platform::kAttributeDirectory))
            guarded_.insert(PathKey(Join(folder, entry.name)));
}

// Same-named files are replaced, as the shell replaces them without asking,
// read-only ones too: their attributes go first, or CopyFileW would refuse.
void TreeCopy::CopyOneFile(const std::wstring& from, const std::wstring& to) {
    if (!guarded_.empty() && guarded_.count(PathKey(to))) system_.SetFileAttributes(to, platform::kAttributeNormal);
    if (!system_.CopyFile(from, to, false)) Failed(from, system_.LastError());
}

void TreeCopy::Failed(const std::wstring& path, std::uint32_t error) {
    if (firstError_ == 0) firstError_ = error != 0 ? static_cast<int>(error) : kCopySourceMissing;
    if (progress_) progress_->CopyFailed(ShortForm(path), error);
}

}  // namespace

std::wstring CopyRefusalText(std::uint32_t code) {
    switch (code) {
        case kCopySameFile: return L"The source and the destination are the same.";
        case kCopyDestinationInsideSource: return L"The destination is inside the folder that is copied.";
        case kCopyFolderOntoFile: return L"A file of the folder's name stands where the folder goes.";
        case kCopySourceMissing: return L"The source is not there.";
        default: return {};
    }
}

int CopyFolder(platform::System& system, const std::wstring& source, const std::wstring& target,
               CopyProgress* progress) {
    return TreeCopy(system, progress).Run(source, target);
}

}  // namespace services
