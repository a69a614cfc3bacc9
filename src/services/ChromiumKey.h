#pragma once
// The key with which a Chromium browser encrypts cookie and password values,
// one per user-data folder, in the "os_crypt" section of its "Local State",
// protected by Windows for the user who made it. A backup keeps that section
// alone (the rest of "Local State" lists every profile); a restore takes it
// into the target folder only where that makes the restored values readable
// and leaves every other profile's values readable.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/System.h"

namespace services {

// The section as a backup keeps it, beside the items.
inline constexpr wchar_t kEncryptionKeyFile[] = L"Local State os_crypt";

// The files of a profile whose values the key encrypts.
const std::vector<std::wstring>& EncryptedFiles();

// {"os_crypt":…} with the section's bytes as "Local State" holds them; none
// when the text is damaged or has no such section.
std::optional<std::string> EncryptionSection(std::string_view localState);

// localState (empty: none yet) with its "os_crypt" replaced by, or given, the
// one of section; every other byte stays. None when either text is damaged.
std::optional<std::string> WithEncryptionSection(std::string_view localState, std::string_view section);

// The section's "encrypted_key" value; empty when there is none.
std::string EncryptedKey(std::string_view localStateOrSection);

// Whether Windows unprotects the key for the user running the program: the
// key was made by this user on this machine.
bool KeyIsThisUsers(platform::System& system, const std::string& encryptedKey);

struct KeyFacts {
    std::string savedKey;     // the backup's encrypted_key; empty in a backup without the section
    std::string targetKey;    // the target folder's; empty when it has none
    bool savedKeyIsThisUsers = false;
    bool otherProfileHoldsValues = false;  // another profile of the target folder has encrypted files
    bool targetKeepsValues = false;        // the target profile keeps encrypted files the restore does not replace
};

enum class KeyDecision {
    Nothing,       // no key saved, or the target already has it
    TakeSavedKey,  // the restored values become readable and nothing else changes
    KeepTarget,    // the restored values stay unreadable: the user is told
};

KeyDecision DecideKey(const KeyFacts& facts);

}  // namespace services
