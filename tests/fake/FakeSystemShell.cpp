// The shell's copy and rename as they behave with the program's flags:
// no questions, existing files replaced, missing folders made.
#include "fake/FakeSystem.h"

namespace fake {
namespace {

// The shell's own result codes.
constexpr int kShellSameFile = 0x71;
constexpr int kShellDifferentFolders = 0x73;
constexpr int kShellDestinationInsideSource = 0x76;
constexpr int kShellFolderOntoFile = 0x7E;
constexpr int kShellFileOntoFolder = 0x80;
constexpr int kShellUnknownError = 0x402;   // what a missing source gives
constexpr int kShellDestinationError = 0x10000;
// Bound that CopyInto compares the running source and target path lengths against; a length equal
// to it already counts as too long.
constexpr std::size_t kMaxPath = 260;

// "a\0b\0\0" -> {"a", "b"}; the closing NUL may be left to the string's end.
std::vector<std::wstring> SplitList(const std::wstring& list) {
    std::vector<std::wstring> paths;
    std::size_t start = 0;
    while (start < list.size()) {
        const auto end = list.find(L'\0', start);
        const std::wstring path = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        // An empty entry ends the list, so "a\0\0b" yields only {"a"}; this is how the double NUL
        // that closes a shell list is found.
        if (path.empty()) break;
        paths.push_back(path);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return paths;
}

// Two paths match when NameKey gives equal keys for the root and for each part in turn;
// trailingSeparator is not compared.
bool SamePlace(const ParsedPath& a, const ParsedPath& b) {
    if (NameKey(a.root) != NameKey(b.root) || a.parts.size() != b.parts.size()) return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        if (NameKey(a.parts[i]) != NameKey(b.parts[i])) return false;
    return true;
}

// True only when inner is strictly deeper: C:\A\B cut down to one part gives C:\A, which matches,
// while C:\A itself is never below C:\A.
bool Below(const ParsedPath& inner, const ParsedPath& outer) {
    if (inner.parts.size() <= outer.parts.size()) return false;
    ParsedPath head = inner;
    head.parts.resize(outer.parts.size());
    return SamePlace(head, outer);
}

// Builds the journal's text: {"a", "b"} gives "a + b", and an empty list gives "".
std::wstring Joined(const std::vector<std::wstring>& paths) {
    std::wstring joined;
    for (const auto& path : paths) joined += (joined.empty() ? L"" : L" + ") + path;
    return joined;
}

}  // namespace

int FakeSystem::ShellFileOperation(const platform::ShellFileRequest& request) {
    // The request and journal line are kept before any check, so rejected requests still show up
    // in both.
    shellRequests_.push_back(request);
    const auto sources = SplitList(request.from);
    const auto targets = SplitList(request.to);
    journal_.push_back(L"shell " + Joined(sources) + L" > " + Joined(targets));
    if (sources.empty()) return kShellUnknownError;
    if (request.operation == platform::kFoRename) {
        // A rename takes exactly one source and one target; any other count gives the
        // unknown-error code.
        return targets.size() == 1 && sources.size() == 1 ? ShellRename(sources[0], targets[0]) : kShellUnknownError;
    }
    // The program asks the shell for copies and renames only.
    if (request.operation != platform::kFoCopy || targets.size() != 1) return platform::kErrorInvalidParameter;
    // Sources are copied in order and the first nonzero result stops the loop; copies already made
    // stay.
    for (const auto& source : sources)
        if (const int result = ShellCopy(source, targets[0])) return result;
    return 0;
}

void FakeSystem::ShellOpen(platform::WindowHandle owner, const std::wstring& address) {
    shellOpens_.push_back({owner, address});
}

int FakeSystem::ShellCopy(const std::wstring& from, const std::wstring& to) {
    ParsedPath source, target;
    if (ParsePath(from, currentDirectory_, source) != 0 || ParsePath(to, currentDirectory_, target) != 0)
        return kShellUnknownError;
    const Location src = files_.Locate(source);
    // A missing source, or one with no parent such as a drive root, answers the unknown-error
    // code.
    if (!src.node || !src.parent) return kShellUnknownError;
    const Location dst = files_.Locate(target);

    // Into an existing folder, or into "T\" made for it: the copy keeps its
    // name. Onto a missing "T": the copy becomes T.
    ParsedPath destination = target;
    destination.trailingSeparator = false;
    const bool intoFolder = (dst.node && dst.node->folder) || (!dst.node && target.trailingSeparator);
    if (intoFolder) destination.parts.push_back(src.node->name);
    // Compared after the name is appended, so copying C:\D\a.txt into C:\D is caught here.
    if (SamePlace(destination, source)) return kShellSameFile;
    if (src.node->folder && Below(destination, source)) return kShellDestinationInsideSource;
    if (dst.node && !dst.node->folder && src.node->folder) return kShellFolderOntoFile;

    ParsedPath drive = destination;
    drive.parts.clear();
    // Clearing the parts leaves only the root, so a missing drive fails here instead of being made
    // by MakeFolders.
    if (!files_.Locate(drive).node) return kShellDestinationError;   // folders are made, drives are not
    Node* folder = MakeFolders(destination.Parent());
    if (!folder) return kShellDestinationError;
    // CopyInto walks this clone, so the tree it reads is fixed before any node is added.
    const auto copy = src.node->Clone();
    // The target length starts at the parent's text; CopyInto adds one separator plus the name for
    // each level.
    const ShellPaths paths{source.Text().size(), destination.Parent().Text().size()};
    return CopyInto(*copy, *folder, destination.parts.back(), paths);
}

// The shell's path buffers hold MAX_PATH characters: an entry whose source or
// target path is longer is left out, and the copy still answers 0.
int FakeSystem::CopyInto(const Node& source, Node& folder, const std::wstring& name, ShellPaths paths) {
    // Parent "C:\D" (4) and name "a.txt" (5) give a target length of 10.
    paths.target += 1 + name.size();
    // A folder skipped here takes everything beneath it along, and the caller still sees 0.
    if (paths.source >= kMaxPath || paths.target >= kMaxPath) return 0;
    const auto existing = folder.children.find(NameKey(name));
    Node* present = existing == folder.children.end() ? nullptr : existing->second.get();
    if (!source.folder) {
        if (present && present->folder) return kShellFileOntoFolder;
        if (present && present->Locked()) return static_cast<int>(platform::kErrorSharingViolation);
        // Replacing keeps the existing entry's stored name and swaps in the source content.
        auto file = NewFile(present ? present->name : name, source.content);
        file->attributes = source.attributes | platform::kAttributeArchive;
        files_.Add(folder, std::move(file));
        return 0;
    }
    if (present && !present->folder) return kShellFolderOntoFile;
    // Copying onto an existing folder merges: its children missing from the source stay in place.
    Node& target = present ? *present : files_.Add(folder, NewFolder(name));
    for (const auto& [key, child] : source.children)
        if (const int result = CopyInto(*child, target, child->name, {paths.source + 1 + child->name.size(), paths.target}))
            return result;
    return 0;
}

// Renames within a single folder only; the node is taken out and put back under its new name.
int FakeSystem::ShellRename(const std::wstring& from, const std::wstring& to) {
    ParsedPath source, target;
    if (ParsePath(from, currentDirectory_, source) != 0 || ParsePath(to, currentDirectory_, target) != 0)
        return kShellUnknownError;
    const Location src = files_.Locate(source);
    if (!src.node || !src.parent) return kShellUnknownError;
    // A target in another folder, or a target that is a root, answers kShellDifferentFolders.
    if (!SamePlace(source.Parent(), target.Parent()) || target.IsRoot()) return kShellDifferentFolders;
    const Location dst = files_.Locate(target);
    // A target that locates the very node being renamed is allowed; any other existing entry
    // blocks.
    if (dst.node && dst.node != src.node) return static_cast<int>(platform::kErrorAlreadyExists);
    // A folder holding any locked file, or a locked file itself, cannot be renamed.
    if (src.node->HoldsLockedFile()) return static_cast<int>(platform::kErrorSharingViolation);
    auto renamed = files_.Take(*src.parent, src.node->name);
    // Take comes before the name change, so the node is removed under its old key and re-added
    // under the new one.
    renamed->name = target.parts.back();
    files_.Add(*src.parent, std::move(renamed));
    return 0;
}

}  // namespace fake
