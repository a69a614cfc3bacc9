// The key that reads Chrome's cookies and passwords, through the real program
// and Windows' own data protection: after Chrome was reinstalled and made a
// new key, a restore brings the saved key back; where another profile holds
// values under the new key, the restore leaves it and says what to do.
#include "win32/WindowsApi.h"

#include <wincrypt.h>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"
#include "win32/Handles.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-key";

// "DPAPI" and a blob protected for the user running the driver, in base64, as Chromium keeps it.
std::string ProtectedKey(const std::string& key) {
    DATA_BLOB in{static_cast<DWORD>(key.size()), reinterpret_cast<BYTE*>(const_cast<char*>(key.data()))};
    DATA_BLOB out{};
    Expect(::CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out) != FALSE,
           "a key protected for this user");
    const win32::LocalMemory owned(out.pbData);
    const std::string blob = "DPAPI" + std::string(reinterpret_cast<const char*>(out.pbData), out.cbData);
    DWORD size = 0;
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    ::CryptBinaryToStringA(reinterpret_cast<const BYTE*>(blob.data()), static_cast<DWORD>(blob.size()), flags, nullptr,
                           &size);
    std::string text(size, '\0');
    ::CryptBinaryToStringA(reinterpret_cast<const BYTE*>(blob.data()), static_cast<DWORD>(blob.size()), flags,
                           text.data(), &size);
    text.resize(size);
    return text;
}

std::string LocalState(const std::string& key) {
    return "{\"os_crypt\":{\"encrypted_key\":\"" + key +
           "\"},\"profile\":{\"info_cache\":{\"Default\":{\"name\":\"Ann\"}}}}";
}

std::string ReadBytes(const std::wstring& path) {
    const Tree tree = ReadTree(path.substr(0, path.find_last_of(L'\\')));
    const auto found = tree.find(path.substr(path.find_last_of(L'\\') + 1));
    return found == tree.end() ? std::string{} : found->second;
}

}  // namespace

E2E_SCENARIO(chrome_key_follows_a_restore_generation_6) {
    const Layout layout = Generation6();
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring google = layout.places.local + L"\\Google";
    const std::wstring userData = google + L"\\Chrome\\User Data";
    const std::wstring profile = userData + L"\\Default";
    const std::wstring backup = kWork + L"\\backups\\chrome";
    Scratch scratch({google, kWork});
    const std::string oldKey = ProtectedKey("the key of the first install");
    const std::string newKey = ProtectedKey("the key of the reinstall");
    SeedEntries(profile, {L"Preferences", L"Bookmarks", L"Network\\Cookies", L"Web Data", L"Login Data"}, {}, "saved");
    WriteFileBytes(userData + L"\\Local State", LocalState(oldKey));

    Program program(exePath);
    RunToFinish(program, kChromeBackup, backup);
    Expect(ReadBytes(backup + L"\\Local State os_crypt") == "{\"os_crypt\":{\"encrypted_key\":\"" + oldKey + "\"}}",
           "the key's section alone in the backup");

    // Chrome reinstalled: a fresh profile and a new key.
    DeleteTree(userData);
    SeedEntries(profile, {L"Preferences", L"Network\\Cookies", L"Web Data", L"Login Data"}, {}, "fresh");
    WriteFileBytes(userData + L"\\Local State", LocalState(newKey));
    RunToFinish(program, kChromeRestore, backup);
    Expect(ReadBytes(userData + L"\\Local State") == LocalState(oldKey), "the saved key back, every profile listed");

    // A second profile now holds passwords under the key in use: it stays.
    WriteFileBytes(userData + L"\\Local State", LocalState(newKey));
    WriteFileBytes(userData + L"\\Profile 1\\Login Data", "theirs");
    HWND page = PreparePage(program, kChromeRestore, backup);
    PostClick(FindControl(page, L"Button", L"Next >"));
    AnswerMessageBox(program,
                     L"Google Chrome cannot read the saved values of these restored items, as another key encrypted "
                     L"them: Cookies, Web Data.\n\nSign in to your web sites again. Saved passwords can be moved with "
                     L"Google Chrome's own password export and import.");
    WaitUntil([&] { return Visible(FindControl(page, L"Button", L"Finish")); }, "\"Finish\" after the job");
    Expect(ReadBytes(userData + L"\\Local State") == LocalState(newKey), "the key in use left alone");
    Click(FindControl(page, L"Button", L"< Back"));
}
