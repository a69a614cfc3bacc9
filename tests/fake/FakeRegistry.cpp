/*
 * Models HKEY_CURRENT_USER as a tree of RegistryKey nodes owned through unique_ptr maps keyed by
 * NameKey, so names compare without letter case but keep their first spelling. Find, Create and
 * Delete walk a "\"-separated path from the root. SaveHive writes a key's subtree as a line-based
 * text with a magic first line, and LoadHive reads it back into a detached tree that Replace then
 * moves into an existing key. Listing and PathKey give text forms for checks.
 */
#include "fake/FakeRegistry.h"

#include <sstream>
#include <vector>

#include "fake/FakePaths.h"
#include "platform/Text.h"

namespace fake {
namespace {

// Must be the first line of a hive file; LoadHive rejects any text that does not start with it.
constexpr const char* kHiveMagic = "TALLOWBOX FAKE HIVE 1";

// Registry names may hold "/"; only "\" separates keys.
std::vector<std::wstring> KeyNames(const std::wstring& subKey) { return SplitNames(subKey, L"\\"); }

// One line per record; "\", tab and line breaks inside texts are escaped.
std::string Escape(const std::wstring& text) {
    std::string out;
    // Works on UTF-8 bytes; multi-byte sequences pass through unchanged because none of their
    // bytes equals the four escaped characters.
    for (char c : platform::ToUtf8(text)) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Inverse of Escape: "a\\tb" gives "a<tab>b". A trailing lone "\" or an unknown escape such as
// "\x" fails, which makes LoadHive reject the whole file.
bool Unescape(const std::string& text, std::wstring& out) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': bytes += '\\'; break;
            case 't': bytes += '\t'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            default: return false;
        }
    }
    out = platform::FromUtf8(bytes);
    return true;
}

// Records: "K\t<path below the saved key>" then its values as "V\t<name>\t<data>".
void SaveInto(const RegistryKey& key, const std::wstring& path, std::string& out) {
    // Values come before sub-keys, and each "K" record carries the full path below the saved key,
    // so the loader can descend from the hive root for every record regardless of order. Example:
    // sub-key "A" with sub-key "B" writes "K\tA" then "K\tA\B".
    for (const auto& [nameKey, value] : key.values) out += "V\t" + Escape(value.first) + "\t" + Escape(value.second) + "\n";
    for (const auto& [nameKey, sub] : key.subKeys) {
        const std::wstring subPath = path.empty() ? sub->name : path + L"\\" + sub->name;
        out += "K\t" + Escape(subPath) + "\n";
        SaveInto(*sub, subPath, out);
    }
}

// Creates each missing key on the way and keeps existing ones; a new key keeps the spelling used
// the first time it was named.
RegistryKey& Descend(RegistryKey& from, const std::wstring& subKey) {
    RegistryKey* key = &from;
    for (const auto& name : KeyNames(subKey)) {
        auto& slot = key->subKeys[NameKey(name)];
        if (!slot) {
            slot = std::make_unique<RegistryKey>();
            slot->name = name;
        }
        key = slot.get();
    }
    return *key;
}

// Value lines read "path : name = data", where the path of the listed key itself is empty; each
// sub-key line is its path ending in "\".
void ListInto(const RegistryKey& key, const std::wstring& path, std::string& out) {
    for (const auto& [nameKey, value] : key.values)
        out += platform::ToUtf8(path) + " : " + Escape(value.first) + " = " + Escape(value.second) + "\n";
    for (const auto& [nameKey, sub] : key.subKeys) {
        const std::wstring subPath = path + sub->name + L"\\";
        out += platform::ToUtf8(subPath) + "\n";
        ListInto(*sub, subPath, out);
    }
}

}  // namespace

Registry::Registry() : root_(std::make_unique<RegistryKey>()) {}

// Letter case is ignored and doubled "\" are merged; an empty path returns the root key.
RegistryKey* Registry::Find(const std::wstring& subKey) const {
    RegistryKey* key = root_.get();
    for (const auto& name : KeyNames(subKey)) {
        const auto next = key->subKeys.find(NameKey(name));
        if (next == key->subKeys.end()) return nullptr;
        key = next->second.get();
    }
    return key;
}

RegistryKey& Registry::Create(const std::wstring& subKey) { return Descend(*root_, subKey); }

// Erasing the map entry destroys the whole subtree with it; an empty path returns false, so the
// root itself cannot be deleted.
bool Registry::Delete(const std::wstring& subKey) {
    auto names = KeyNames(subKey);
    if (names.empty()) return false;
    const std::wstring last = names.back();
    names.pop_back();
    std::wstring parentPath;
    // The parent path is rebuilt with a trailing "\", which Find ignores because SplitNames drops
    // empty names.
    for (const auto& name : names) parentPath += name + L"\\";
    RegistryKey* parent = Find(parentPath);
    return parent && parent->subKeys.erase(NameKey(last)) == 1;
}

std::string Registry::SaveHive(const RegistryKey& key) {
    // The key's own name and the path above it are not written, so a hive can be loaded under any
    // key.
    std::string out = std::string(kHiveMagic) + "\n";
    SaveInto(key, L"", out);
    return out;
}

std::unique_ptr<RegistryKey> Registry::LoadHive(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line;
    // Any malformed line below returns null, so a broken file never yields a partly loaded tree.
    if (!std::getline(in, line) || line != kHiveMagic) return nullptr;
    auto hive = std::make_unique<RegistryKey>();
    RegistryKey* current = hive.get();
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) return nullptr;
        const std::string kind = line.substr(0, tab);
        const std::string rest = line.substr(tab + 1);
        if (kind == "K") {
            std::wstring path;
            if (!Unescape(rest, path)) return nullptr;
            // An empty "K" path makes the hive root current again; values read before any "K"
            // record belong to the root.
            current = &Descend(*hive, path);
        } else if (kind == "V") {
            const auto split = rest.find('\t');
            std::wstring name, data;
            if (split == std::string::npos || !Unescape(rest.substr(0, split), name) ||
                !Unescape(rest.substr(split + 1), data)) {
                return nullptr;
            }
            // A later value with the same name, in any letter case, replaces the earlier one.
            current->values[NameKey(name)] = {name, data};
        } else {
            return nullptr;
        }
    }
    return hive;
}

// The key keeps its own name; only its values and sub-keys are swapped for those of hive, and the
// old ones are destroyed.
void Registry::Replace(RegistryKey& key, std::unique_ptr<RegistryKey> hive) {
    key.values = std::move(hive->values);
    key.subKeys = std::move(hive->subKeys);
}

std::wstring Registry::PathKey(const std::wstring& subKey) {
    std::wstring key;
    // "Software\\app\" and "SOFTWARE\App" both give "SOFTWARE\APP".
    for (const auto& name : KeyNames(subKey)) key += (key.empty() ? L"" : L"\\") + NameKey(name);
    return key;
}

std::string Registry::Listing(const RegistryKey& key) {
    std::string out;
    ListInto(key, L"", out);
    return out;
}

}  // namespace fake
