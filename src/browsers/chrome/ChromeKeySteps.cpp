/*
 * Handles the key that encrypts cookie and password values across backup and restore.
 * SaveEncryptionKey copies the encryption section of the profile home's "Local State" into the
 * location. KeyRestore's constructor runs before the items are copied: it notes which encrypted
 * items the restore will replace, gathers facts about the saved key, the target's key and other
 * profiles, and lets services::DecideKey choose. Apply runs after the copy and either writes the
 * saved section into the target's "Local State" or returns the items left unreadable, which
 * SignInAgainMessage turns into the page's text.
 */
#include "browsers/chrome/ChromeKeySteps.h"

#include <algorithm>

#include "platform/Text.h"
#include "services/ChromiumKey.h"
#include "services/FileChecks.h"

namespace browsers {

namespace {

// A missing or unreadable file reads as empty, so callers cannot tell the two apart.
std::string ReadOrEmpty(platform::System& system, const std::wstring& path) {
    std::string bytes;
    return system.ReadFile(path, bytes) ? bytes : std::string{};
}

// True when any encrypted-value file sits in folder; folder must end with "\" because the names
// are appended directly.
bool HoldsValues(platform::System& system, const std::wstring& folder) {
    const auto& files = services::EncryptedFiles();
    return std::any_of(files.begin(), files.end(),
                       [&](const std::wstring& file) { return services::FileExists(system, folder + file); });
}

// Another profile of the target's folder with encrypted values: every
// sub-folder counts, listed or not, as a wrong guess would make its values unreadable.
bool OtherProfileHoldsValues(platform::System& system, const services::BrowserProfile& target) {
    if (platform::EqualsIgnoreCase(target.folder, target.home)) return false;  // one profile in the folder itself
    std::vector<platform::FindEntry> entries;
    if (!system.FindFiles(target.home + L"*", entries)) return false;
    for (const platform::FindEntry& entry : entries) {
        // Only directories count, and the "." and ".." entries the listing returns are skipped.
        if ((entry.attributes & platform::kAttributeDirectory) == 0 || entry.name == L"." || entry.name == L"..") continue;
        // Built with a trailing "\" like the profile folder, so the target's own folder compares
        // equal and is skipped.
        const std::wstring folder = target.home + entry.name + L"\\";
        if (!platform::EqualsIgnoreCase(folder, target.folder) && HoldsValues(system, folder)) return true;
    }
    return false;
}

// "Local State" lists every profile: it is written beside and then put in its
// place in one step, so a write cut short leaves the old file whole.
bool ReplaceWhole(platform::System& system, const std::wstring& path, const std::string& bytes) {
    // Example: "...\Local State" is first written as "...\Local State.tallowbox-new" in the same
    // folder.
    const std::wstring written = path + L".tallowbox-new";
    if (system.WriteFile(written, bytes) && system.MoveFileEx(written, path, platform::kMoveFileReplaceExisting))
        return true;
    // Reached on a failed write or move; the side file is removed, and the existing "Local State"
    // is replaced only by a move that succeeded.
    system.DeleteFile(written);
    return false;
}

}  // namespace

bool SaveEncryptionKey(platform::System& system, const services::BrowserProfile& profile,
                       const std::wstring& location) {
    // When EncryptionSection finds no section, nothing is written and the result is true.
    const std::optional<std::string> section =
        services::EncryptionSection(ReadOrEmpty(system, profile.home + L"Local State"));
    return !section || system.WriteFile(location + L"\\" + services::kEncryptionKeyFile, *section);
}

const std::vector<EncryptedItem>& EncryptedItems() {
    // Built once on the first call; the box numbers are the item boxes the pages tick: 3 Cookies,
    // 7 Extension Cookies, 15 Web Data.
    static const std::vector<EncryptedItem> items = {
        {L"Cookies", 3, {L"Cookies", L"Network\\Cookies"}},
        {L"Extension Cookies", 7, {L"Extension Cookies"}},
        {L"Web Data", 15, {L"Web Data", L"Login Data", L"Login Data For Account"}},
    };
    return items;
}

KeyRestore::KeyRestore(platform::System& system, const services::BrowserProfile& target, const std::wstring& location,
                       const std::function<bool(int box)>& ticked)
    : system_(system), target_(target) {
    // Kept for Apply, which writes this section into the target's "Local State".
    savedSection_ = ReadOrEmpty(system, location + L"\\" + services::kEncryptionKeyFile);
    bool targetKeepsValues = false;
    for (const EncryptedItem& item : EncryptedItems()) {
        bool restored = false;
        for (const std::wstring& file : item.files) {
            // A file counts as replaced only when its item is ticked and the location holds it.
            // Example: Cookies ticked with only "Network\Cookies" in the location; that file is
            // replaced, and a "Cookies" already in the target stays under the target's key, so
            // targetKeepsValues turns true.
            const bool replaced = ticked(item.box) && services::FileExists(system, location + L"\\" + file);
            restored = restored || replaced;
            if (!replaced && services::FileExists(system, target.folder + file)) targetKeepsValues = true;
        }
        // An item is listed once, however many of its files are replaced.
        if (restored) restoredItems_.push_back(item.caption);
    }
    // With nothing encrypted restored, both flags stay false and Apply returns an empty list.
    if (restoredItems_.empty()) return;
    services::KeyFacts facts;
    facts.savedKey = services::EncryptedKey(savedSection_);
    facts.targetKey = services::EncryptedKey(ReadOrEmpty(system, target.home + L"Local State"));
    // An empty saved key is never checked and counts as not this user's.
    facts.savedKeyIsThisUsers = !facts.savedKey.empty() && services::KeyIsThisUsers(system, facts.savedKey);
    facts.otherProfileHoldsValues = OtherProfileHoldsValues(system, target);
    facts.targetKeepsValues = targetKeepsValues;
    const services::KeyDecision decision = services::DecideKey(facts);
    // Any other decision leaves both flags false, so Apply neither writes nor reports.
    takeSavedKey_ = decision == services::KeyDecision::TakeSavedKey;
    keepTarget_ = decision == services::KeyDecision::KeepTarget;
}

std::vector<std::wstring> KeyRestore::Apply() {
    if (takeSavedKey_) {
        const std::wstring path = target_.home + L"Local State";
        const std::optional<std::string> state =
            services::WithEncryptionSection(ReadOrEmpty(system_, path), savedSection_);
        // On success no items are returned: the saved key now reads the restored values.
        if (state && ReplaceWhole(system_, path, *state)) return {};
        // A failed read, merge or replace of the target's "Local State" falls back to reporting
        // the restored items as unreadable.
        keepTarget_ = true;
    }
    return keepTarget_ ? restoredItems_ : std::vector<std::wstring>{};
}

std::wstring SignInAgainMessage(const std::wstring& browser, const std::vector<std::wstring>& items) {
    std::wstring list;
    // Joins captions with ", ": {"Cookies", "Web Data"} gives "Cookies, Web Data".
    for (const std::wstring& item : items) list += (list.empty() ? L"" : L", ") + item;
    return browser + L" cannot read the saved values of these restored items, as another key encrypted them: " +
           list + L".\n\nSign in to your web sites again. Saved passwords can be moved with " + browser +
           L"'s own password export and import.";
}

}  // namespace browsers
