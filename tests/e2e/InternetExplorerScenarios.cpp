// Internet Explorer backups and restores through the real program on both
// profile layouts: seeded keys become hive files that hold their values, a
// key that is not there leaves no file, the three folders go into the backup
// and come back byte for byte, all but the cookie index at the top of the
// backup's "Cookies", which keeps the browser's own.
#include <cstdio>
#include <vector>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"
#include "win32/Handles.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-ie";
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
const SeededKey kMissingKey{L"LinksBar", L"links.reg"};

const PageNames kIeBackup{L"Backup", L"Internet Explorer", L"Tallowbox - Backup",
                          L"Welcome to Internet Explorer Backup Wizard"};
const PageNames kIeRestore{L"Restore", L"Internet Explorer", L"Tallowbox - Restore",
                           L"Welcome to Internet Explorer Restore Wizard"};

std::string ValueOf(const SeededKey& seeded) { return Narrow(seeded.file) + " saved"; }

// The keys get one value each in the prefix's own registry; the value, and
// each key the scenario made, go again at the end of the scope.
class SeededRegistry {
public:
    SeededRegistry() {
        if (::RegDeleteKeyW(HKEY_CURRENT_USER, (kIe + kMissingKey.key).c_str()) != ERROR_SUCCESS &&
            Exists(kMissingKey.key))
            throw StepFailed("the prefix holds a key LinksBar with sub-keys");
        for (const SeededKey& seeded : kSeededKeys) {
            if (!Exists(seeded.key)) made_.push_back(seeded.key);
            win32::UniqueKey key;
            if (::RegCreateKeyExW(HKEY_CURRENT_USER, (kIe + seeded.key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                  key.put(), nullptr) != ERROR_SUCCESS)
                throw StepFailed("cannot make the key " + Narrow(seeded.key));
            const std::string text = ValueOf(seeded);
            const std::wstring value(text.begin(), text.end());
            ::RegSetValueExW(key.get(), kValueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        }
    }
    ~SeededRegistry() {
        for (const SeededKey& seeded : kSeededKeys) {
            win32::UniqueKey key;
            if (::RegOpenKeyExW(HKEY_CURRENT_USER, (kIe + seeded.key).c_str(), 0, KEY_SET_VALUE, key.put()) ==
                ERROR_SUCCESS)
                ::RegDeleteValueW(key.get(), kValueName.c_str());
        }
        for (const std::wstring& made : made_) ::RegDeleteKeyW(HKEY_CURRENT_USER, (kIe + made).c_str());
    }
    SeededRegistry(const SeededRegistry&) = delete;
    SeededRegistry& operator=(const SeededRegistry&) = delete;

private:
    static bool Exists(const std::wstring& key) {
        win32::UniqueKey opened;
        return ::RegOpenKeyExW(HKEY_CURRENT_USER, (kIe + key).c_str(), 0, KEY_QUERY_VALUE, opened.put()) ==
               ERROR_SUCCESS;
    }

    std::vector<std::wstring> made_;
};

// Internet Explorer's folders for a layout: the data folder holds
// "brndlog.txt" and "Recovery", found through the second folder searched.
struct IeFolders {
    std::wstring data;
    std::wstring cookiesParent;
    std::wstring profile;
};

IeFolders FoldersOf(const Layout& layout, bool usersLayout) {
    const std::wstring& roaming = layout.places.roaming;
    if (usersLayout) {
        const std::wstring profile = roaming.substr(0, roaming.rfind(L"\\AppData\\"));
        return {layout.places.local + L"\\Microsoft\\Internet Explorer", roaming + L"\\Microsoft\\Windows", profile};
    }
    const std::wstring profile = roaming.substr(0, roaming.rfind(L'\\'));
    return {roaming + L"\\Microsoft\\Internet Explorer", profile, profile};
}

void InternetExplorerRoundTrip(const std::wstring& exePath, const Layout& layout, bool usersLayout) {
    PinnedWindowsVersion pinned(layout.version);
    const IeFolders folders = FoldersOf(layout, usersLayout);
    const std::wstring cookies = folders.cookiesParent + L"\\Cookies";
    const std::wstring favorites = folders.profile + L"\\Favorites";
    const std::wstring recovery = folders.data + L"\\Recovery";
    const std::wstring backup = kWork + L"\\backups\\ie";
    Scratch scratch({folders.data, cookies, favorites, kWork});
    SeededRegistry registry;
    WriteFileBytes(folders.data + L"\\brndlog.txt", "brand");
    SeedEntries(cookies, {L"ann@site.txt", L"index.dat"}, {L"Low"}, "saved");
    WriteFileBytes(cookies + L"\\Low\\index.dat", "saved low index");
    SeedEntries(favorites, {L"Site.url"}, {L"Links"}, "saved");
    SeedEntries(recovery, {L"tab.dat"}, {L"Active"}, "saved");
    const Tree savedCookies = ReadTree(cookies);
    const Tree savedFavorites = ReadTree(favorites);
    const Tree savedRecovery = ReadTree(recovery);

    Program program(exePath);
    RunToFinish(program, kIeBackup, backup);
    const Tree saved = ReadTree(backup);
    for (const SeededKey& seeded : kSeededKeys) {
        const auto hive = saved.find(seeded.file);
        Expect(hive != saved.end(), Narrow(seeded.file) + " in the backup");
        Expect(hive->second.find(ValueOf(seeded)) != std::string::npos, Narrow(seeded.file) + " holds its value");
    }
    Expect(!saved.contains(kMissingKey.file), "no " + Narrow(kMissingKey.file) + " for a key that is not there");
    ExpectSameTree(ReadTree(backup + L"\\Cookies"), savedCookies, "backed-up Cookies");
    ExpectSameTree(ReadTree(backup + L"\\Favorites"), savedFavorites, "backed-up Favorites");
    ExpectSameTree(ReadTree(backup + L"\\Recovery"), savedRecovery, "backed-up Recovery");

    // The folders are lost; the browser has begun a new cookie index.
    DeleteTree(cookies);
    DeleteTree(favorites);
    DeleteTree(recovery);
    WriteFileBytes(cookies + L"\\index.dat", "live index");
    RunToFinish(program, kIeRestore, backup);
    Tree expectedCookies = savedCookies;
    expectedCookies[L"index.dat"] = "live index";
    ExpectSameTree(ReadTree(cookies), expectedCookies, "restored Cookies with the browser's own index");
    ExpectSameTree(ReadTree(favorites), savedFavorites, "restored Favorites");
    ExpectSameTree(ReadTree(recovery), savedRecovery, "restored Recovery");
    ExpectSameTree(ReadTree(backup), saved, "backup folder after the restore");
    std::printf("registry restore not checked here: Wine's RegRestoreKeyW restores nothing; "
                "the in-memory Windows proves it\n");

    RunningProgram running(L"iexplore.exe");
    const Tree before = ReadTree(favorites);
    ExpectRefused(program, kIeRestore, backup, L"Please Close Internet Explorer");
    ExpectSameTree(ReadTree(favorites), before, "Favorites after the refusal");
}

}  // namespace

E2E_SCENARIO(internet_explorer_round_trip_generation_6) {
    InternetExplorerRoundTrip(exePath, Generation6(), true);
}

E2E_SCENARIO(internet_explorer_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    InternetExplorerRoundTrip(exePath, Generation5(), false);
}
