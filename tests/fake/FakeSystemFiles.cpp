// The file functions of the in-memory Windows and the test helpers for files.
#include <cstdint>
#include <stdexcept>

#include "fake/FakeSystem.h"
#include "platform/Text.h"

namespace fake {
namespace {

// Windows' ERROR_NOT_SAME_DEVICE, which MoveEntry gives when a move crosses drives and cannot be
// done as a copy.
constexpr std::uint32_t kErrorNotSameDevice = 17;
// Windows' ERROR_DIRECTORY, which RemoveDirectory gives when the path names a file.
constexpr std::uint32_t kErrorDirectory = 267;
// MoveFileEx's MOVEFILE_COPY_ALLOWED flag, the only way a file may move to another drive.
constexpr std::uint32_t kMoveFileCopyAllowed = 0x2;

// True when inner is outer itself or lies below it, comparing the root and each of outer's parts
// case-blind; whole parts are compared, so C:\A\b is inside c:\a but C:\ab is not.
bool IsInside(const ParsedPath& inner, const ParsedPath& outer) {
    if (NameKey(inner.root) != NameKey(outer.root) || inner.parts.size() < outer.parts.size()) return false;
    for (std::size_t i = 0; i < outer.parts.size(); ++i)
        if (NameKey(inner.parts[i]) != NameKey(outer.parts[i])) return false;
    return true;
}

// Journal lines name paths as the user writes them, without the long form's prefix.
std::wstring WithoutLongPrefix(const std::wstring& path) {
    // "\\?\UNC\srv\share" becomes "\\srv\share": substr(7) keeps the last backslash of the prefix,
    // and one more restores the double backslash.
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + path.substr(7);
    return path.rfind(L"\\\\?\\", 0) == 0 ? path.substr(4) : path;
}

}  // namespace

// Succeeds for a missing entry as well, because only a text that is no path fails here; callers
// check where.node and report where.missingError themselves.
bool FakeSystem::Resolve(const std::wstring& path, ParsedPath& parsed, Location& where) {
    if (const auto error = ParsePath(path, currentDirectory_, parsed)) return Fail(error);
    where = files_.Locate(parsed);
    // "file\" names a folder that a file cannot be.
    if (where.node && !where.node->folder && parsed.trailingSeparator) {
        where.node = nullptr;
        where.missingError = platform::kErrorInvalidName;
    }
    return true;
}

// Folders report the directory bit with their stored bits; a file with no stored bits reports
// kAttributeNormal, the value Windows gives only on its own.
std::uint32_t FakeSystem::GetFileAttributes(const std::wstring& path) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return platform::kInvalidFileAttributes;
    if (!where.node) {
        Fail(where.missingError);
        return platform::kInvalidFileAttributes;
    }
    // Checked before any bit is read, so a file marked by LockAttributes shows up only in
    // FindFiles.
    if (where.node->attributesLocked) {
        Fail(platform::kErrorSharingViolation);
        return platform::kInvalidFileAttributes;
    }
    if (where.node->folder) return platform::kAttributeDirectory | where.node->attributes;
    return where.node->attributes != 0 ? where.node->attributes : platform::kAttributeNormal;
}

bool FakeSystem::SetFileAttributes(const std::wstring& path, std::uint32_t attributes) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    if (!where.node) return Fail(where.missingError);
    if (where.node->attributesLocked) return Fail(platform::kErrorSharingViolation);
    where.node->attributes = attributes & ~(platform::kAttributeDirectory | platform::kAttributeNormal);
    return true;
}

bool FakeSystem::FindFiles(const std::wstring& pattern, std::vector<platform::FindEntry>& entries) {
    entries.clear();
    ParsedPath parsed;
    if (const auto error = ParsePath(pattern, currentDirectory_, parsed, true)) return Fail(error);
    // A root or a trailing separator leaves no last part to match against, which Windows reports
    // as file not found.
    if (parsed.IsRoot() || parsed.trailingSeparator) return Fail(platform::kErrorFileNotFound);
    const Location where = files_.Locate(parsed);
    // The search runs in where.parent; when that folder is missing, the path's own error is given.
    if (!where.parent) return Fail(where.missingError);
    const Node& folder = *where.parent;
    // "." and ".." appear only below a folder that is not a drive root, and only when they match:
    // "*" yields both, "*.txt" neither.
    if (!parsed.Parent().IsRoot()) {
        for (const wchar_t* dots : {L".", L".."})
            if (MatchesPattern(dots, where.name)) entries.push_back({dots, platform::kAttributeDirectory});
    }
    for (const auto& [key, child] : folder.children) {
        if (!MatchesPattern(child->name, where.name)) continue;
        // Attributes are worked out as in GetFileAttributes, and folders report a size of zero.
        const std::uint32_t attributes = child->folder ? platform::kAttributeDirectory | child->attributes
                                         : child->attributes != 0 ? child->attributes
                                                                  : platform::kAttributeNormal;
        entries.push_back({child->name, attributes, child->folder ? 0 : child->content.size()});
    }
    // No match at all fails, as Windows' search does, leaving entries empty.
    if (entries.empty()) return Fail(platform::kErrorFileNotFound);
    return true;
}

bool FakeSystem::CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) {
    ParsedPath source, target;
    Location src, dst;
    // All source checks come before the target is resolved, so a missing or locked source wins
    // over any target error.
    if (!Resolve(from, source, src)) return false;
    if (!src.node) return Fail(src.missingError);
    if (src.node->folder) return Fail(platform::kErrorAccessDenied);
    if (src.node->Locked()) return Fail(platform::kErrorSharingViolation);
    if (!Resolve(to, target, dst)) return false;
    // A target with no parent is a drive root.
    if (!dst.parent) return Fail(dst.node ? platform::kErrorAccessDenied : dst.missingError);
    if (dst.node) {
        if (dst.node->folder) return Fail(platform::kErrorAccessDenied);
        if (failIfExists) return Fail(platform::kErrorFileExists);
        // Copying a file onto itself counts as a sharing violation, the same as copying onto a
        // locked file.
        if (dst.node == src.node || dst.node->Locked()) return Fail(platform::kErrorSharingViolation);
        if (dst.node->ReadOnly()) return Fail(platform::kErrorAccessDenied);
    } else if (dst.missingError != platform::kErrorFileNotFound) {
        return Fail(dst.missingError);
    }
    // Space is taken before anything is added, so a full disk leaves no partial file; a replaced
    // file's bytes are not given back.
    if (!TakeSpace(target, src.node->content.size())) return false;
    // An existing target keeps its name as spelled on disk; a new one takes the spelling from the
    // path.
    auto copy = NewFile(dst.node ? dst.node->name : dst.name, src.node->content);
    // The copy keeps the source's bits and gains the archive bit.
    copy->attributes = src.node->attributes | platform::kAttributeArchive;
    files_.Add(*dst.parent, std::move(copy));
    // Only copies that arrived are logged, and each one moves the clock by the duration set
    // through SetCopyDuration.
    journal_.push_back(L"copy " + WithoutLongPrefix(from) + L" > " + WithoutLongPrefix(to));
    clock_ += copyMilliseconds_;
    return true;
}

bool FakeSystem::DeleteFile(const std::wstring& path) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    if (!where.node) return Fail(where.missingError);
    // Folders are refused before the lock and read-only checks, so a locked folder still gives
    // access denied.
    if (where.node->folder) return Fail(platform::kErrorAccessDenied);
    if (where.node->Locked()) return Fail(platform::kErrorSharingViolation);
    if (where.node->ReadOnly()) return Fail(platform::kErrorAccessDenied);
    files_.Take(*where.parent, where.node->name);
    return true;
}

bool FakeSystem::MoveFile(const std::wstring& from, const std::wstring& to) {
    // Plain MoveFile never replaces an existing target but may copy a file across drives.
    return MoveEntry(from, to, false, true);
}

bool FakeSystem::MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) {
    return MoveEntry(from, to, (flags & platform::kMoveFileReplaceExisting) != 0, (flags & kMoveFileCopyAllowed) != 0);
}

bool FakeSystem::MoveEntry(const std::wstring& from, const std::wstring& to, bool replace, bool copyAllowed) {
    ParsedPath source, target;
    Location src, dst;
    if (!Resolve(from, source, src)) return false;
    if (!src.node) return Fail(src.missingError);
    // Only a drive's root has a node but no parent.
    if (!src.parent) return Fail(platform::kErrorAccessDenied);   // a drive's root
    if (!Resolve(to, target, dst)) return false;
    if (!dst.parent) return Fail(dst.node ? platform::kErrorAccessDenied : dst.missingError);
    const bool sameVolume = NameKey(source.root) == NameKey(target.root);
    // Across drives only a file moves, and only when copying is allowed; a folder never does.
    if (!sameVolume && (src.node->folder || !copyAllowed)) return Fail(kErrorNotSameDevice);
    // A folder cannot move into itself or below itself; naming the same folder again, as in a
    // case-only rename, passes.
    if (src.node->folder && IsInside(target, source) && dst.node != src.node)
        return Fail(platform::kErrorSharingViolation);
    // A folder moves only when no file below it is locked (access denied); a file moves only when
    // it is not locked (sharing violation).
    if (src.node->folder ? src.node->HoldsLockedFile() : src.node->Locked())
        return Fail(src.node->folder ? platform::kErrorAccessDenied : platform::kErrorSharingViolation);
    // When the target is the source itself, as in a case-only rename, there is nothing to replace.
    if (dst.node && dst.node != src.node) {
        if (!replace) return Fail(platform::kErrorAlreadyExists);
        if (dst.node->folder || src.node->folder) return Fail(platform::kErrorAccessDenied);
        if (dst.node->Locked()) return Fail(platform::kErrorSharingViolation);
        if (dst.node->ReadOnly()) return Fail(platform::kErrorAccessDenied);
        // The replaced target is removed before the source is taken out, so the two never share a
        // name in the folder.
        files_.Take(*dst.parent, dst.node->name);
    }
    auto moved = files_.Take(*src.parent, src.node->name);
    // The moved entry takes the target's spelling, which makes case-only renames visible.
    moved->name = dst.name;
    files_.Add(*dst.parent, std::move(moved));
    return true;
}

bool FakeSystem::CreateDirectory(const std::wstring& path) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    // A root that exists gives access denied, a missing drive path not found.
    if (parsed.IsRoot()) return Fail(where.node ? platform::kErrorAccessDenied : platform::kErrorPathNotFound);
    // Resolve marks an existing file named with a trailing separator ("file\") as an invalid name;
    // here that counts as the name being taken.
    if (where.node || (parsed.trailingSeparator && where.missingError == platform::kErrorInvalidName))
        return Fail(platform::kErrorAlreadyExists);
    if (!where.parent) return Fail(where.missingError);
    files_.Add(*where.parent, NewFolder(where.name));
    return true;
}

bool FakeSystem::RemoveDirectory(const std::wstring& path) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    if (!where.node) return Fail(where.missingError);
    if (!where.node->folder) return Fail(kErrorDirectory);
    // A drive's root and a read-only folder cannot be removed.
    if (!where.parent || where.node->ReadOnly()) return Fail(platform::kErrorAccessDenied);
    if (!where.node->children.empty()) return Fail(platform::kErrorDirNotEmpty);
    files_.Take(*where.parent, where.node->name);
    return true;
}

bool FakeSystem::ReadFile(const std::wstring& path, std::string& bytes) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    if (!where.node) return Fail(where.missingError);
    if (where.node->folder) return Fail(platform::kErrorAccessDenied);
    if (where.node->Locked()) return Fail(platform::kErrorSharingViolation);
    bytes = where.node->content;
    return true;
}

bool FakeSystem::WriteFile(const std::wstring& path, const std::string& bytes) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    // A target with no parent is a drive root, which can never be written.
    if (!where.parent) return Fail(where.node ? platform::kErrorAccessDenied : where.missingError);
    if (where.node) {
        if (where.node->folder || where.node->ReadOnly()) return Fail(platform::kErrorAccessDenied);
        if (where.node->Locked()) return Fail(platform::kErrorSharingViolation);
        // Overwriting takes the whole new size and frees nothing from the old content: with 100
        // bytes free, replacing an 80-byte file with 60 bytes leaves 40.
        if (!TakeSpace(parsed, bytes.size())) return false;
        where.node->content = bytes;
        where.node->attributes |= platform::kAttributeArchive;
        return true;
    }
    // Only a missing name in a folder that exists may be created.
    if (where.missingError != platform::kErrorFileNotFound) return Fail(where.missingError);
    if (!TakeSpace(parsed, bytes.size())) return false;
    files_.Add(*where.parent, NewFile(where.name, bytes));
    return true;
}

bool FakeSystem::OpenFileExclusive(const std::wstring& path, platform::Handle& file) {
    ParsedPath parsed;
    Location where;
    if (!Resolve(path, parsed, where)) return false;
    if (!where.node) return Fail(where.missingError);
    if (where.node->folder) return Fail(platform::kErrorAccessDenied);
    if (where.node->Locked()) return Fail(platform::kErrorSharingViolation);
    // Raises the same count that Lock raises, so while the handle is open the file refuses reads,
    // copies, moves and deletes.
    ++where.node->exclusiveOpens;
    file = NewHandle();
    fileLocks_[file] = parsed.Text();
    return true;
}

void FakeSystem::FillDiskAfter(const std::wstring& drive, std::uint64_t bytes) {
    freeBytes_[NameKey(drive)] = bytes;
}

std::uint64_t FakeSystem::FreeSpace(const ParsedPath& path) const {
    const auto free = freeBytes_.find(NameKey(path.root));
    // A drive never passed to FillDiskAfter has no limit.
    return free == freeBytes_.end() ? UINT64_MAX : free->second;
}

// After FillDiskAfter(L"C:", 100), writing 60 bytes leaves 40 free, and a later write of 50 fails
// with disk full and still leaves 40.
bool FakeSystem::TakeSpace(const ParsedPath& path, std::size_t bytes) {
    const auto free = freeBytes_.find(NameKey(path.root));
    if (free == freeBytes_.end()) return true;
    if (bytes > free->second) return Fail(platform::kErrorDiskFull);
    free->second -= bytes;
    return true;
}

// --- Test helpers ---

Location FakeSystem::SceneLocation(const std::wstring& path) const {
    ParsedPath parsed;
    // The scene helpers throw rather than set the last error, so a mistake in setting up a test
    // stops that test.
    if (ParsePath(path, currentDirectory_, parsed) != 0) throw std::invalid_argument("not a path: " + platform::ToUtf8(path));
    return files_.Locate(parsed);
}

Node& FakeSystem::SceneNode(const std::wstring& path) const {
    const Location where = SceneLocation(path);
    if (!where.node) throw std::invalid_argument("no such file or folder: " + platform::ToUtf8(path));
    return *where.node;
}

// Adds the drive's root, then walks the parts from the top, reusing folders that exist and making
// the rest; folders made before a file blocks the way are kept.
Node* FakeSystem::MakeFolders(const ParsedPath& folder) {
    files_.AddRoot(folder.root);
    ParsedPath partial = folder;
    partial.parts.clear();
    Node* current = files_.Locate(partial).node;
    for (const auto& name : folder.parts) {
        partial.parts.push_back(name);
        const Location where = files_.Locate(partial);
        if (where.node && !where.node->folder) return nullptr;
        current = where.node ? where.node : &files_.Add(*current, NewFolder(name));
    }
    return current;
}

void FakeSystem::PutFile(const std::wstring& path, const std::string& content) {
    ParsedPath parsed;
    if (ParsePath(path, currentDirectory_, parsed) != 0 || parsed.IsRoot())
        throw std::invalid_argument("not a file path: " + platform::ToUtf8(path));
    Node* folder = MakeFolders(parsed.Parent());
    if (!folder) throw std::invalid_argument("a file is in the way of: " + platform::ToUtf8(path));
    const Location where = files_.Locate(parsed);
    if (where.node && where.node->folder) throw std::invalid_argument("a folder is in the way of: " + platform::ToUtf8(path));
    // Replacing keeps the existing file's name as it is spelled, like CopyFile.
    files_.Add(*folder, NewFile(where.node ? where.node->name : parsed.parts.back(), content));
}

void FakeSystem::MakeFolder(const std::wstring& path) {
    ParsedPath parsed;
    if (ParsePath(path, currentDirectory_, parsed) != 0 || !MakeFolders(parsed))
        throw std::invalid_argument("cannot make folder: " + platform::ToUtf8(path));
}

void FakeSystem::SetReadOnly(const std::wstring& path, bool readOnly) {
    Node& node = SceneNode(path);
    if (readOnly) node.attributes |= platform::kAttributeReadOnly;
    else node.attributes &= ~platform::kAttributeReadOnly;
}

void FakeSystem::Lock(const std::wstring& path) { ++SceneNode(path).exclusiveOpens; }

void FakeSystem::Unlock(const std::wstring& path) {
    Node& node = SceneNode(path);
    // Clears every open, including those made by OpenFileExclusive handles that are still open,
    // and the attribute lock as well.
    node.exclusiveOpens = 0;
    node.attributesLocked = false;
}

void FakeSystem::LockAttributes(const std::wstring& path) { SceneNode(path).attributesLocked = true; }

bool FakeSystem::Exists(const std::wstring& path) const { return SceneLocation(path).node != nullptr; }

bool FakeSystem::IsFolder(const std::wstring& path) const {
    const Location where = SceneLocation(path);
    return where.node && where.node->folder;
}

std::optional<std::string> FakeSystem::Content(const std::wstring& path) const {
    const Location where = SceneLocation(path);
    if (!where.node || where.node->folder) return std::nullopt;
    return where.node->content;
}

std::string FakeSystem::TreeListing(const std::wstring& folder) const {
    const Node& node = SceneNode(folder);
    // A listing starts only from a folder; a file path throws.
    if (!node.folder) throw std::invalid_argument("not a folder: " + platform::ToUtf8(folder));
    return FileTree::Listing(node);
}

}  // namespace fake
