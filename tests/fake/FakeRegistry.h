#pragma once
// The current user's registry of the in-memory Windows: a tree of keys with
// string values, and the hive files that save and restore a key's subtree.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace fake {

struct RegistryKey {
    std::wstring name;
    std::map<std::wstring, std::pair<std::wstring, std::wstring>> values;   // by NameKey: name, data
    std::map<std::wstring, std::unique_ptr<RegistryKey>> subKeys;           // by NameKey
};

class Registry {
public:
    Registry();

    RegistryKey* Find(const std::wstring& subKey) const;   // "" is HKEY_CURRENT_USER itself
    RegistryKey& Create(const std::wstring& subKey);
    bool Delete(const std::wstring& subKey);                // false when missing

    // A hive file holds one key's values and sub-keys; the key's own name is not in it.
    static std::string SaveHive(const RegistryKey& key);
    static std::unique_ptr<RegistryKey> LoadHive(const std::string& bytes);   // null: not a hive
    // Gives the key the content of hive, dropping everything it held before.
    static void Replace(RegistryKey& key, std::unique_ptr<RegistryKey> hive);

    static std::string Listing(const RegistryKey& key);
    // The form under which two spellings of one key path compare equal: "A\B".
    static std::wstring PathKey(const std::wstring& subKey);

private:
    std::unique_ptr<RegistryKey> root_;
};

}  // namespace fake
