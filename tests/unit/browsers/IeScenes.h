#pragma once
// Internet Explorer on the in-memory Windows for the pages that save and
// restore it: its keys with their hive files, its folders per generation, and
// the journal lines a job leaves.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "unit/browsers/BrowserScenes.h"

namespace scenes {

using Journal = std::vector<std::wstring>;

struct Key {
    std::wstring key;
    std::wstring file;
};

inline const std::wstring kIe = L"Software\\Microsoft\\Internet Explorer\\";
inline const Key kAutocomplete{kIe + L"IntelliForms\\", L"autocomplete.reg"};
inline const Key kHistory{kIe + L"TypedURLs\\", L"hist.reg"};
inline const Key kSearch{kIe + L"SearchScopes\\", L"search.reg"};
inline const Key kSessions{kIe + L"Recovery\\", L"rec.reg"};
inline const std::vector<Key> kSettings = {
    {kIe + L"Main\\", L"set.reg"},          {kIe + L"Settings\\", L"set2.reg"},
    {kIe + L"Security\\", L"set3.reg"},     {kIe + L"Download\\", L"set4.reg"},
    {kIe + L"International\\", L"set5.reg"}, {kIe + L"PhishingFilter\\", L"set6.reg"},
    {kIe + L"User Preferences\\", L"set7.reg"}};
inline const Key kToolbar{kIe + L"Toolbar\\", L"toolbar.reg"};
inline const Key kLinks{kIe + L"LinksBar\\", L"links.reg"};

inline std::vector<Key> AllKeys() {
    std::vector<Key> keys = {kAutocomplete, kHistory, kSearch, kSessions};
    keys.insert(keys.end(), kSettings.begin(), kSettings.end());
    keys.push_back(kToolbar);
    keys.push_back(kLinks);
    return keys;
}

inline const std::wstring kPause = L"sleep 2000";
inline const std::set<int> kAllTicks = {3, 4, 6, 7, 8, 9, 10, 11, 12};

// Where Internet Explorer keeps its folders for the generation the scene runs.
struct IePlaces {
    std::wstring dataFolder;     // holds "brndlog.txt" and "Recovery"; ends with "\"
    std::wstring cookiesParent;  // holds "Cookies"
    std::wstring profile;        // holds "Favorites"
};

inline IePlaces PlacesOf(const Generation& generation) {
    const bool vista = generation.major == 6;
    const std::wstring profile = vista ? L"C:\\Users\\ann" : L"C:\\Documents and Settings\\ann";
    // Any other generation searches no AppData folder: its roaming folder is the one.
    const std::wstring data = (generation.major == 5 || vista) ? generation.appData : generation.roaming;
    return {data + L"\\Microsoft\\Internet Explorer\\",
            vista ? profile + L"\\AppData\\Roaming\\Microsoft\\Windows" : profile, profile};
}

// "brndlog.txt", every key with a value and a sub-key, and the three folders,
// each with a file and a sub-folder; the cookies with their index at the top
// and one in a sub-folder.
inline IePlaces PutIe(fake::FakeSystem& system, const Generation& generation, const std::string& mark) {
    UseGeneration(system, generation);
    system.AddDrive(L'D');
    const IePlaces places = PlacesOf(generation);
    system.PutFile(places.dataFolder + L"brndlog.txt", "brand");
    for (const Key& key : AllKeys()) {
        system.PutRegistryString(key.key, L"Value", platform::FromUtf8(mark) + L" " + key.file);
        system.PutRegistryString(key.key + L"Inner", L"Deep", platform::FromUtf8(mark));
    }
    PutEntries(system, places.cookiesParent, {}, {L"Cookies"}, mark);
    system.PutFile(places.cookiesParent + L"\\Cookies\\index.dat", mark + " index");
    system.PutFile(places.cookiesParent + L"\\Cookies\\inner\\index.dat", mark + " inner index");
    PutEntries(system, places.profile, {}, {L"Favorites"}, mark);
    PutEntries(system, places.dataFolder, {}, {L"Recovery"}, mark);
    return places;
}

// A key is saved beside its hive file and then takes the file's place.
inline std::wstring Saved(const Key& key, const std::wstring& location = L"D:\\out") {
    return L"save " + key.key + L" > " + location + L"\\" + key.file + platform::kTemporarySuffix;
}
inline std::wstring Restored(const Key& key) { return L"restore " + key.key + L" < D:\\backup\\" + key.file; }

// The files of a folder PutIe made, and of its "Cookies" (with and without
// the top index), in the order a folder copy takes them.
inline const std::vector<std::wstring> kFolderFiles = {L"inner\\deep.dat", L"top.dat"};
inline const std::vector<std::wstring> kCookieFiles = {L"index.dat", L"inner\\deep.dat", L"inner\\index.dat",
                                                       L"top.dat"};
inline const std::vector<std::wstring> kCookieFilesBelowIndex = {L"inner\\deep.dat", L"inner\\index.dat",
                                                                 L"top.dat"};

// The journal lines of the files names arriving from the folder from in the folder to.
inline Journal Copies(const std::wstring& from, const std::wstring& to, const std::vector<std::wstring>& names) {
    Journal lines;
    for (const std::wstring& name : names) lines.push_back(L"copy " + from + L"\\" + name + L" > " + to + L"\\" + name);
    return lines;
}

inline Journal SettingsJournal(std::wstring (*line)(const Key&, const std::wstring&)) {
    Journal lines;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        lines.push_back(line(kSettings[i], L"D:\\out"));
        if (i % 2 == 1) lines.push_back(kPause);
    }
    return lines;
}

inline Journal Joined(std::initializer_list<Journal> parts) {
    Journal all;
    for (const Journal& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline std::string RegistryOfIe(const fake::FakeSystem& system) {
    std::string listing;
    for (const Key& key : AllKeys()) listing += platform::ToUtf8(key.key) + "\n" + system.RegistryListing(key.key);
    return listing;
}

}  // namespace scenes
