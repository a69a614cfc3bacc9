// The key that encrypts Chrome's cookie and password values: a backup keeps
// the key's section of "Local State" alone; a restore takes it only where the
// restored values become readable and no other value becomes unreadable, and
// otherwise names the items that will need signing in again.
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/ChromiumKey.h"
#include "unit/browsers/BrowserScenes.h"

namespace {

using namespace scenes;

const std::wstring kUserData = L"C:\\Users\\ann\\AppData\\Local\\Google\\Chrome\\User Data\\";
const std::wstring kProfile = kUserData + L"Default\\";

// Encodes bytes as standard Base64 with "=" padding, three bytes at a time into four digits. A
// final group of n bytes gives n + 1 digits and 3 − n "=" signs; one byte b, for example, becomes
// value b << 16, so two digits and "==".
std::string Base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Only the last group can be short; the missing bytes count as zero in value, so the
        // digits still take their upper bits.
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned value = 0;
        for (std::size_t j = 0; j < 3; ++j)
            value = value << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j) out += j <= n ? digits[(value >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

// A key as Chromium keeps it: "DPAPI" and the blob Windows protected for owner.
std::string KeyOf(const std::string& owner, const std::string& key) {
    // The "DPAPI" prefix goes inside the Base64, ahead of the blob the in-memory system protects
    // for owner. This lets tests give the same key to a different owner ("bob@OTHER") and get a
    // value that ann cannot read.
    return Base64("DPAPI" + fake::FakeSystem::ProtectFor(owner, key));
}

// A whole "Local State" with sections before and after "os_crypt". A test can then compare the
// file after a restore with LocalState(saved) and see that only the key's section changed.
std::string LocalState(const std::string& key) {
    return "{\"browser\":{\"last_redirect_origin\":\"\"},\"os_crypt\":{\"app_bound_fixed_data\":\"x\","
           "\"encrypted_key\":\"" + key + "\"},\"profile\":{\"info_cache\":{\"Default\":{\"name\":\"Ann\"}}}}";
}

// The "os_crypt" section alone, as a backup stores it in "Local State os_crypt". It has the same
// bytes as inside LocalState, so both can be compared with the same key.
std::string Section(const std::string& key) {
    return "{\"os_crypt\":{\"app_bound_fixed_data\":\"x\",\"encrypted_key\":\"" + key + "\"}}";
}

// Ticking box 3 alone or box 15 alone must save the key's section. Boxes 1, 8 and 12 together must
// not.
TEST(ChromeKey, ABackupOfCookiesOrWebDataKeepsOnlyTheKeysSection) {
    const struct {
        std::set<int> ticked;
        bool saved;
    } cases[] = {{{3}, true}, {{15}, true}, {{1, 8, 12}, false}};
    for (const auto& run : cases) {
        support::Wizard wizard([](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, kProfile, {L"Bookmarks", L"Cookies", L"Web Data", L"Login Data"}, {}, "live");
            system.PutFile(kUserData + L"Local State", LocalState(KeyOf("ann@PC", "secret")));
        });
        wizard.Choose(L"Backup", L"Chrome");
        TickOnly(wizard, L"TForm8", run.ticked);
        RunAgain(wizard, L"TForm8", L"D:\\out");
        // The section is saved byte for byte as Section of the live key, and only when an
        // encrypted item was ticked.
        EXPECT_EQ(wizard.system.Content(L"D:\\out\\Local State os_crypt"),
                  run.saved ? std::optional<std::string>(Section(KeyOf("ann@PC", "secret"))) : std::nullopt);
        // The whole "Local State" is never copied. It would carry the other sections, such as the
        // profile list.
        EXPECT_FALSE(wizard.system.Content(L"D:\\out\\Local State").has_value());
        // Saving the section is silent.
        EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    }
}

// Compared as exact text, so any change to the wording or to the names listed breaks the restore
// cases that expect it.
const std::wstring kSignInAgain =
    L"Google Chrome cannot read the saved values of these restored items, as another key encrypted them: "
    L"Cookies, Web Data.\n\nSign in to your web sites again. Saved passwords can be moved with Google Chrome's "
    L"own password export and import.";

// Each row sets what the backup and the target hold. taken means "Local State" ends with the saved
// key; told means the sign-in message was shown. bob's key cannot be read for ann. Another
// profile's or folder's encrypted files, or cookies the restore does not overwrite, would become
// unreadable under the saved key. Each of these leaves the key and tells the user.
TEST(ChromeKey, TheRestoreTakesTheSavedKeyOnlyWhereNothingElseBecomesUnreadable) {
    const std::string saved = KeyOf("ann@PC", "old key");
    const std::string target = KeyOf("ann@PC", "new key");
    const struct {
        const char* scene;
        std::optional<std::string> backupSection;  // none: a backup made before keys were kept
        std::optional<std::string> targetState;     // none: the folder has no "Local State"
        std::function<void(fake::FakeSystem&)> more;
        bool taken;
        bool told;
    } cases[] = {
        {"same user, Chrome reinstalled", Section(saved), LocalState(target), {}, true, false},
        {"same user, no Local State yet", Section(saved), std::nullopt, {}, true, false},
        {"another user or machine", Section(KeyOf("bob@OTHER", "old key")), LocalState(target), {}, false, true},
        {"another profile holds passwords", Section(saved), LocalState(target),
         [](fake::FakeSystem& system) { system.PutFile(kUserData + L"Profile 1\\Login Data", "theirs"); }, false,
         true},
        {"another unlisted folder holds cookies", Section(saved), LocalState(target),
         [](fake::FakeSystem& system) { system.PutFile(kUserData + L"Guest Profile\\Network\\Cookies", "theirs"); },
         false, true},
        {"the profile keeps cookies the restore does not replace", Section(saved), LocalState(target),
         [](fake::FakeSystem& system) { system.PutFile(kProfile + L"Network\\Cookies", "kept"); }, false, true},
        {"the target has the saved key already", Section(saved), LocalState(saved), {}, false, false},
        {"a backup without the key", std::nullopt, LocalState(target), {}, false, false},
        {"a damaged saved section", std::string("{\"os_crypt\":"), LocalState(target), {}, false, false},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.scene);
        support::Wizard wizard([&](fake::FakeSystem& system) {
            UseGeneration(system, Vista());
            system.AddDrive(L'D');
            PutEntries(system, kProfile, {L"Preferences", L"Cookies", L"Web Data", L"Login Data"}, {}, "fresh");
            // An empty targetState leaves the folder without "Local State". The saved key must
            // then be written as a fresh file.
            if (run.targetState) system.PutFile(kUserData + L"Local State", *run.targetState);
            PutEntries(system, L"D:\\backup", {L"Cookies", L"Web Data", L"Login Data", L"History"}, {}, "backup");
            // Without backupSection the backup looks like one made before the key was kept.
            if (run.backupSection) system.PutFile(L"D:\\backup\\Local State os_crypt", *run.backupSection);
            // Extra files, in other profiles or in the profile itself, that decide whether the key
            // may change.
            if (run.more) run.more(system);
        });
        // The default ticks restore the encrypted items along with the rest.
        RunJob(wizard, L"Restore", L"Chrome", L"D:\\backup");

        EXPECT_TRUE(Finished(wizard, L"TForm9"));
        // "Login Data" is replaced in every row, whether or not the key is taken. The key decision
        // never blocks the copy.
        EXPECT_EQ(wizard.system.Content(kProfile + L"Login Data"), Content(L"Login Data", "backup"));
        const std::optional<std::string> state = wizard.system.Content(kUserData + L"Local State");
        if (run.taken) {
            ASSERT_TRUE(state.has_value());
            // EncryptedKey reads the "encrypted_key" value back out of the written file.
            EXPECT_EQ(services::EncryptedKey(*state), saved);
            // Only the section changed: every profile stays listed.
            if (run.targetState) EXPECT_EQ(*state, LocalState(saved));
        } else {
            // When the key is not taken, the file stays byte for byte as it was, and a missing one
            // stays missing.
            EXPECT_EQ(state, run.targetState);
        }
        // The working file named "Local State.tallowbox-new" must not be left behind in any row.
        EXPECT_FALSE(wizard.system.Content(kUserData + L"Local State.tallowbox-new").has_value());
        EXPECT_EQ(wizard.backend.MessageTexts(), run.told ? std::vector<std::wstring>{kSignInAgain}
                                                          : std::vector<std::wstring>{});
    }
}

// Only items that hold encrypted values count: a restore of the history alone
// leaves the key and says nothing.
TEST(ChromeKey, ARestoreWithoutEncryptedItemsLeavesTheKey) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        UseGeneration(system, Vista());
        system.AddDrive(L'D');
        PutEntries(system, kProfile, {L"Preferences", L"History"}, {}, "fresh");
        system.PutFile(kUserData + L"Local State", LocalState(KeyOf("ann@PC", "new")));
        PutEntries(system, L"D:\\backup", {L"History", L"Cookies"}, {}, "backup");
        system.PutFile(L"D:\\backup\\Local State os_crypt", Section(KeyOf("bob@OTHER", "old")));
    });
    // Unlike the table above, bob's key would be refused here too. The test shows that no message
    // is shown, because no encrypted item was restored.
    wizard.Choose(L"Restore", L"Chrome");
    TickOnly(wizard, L"TForm9", {8});
    RunAgain(wizard, L"TForm9", L"D:\\backup");
    EXPECT_TRUE(wizard.backend.MessageTexts().empty());
    // The target's own key stays untouched.
    EXPECT_EQ(wizard.system.Content(kUserData + L"Local State"), LocalState(KeyOf("ann@PC", "new")));
}

// EncryptionSection copies the value's bytes into a new object of its own and drops the spacing
// around the name. It gives nothing when "os_crypt" is missing or its value is not an object.
TEST(ChromeKey, TheSectionIsTakenOrPutInByteForByte) {
    EXPECT_EQ(services::EncryptionSection("{\"a\":1,\"os_crypt\" : {\"encrypted_key\":\"k\"} }"),
              "{\"os_crypt\":{\"encrypted_key\":\"k\"}}");
    EXPECT_FALSE(services::EncryptionSection("{\"a\":1}").has_value());
    EXPECT_FALSE(services::EncryptionSection("{\"os_crypt\":\"text\"}").has_value());
    // WithEncryptionSection puts the section first, right after the opening brace. If other
    // members follow, it adds ", " and keeps the rest of the text as it was; "{}" gets no comma. A
    // truncated target, or a section that is not an "os_crypt" object, gives nothing.
    EXPECT_EQ(services::WithEncryptionSection("{ \"a\": 1 }", "{\"os_crypt\":{\"k\":2}}"),
              "{\"os_crypt\":{\"k\":2}, \"a\": 1 }");
    EXPECT_EQ(services::WithEncryptionSection("{}", "{\"os_crypt\":{\"k\":2}}"), "{\"os_crypt\":{\"k\":2}}");
    EXPECT_FALSE(services::WithEncryptionSection("{\"a\":", "{\"os_crypt\":{\"k\":2}}").has_value());
    EXPECT_FALSE(services::WithEncryptionSection("{}", "[]").has_value());
}

}  // namespace
