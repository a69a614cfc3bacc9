#pragma once
// The folders and files of the in-memory Windows, one tree per drive or share.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "fake/FakePaths.h"

namespace fake {

struct Node {
    std::wstring name;               // as created
    bool folder = false;
    std::string content;
    std::uint32_t attributes = 0;    // read-only and the like; the folder flag is implied
    int exclusiveOpens = 0;          // handles held without sharing
    bool attributesLocked = false;   // even the attributes cannot be read
    std::map<std::wstring, std::unique_ptr<Node>> children;   // by NameKey

    bool ReadOnly() const;
    bool Locked() const { return exclusiveOpens > 0 || attributesLocked; }
    bool HoldsLockedFile() const;    // this or anything below it
    std::unique_ptr<Node> Clone() const;
};

// Where a path leads: the folder that holds (or would hold) its last name,
// and the entry itself when it exists.
struct Location {
    Node* parent = nullptr;       // null when the path up to the last name is missing
    Node* node = nullptr;         // null when the entry is missing
    std::wstring name;            // the last name as written
    std::uint32_t missingError = 0;   // ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND

    bool Exists() const { return node != nullptr; }
};

class FileTree {
public:
    void AddRoot(const std::wstring& root);
    Location Locate(const ParsedPath& path) const;

    // Files a new entry under parent; the caller has checked that the name is free.
    Node& Add(Node& parent, std::unique_ptr<Node> entry);
    std::unique_ptr<Node> Take(Node& parent, const std::wstring& name);

    // Every entry below folder, one line each, sorted (see FakeSystem::TreeListing).
    static std::string Listing(const Node& folder);

private:
    std::map<std::wstring, std::unique_ptr<Node>> roots_;   // by NameKey
};

std::unique_ptr<Node> NewFolder(const std::wstring& name);
std::unique_ptr<Node> NewFile(const std::wstring& name, const std::string& content);

}  // namespace fake
