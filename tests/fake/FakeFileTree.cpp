/*
 * Keeps an in-memory folder tree per drive or share and answers where a parsed path leads. Each
 * Node owns its children in a map keyed by NameKey, so lookups ignore letter case while the name
 * keeps the spelling it was created with. Locate walks a ParsedPath down from its root and reports
 * the holding folder, the entry and the Windows error for a missing part; Add and Take then file
 * or detach entries under that folder. Listing prints a subtree as sorted text.
 */
#include "fake/FakeFileTree.h"

#include <cstdio>
#include <vector>

#include "platform/Text.h"
#include "platform/WinConstants.h"

namespace fake {

bool Node::ReadOnly() const { return (attributes & platform::kAttributeReadOnly) != 0; }

// Depth-first over the whole subtree; it stops at the first node that is locked itself.
bool Node::HoldsLockedFile() const {
    if (Locked()) return true;
    for (const auto& [key, child] : children)
        if (child->HoldsLockedFile()) return true;
    return false;
}

// Deep copy of name, kind, content, attributes and children; exclusiveOpens and attributesLocked
// are not copied, so the copy starts unlocked.
std::unique_ptr<Node> Node::Clone() const {
    auto copy = std::make_unique<Node>();
    copy->name = name;
    copy->folder = folder;
    copy->content = content;
    copy->attributes = attributes;
    for (const auto& [key, child] : children) copy->children.emplace(key, child->Clone());
    return copy;
}

std::unique_ptr<Node> NewFolder(const std::wstring& name) {
    auto node = std::make_unique<Node>();
    node->name = name;
    node->folder = true;
    return node;
}

std::unique_ptr<Node> NewFile(const std::wstring& name, const std::string& content) {
    auto node = std::make_unique<Node>();
    node->name = name;
    node->content = content;
    node->attributes = platform::kAttributeArchive;
    return node;
}

// Calling it twice, or with "c:" after "C:", keeps the existing tree, because both spellings give
// the same key.
void FileTree::AddRoot(const std::wstring& root) {
    auto& slot = roots_[NameKey(root)];
    if (!slot) slot = NewFolder(root);
}

// Example "C:\a\b\f.txt": a missing or file-typed "a" or "b" gives ERROR_PATH_NOT_FOUND with
// parent null; a missing "f.txt" gives parent "b" and ERROR_FILE_NOT_FOUND.
Location FileTree::Locate(const ParsedPath& path) const {
    Location where;
    const auto root = roots_.find(NameKey(path.root));
    if (root == roots_.end()) {
        where.missingError = platform::kErrorPathNotFound;
        return where;
    }
    Node* folder = root->second.get();
    // A root path gives the root folder as node, with parent null and an empty name.
    if (path.IsRoot()) {
        where.node = folder;
        return where;
    }
    for (std::size_t i = 0; i + 1 < path.parts.size(); ++i) {
        const auto next = folder->children.find(NameKey(path.parts[i]));
        if (next == folder->children.end() || !next->second->folder) {
            where.missingError = platform::kErrorPathNotFound;
            return where;
        }
        folder = next->second.get();
    }
    where.parent = folder;
    where.name = path.parts.back();
    const auto entry = folder->children.find(NameKey(where.name));
    if (entry != folder->children.end()) {
        where.node = entry->second.get();
    } else {
        where.missingError = platform::kErrorFileNotFound;
    }
    return where;
}

// operator[] replaces any entry already filed under the same key and destroys it, which is why the
// caller must check first.
Node& FileTree::Add(Node& parent, std::unique_ptr<Node> entry) {
    auto& slot = parent.children[NameKey(entry->name)];
    slot = std::move(entry);
    return *slot;
}

// Hands ownership of the detached subtree to the caller; returns null when no entry has that name.
std::unique_ptr<Node> FileTree::Take(Node& parent, const std::wstring& name) {
    const auto entry = parent.children.find(NameKey(name));
    if (entry == parent.children.end()) return nullptr;
    auto taken = std::move(entry->second);
    parent.children.erase(entry);
    return taken;
}

namespace {

// Keeps printable ASCII and writes every other byte as "\xNN", for example "a\n" becomes "a\x0A";
// "\" itself becomes "\x5C" so escapes stay unambiguous.
std::string Printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

// The map order makes the lines sorted by upper-cased name; a folder line ends with "\" and comes
// just before its contents.
void ListInto(const Node& folder, const std::wstring& prefix, std::vector<std::string>& lines) {
    for (const auto& [key, child] : folder.children) {
        const std::wstring path = prefix + child->name;
        if (child->folder) {
            lines.push_back(platform::ToUtf8(path) + "\\");
            ListInto(*child, path + L"\\", lines);
        } else {
            lines.push_back(platform::ToUtf8(path) + " = " + Printable(child->content));
        }
    }
}

}  // namespace

// Paths are relative to folder, and each line ends with "\n"; an empty folder gives an empty text.
std::string FileTree::Listing(const Node& folder) {
    std::vector<std::string> lines;
    ListInto(folder, L"", lines);
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace fake
