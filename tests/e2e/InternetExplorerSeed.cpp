/*
 * Seeds Internet Explorer's registry keys under the current user and files in its cookies,
 * favourites and recovery folders, then checks a backup and a restore against what was seeded.
 * SeededInternetExplorer works out its places from the layout, hands the data, cookies and
 * favourites folders to Scratch, has SeededRegistry set the values, and reads the three seeded
 * folders back as the trees the later checks compare with. The checks go in the order
 * ExpectBackup, LoseFolders, ExpectRestored, because ExpectRestored expects the cookie index that
 * LoseFolders writes. Members are destroyed in reverse order, so the registry is undone before the
 * folders are deleted.
 */
#include "e2e/InternetExplorerSeed.h"

#include <cstdio>

#include "e2e/Driver.h"
#include "win32/Handles.h"

namespace e2e {

namespace {

// Every key path is this prefix plus a key name from the tables below, always under
// HKEY_CURRENT_USER.
const std::wstring kIe = L"Software\\Microsoft\\Internet Explorer\\";
const std::wstring kValueName = L"Tallowbox e2e";

struct SeededKey {
    std::wstring key;   // below kIe
    std::wstring file;  // its hive file in the backup
};

// Every key of the pages but "LinksBar", which stays away.
const std::vector<SeededKey> kSeededKeys = {
    {L"IntelliForms", L"autocomplete.reg"}, {L"TypedURLs", L"hist.reg"},   {L"SearchScopes", L"search.reg"},
    {L"Recovery", L"rec.reg"},              {L"Main", L"set.reg"},         {L"Settings", L"set2.reg"},
    {L"Security", L"set3.reg"},             {L"Download", L"set4.reg"},    {L"International", L"set5.reg"},
    {L"PhishingFilter", L"set6.reg"},       {L"User Preferences", L"set7.reg"}, {L"Toolbar", L"toolbar.reg"}};
// SeededRegistry deletes LinksBar and never creates it, so the backup must hold no links.reg.
const SeededKey kMissingKey{L"LinksBar", L"links.reg"};

// For example, TypedURLs gets "hist.reg saved"; ExpectBackup searches that hive file's bytes for
// the same text.
std::string ValueOf(const SeededKey& seeded) { return Narrow(seeded.file) + " saved"; }

// The key is opened with query access only, to learn whether it is there.
bool KeyExists(const std::wstring& key) {
    win32::UniqueKey opened;
    return ::RegOpenKeyExW(HKEY_CURRENT_USER, (kIe + key).c_str(), 0, KEY_QUERY_VALUE, opened.put()) == ERROR_SUCCESS;
}

// The data folder is found through the second folder searched.
SeededInternetExplorer::Places PlacesOf(const Layout& layout, bool usersLayout) {
    // Users layout: roaming "<drive>\Users\<user>\AppData\Roaming" gives profile
    // "<drive>\Users\<user>", data below Local and cookies in
    // "...\Roaming\Microsoft\Windows\Cookies"; the other layout cuts roaming at its last
    // backslash, which gives "<drive>\Documents and Settings\<user>", with data below roaming and
    // Cookies directly in the profile.
    const std::wstring& roaming = layout.places.roaming;
    const std::wstring data = (usersLayout ? layout.places.local : roaming) + L"\\Microsoft\\Internet Explorer";
    const std::wstring profile = roaming.substr(0, usersLayout ? roaming.rfind(L"\\AppData\\") : roaming.rfind(L'\\'));
    const std::wstring cookiesParent = usersLayout ? roaming + L"\\Microsoft\\Windows" : profile;
    return {data, cookiesParent + L"\\Cookies", profile + L"\\Favorites", data + L"\\Recovery"};
}

}  // namespace

// RegDeleteKeyW removes only a key without sub-keys; a failure is accepted only when LinksBar is
// not there at all.
SeededRegistry::SeededRegistry() {
    if (::RegDeleteKeyW(HKEY_CURRENT_USER, (kIe + kMissingKey.key).c_str()) != ERROR_SUCCESS &&
        KeyExists(kMissingKey.key))
        throw StepFailed("the prefix holds a key LinksBar with sub-keys");
    for (const SeededKey& seeded : kSeededKeys) {
        // This check comes before RegCreateKeyExW, which also opens a key that is already there,
        // so made_ lists only the keys this constructor created.
        if (!KeyExists(seeded.key)) made_.push_back(seeded.key);
        win32::UniqueKey key;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, (kIe + seeded.key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              key.put(), nullptr) != ERROR_SUCCESS)
            throw StepFailed("cannot make the key " + Narrow(seeded.key));
        const std::string text = ValueOf(seeded);
        // The text is widened char by char, which keeps the ASCII text; the size counts the
        // terminating null, e.g. "hist.reg saved" is 14 chars plus 1, so 30 bytes.
        const std::wstring value(text.begin(), text.end());
        ::RegSetValueExW(key.get(), kValueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
}

// The seeded value goes from every key that opens; only the keys in made_ are deleted, so keys the
// prefix had before keep their other values.
SeededRegistry::~SeededRegistry() {
    for (const SeededKey& seeded : kSeededKeys) {
        win32::UniqueKey key;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, (kIe + seeded.key).c_str(), 0, KEY_SET_VALUE, key.put()) ==
            ERROR_SUCCESS)
            ::RegDeleteValueW(key.get(), kValueName.c_str());
    }
    for (const std::wstring& made : made_) ::RegDeleteKeyW(HKEY_CURRENT_USER, (kIe + made).c_str());
}

// places_ is declared before scratch_, so it is filled first; recovery lies below data, so
// deleting the three folders also removes it.
SeededInternetExplorer::SeededInternetExplorer(const Layout& layout, bool usersLayout)
    : places_(PlacesOf(layout, usersLayout)), scratch_({places_.data, places_.cookies, places_.favorites}) {
    // brndlog.txt stays in the data folder, outside the three folders that are backed up.
    WriteFileBytes(places_.data + L"\\brndlog.txt", "brand");
    // The top-level index.dat is the one ExpectRestored expects replaced; Low\index.dat, written
    // next, must come back as seeded.
    SeedEntries(places_.cookies, {L"ann@site.txt", L"index.dat"}, {L"Low"}, "saved");
    WriteFileBytes(places_.cookies + L"\\Low\\index.dat", "saved low index");
    SeedEntries(places_.favorites, {L"Site.url"}, {L"Links"}, "saved");
    SeedEntries(places_.recovery, {L"tab.dat"}, {L"Active"}, "saved");
    // These trees are read after every write, so they hold Low\index.dat, and both the backup and
    // the restore are compared with them.
    savedCookies_ = ReadTree(places_.cookies);
    savedFavorites_ = ReadTree(places_.favorites);
    savedRecovery_ = ReadTree(places_.recovery);
}

void SeededInternetExplorer::ExpectBackup(const std::wstring& backup) const {
    const Tree saved = ReadTree(backup);
    for (const SeededKey& seeded : kSeededKeys) {
        // Hive files are looked up by name at the backup's top level.
        const auto hive = saved.find(seeded.file);
        Expect(hive != saved.end(), Narrow(seeded.file) + " in the backup");
        Expect(hive->second.find(ValueOf(seeded)) != std::string::npos, Narrow(seeded.file) + " holds its value");
    }
    Expect(!saved.contains(kMissingKey.file), "no " + Narrow(kMissingKey.file) + " for a key that is not there");
    ExpectSameTree(ReadTree(backup + L"\\Cookies"), savedCookies_, "backed-up Cookies");
    ExpectSameTree(ReadTree(backup + L"\\Favorites"), savedFavorites_, "backed-up Favorites");
    ExpectSameTree(ReadTree(backup + L"\\Recovery"), savedRecovery_, "backed-up Recovery");
}

void SeededInternetExplorer::LoseFolders() const {
    // Only the three folders go; the data folder keeps brndlog.txt. WriteFileBytes then makes
    // Cookies again to hold the new index.
    DeleteTree(places_.cookies);
    DeleteTree(places_.favorites);
    DeleteTree(places_.recovery);
    WriteFileBytes(places_.cookies + L"\\index.dat", "live index");
}

void SeededInternetExplorer::ExpectRestored() const {
    Tree expectedCookies = savedCookies_;
    // Only the top-level index keeps the browser's bytes; every other entry must match its seeded
    // bytes.
    expectedCookies[L"index.dat"] = "live index";
    ExpectSameTree(ReadTree(places_.cookies), expectedCookies, "restored Cookies with the browser's own index");
    ExpectSameTree(ReadTree(places_.favorites), savedFavorites_, "restored Favorites");
    ExpectSameTree(ReadTree(places_.recovery), savedRecovery_, "restored Recovery");
    std::printf("registry restore not checked here: Wine's RegRestoreKeyW restores nothing; "
                "the in-memory Windows proves it\n");
}

Tree SeededInternetExplorer::Folders() const {
    Tree folders;
    for (const std::wstring& folder : {places_.cookies, places_.favorites, places_.recovery}) {
        const std::wstring name = folder.substr(folder.rfind(L'\\') + 1) + L"\\";
        for (const auto& [entry, bytes] : ReadTree(folder)) folders[name + entry] = bytes;
    }
    return folders;
}

}  // namespace e2e
