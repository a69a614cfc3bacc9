#pragma once
// The Chrome pages' steps for the key that encrypts cookie and password
// values: the backup saves the key's section of "Local State" beside the
// items; the restore takes it into the target folder where that harms no
// other value, else leaves the target's key and names the items whose values
// stay unreadable.
#include <functional>
#include <string>
#include <vector>

#include "platform/System.h"
#include "services/BrowserProfiles.h"

namespace browsers {

// Saves the section as services::kEncryptionKeyFile in the location; true
// when it was saved or the folder has none to save.
bool SaveEncryptionKey(platform::System& system, const services::BrowserProfile& profile,
                       const std::wstring& location);

// An item whose files hold encrypted values, as the restore page lists it.
struct EncryptedItem {
    const wchar_t* caption;
    int box;
    std::vector<std::wstring> files;
};
const std::vector<EncryptedItem>& EncryptedItems();

class KeyRestore {
public:
    // Worked out before the items are copied: ticked(box) tells whether an item runs.
    KeyRestore(platform::System& system, const services::BrowserProfile& target, const std::wstring& location,
               const std::function<bool(int box)>& ticked);

    // After the items arrived: takes the saved key where it may. Returns the
    // captions of the restored items whose values stay unreadable.
    std::vector<std::wstring> Apply();

private:
    platform::System& system_;
    services::BrowserProfile target_;
    std::string savedSection_;
    std::vector<std::wstring> restoredItems_;
    bool takeSavedKey_ = false;
    bool keepTarget_ = false;
};

// What the page says after a restore that left the target's key.
std::wstring SignInAgainMessage(const std::wstring& browser, const std::vector<std::wstring>& items);

}  // namespace browsers
