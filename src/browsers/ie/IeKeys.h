#pragma once
// Internet Explorer's registry keys of the current user and the hive files
// that hold them in a backup, and the steps that save or restore them. The
// item pages and the safe pages name the same keys and files.
#include <vector>

#include "app/ItemSteps.h"

namespace browsers::ie {

// A key below HKEY_CURRENT_USER, written with its trailing "\", and its hive file's name.
struct HiveKey {
    const wchar_t* key;
    const wchar_t* file;
};

inline constexpr HiveKey kAutocomplete{L"Software\\Microsoft\\Internet Explorer\\IntelliForms\\", L"autocomplete.reg"};
inline constexpr HiveKey kHistory{L"Software\\Microsoft\\Internet Explorer\\TypedURLs\\", L"hist.reg"};
inline constexpr HiveKey kSearchProviders{L"Software\\Microsoft\\Internet Explorer\\SearchScopes\\", L"search.reg"};
inline constexpr HiveKey kSessions{L"Software\\Microsoft\\Internet Explorer\\Recovery\\", L"rec.reg"};
inline constexpr HiveKey kMain{L"Software\\Microsoft\\Internet Explorer\\Main\\", L"set.reg"};
inline constexpr HiveKey kSettings{L"Software\\Microsoft\\Internet Explorer\\Settings\\", L"set2.reg"};
inline constexpr HiveKey kSecurity{L"Software\\Microsoft\\Internet Explorer\\Security\\", L"set3.reg"};
inline constexpr HiveKey kDownload{L"Software\\Microsoft\\Internet Explorer\\Download\\", L"set4.reg"};
inline constexpr HiveKey kInternational{L"Software\\Microsoft\\Internet Explorer\\International\\", L"set5.reg"};
inline constexpr HiveKey kPhishingFilter{L"Software\\Microsoft\\Internet Explorer\\PhishingFilter\\", L"set6.reg"};
inline constexpr HiveKey kUserPreferences{L"Software\\Microsoft\\Internet Explorer\\User Preferences\\", L"set7.reg"};
inline constexpr HiveKey kToolbar{L"Software\\Microsoft\\Internet Explorer\\Toolbar\\", L"toolbar.reg"};
inline constexpr HiveKey kLinksBar{L"Software\\Microsoft\\Internet Explorer\\LinksBar\\", L"links.reg"};

// The wait between registry steps.
inline constexpr app::Pause kPause{2000};

enum class KeyDirection { Save, Restore };

// Saves the key to its hive file, or restores it from there.
app::RegistryStep KeyStep(const HiveKey& key, KeyDirection direction);

// The "Settings" item: its seven keys, with a pause after the second, the
// fourth and the sixth.
std::vector<app::RegistryStep> SettingsSteps(KeyDirection direction);

}  // namespace browsers::ie
