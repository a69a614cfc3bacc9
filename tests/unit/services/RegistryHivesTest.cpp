/*
 * Tests saving a registry key to a file and restoring it from one, on the fake system. The fixture
 * seeds a key with one value and a subkey and makes a backup folder. Its destructor then checks,
 * after every test, that no token or key stayed open and that both the backup and the restore
 * privileges were turned off again. Refusals by the system reach the user through the ShowMessage
 * callback with the system's own text, while a missing key or file passes silently. A privilege
 * that cannot be enabled raises SystemError instead, with no message and nothing written.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/SystemError.h"
#include "services/RegistryHives.h"

namespace {

using namespace services;

const std::wstring kKey = L"Software\\Microsoft\\Internet Explorer\\Main";

class RegistryHivesTest : public ::testing::Test {
protected:
    // The subkey lets the tests see that save and restore cover the whole tree, not just the top
    // key.
    RegistryHivesTest() {
        sys.PutRegistryString(kKey, L"Start Page", L"about:blank");
        sys.PutRegistryString(kKey + L"\\Sub", L"Inner", L"value");
        sys.MakeFolder(L"C:\\backup");
    }
    // This runs after each test body, so the cleanup checks also cover tests whose job ended in an
    // exception.
    ~RegistryHivesTest() override {
        EXPECT_EQ(sys.OpenHandleCount(), 0u) << "a token or key was left open";
        EXPECT_FALSE(sys.PrivilegeEnabled(L"SeBackupPrivilege")) << "the backup privilege was not given back";
        EXPECT_FALSE(sys.PrivilegeEnabled(L"SeRestorePrivilege")) << "the restore privilege was not given back";
    }
    void Save(const std::wstring& file) { SaveRegistryKeyToFile(sys, kKey, file, show); }
    void Restore(const std::wstring& file) { RestoreRegistryKeyFromFile(sys, kKey, file, show); }

    fake::FakeSystem sys;
    std::vector<std::wstring> messages;
    // Collects every shown text so the tests can compare exact messages or check that there were
    // none.
    ShowMessage show = [this](const std::wstring& text) { messages.push_back(text); };
};

// The restore must undo both the changed value and the added subkey, so the whole listing matches
// the one taken before the save.
TEST_F(RegistryHivesTest, ASavedKeyIsRestoredWhole) {
    const std::string original = sys.RegistryListing(kKey);
    Save(L"C:\\backup\\main.reg");
    sys.PutRegistryString(kKey, L"Start Page", L"changed");
    sys.PutRegistryString(kKey + L"\\Added", L"New", L"x");

    Restore(L"C:\\backup\\main.reg");

    EXPECT_EQ(sys.RegistryListing(kKey), original);
    EXPECT_TRUE(messages.empty());
}

// The second save must produce the same content as the first and leave no temporary or side file
// in the folder.
TEST_F(RegistryHivesTest, SavingOverAnExistingFileReplacesItWithNothingLeftBeside) {
    Save(L"C:\\backup\\main.reg");
    const std::string fresh = *sys.Content(L"C:\\backup\\main.reg");
    sys.PutFile(L"C:\\backup\\main.reg", "an older save");

    Save(L"C:\\backup\\main.reg");

    EXPECT_EQ(sys.Content(L"C:\\backup\\main.reg"), fresh);
    std::vector<platform::FindEntry> entries;
    ASSERT_TRUE(sys.FindFiles(L"C:\\backup\\*", entries));
    // FindFiles also lists the "." and ".." entries, hence three.
    EXPECT_EQ(entries.size(), 3u) << "., .. and main.reg only";
    EXPECT_TRUE(messages.empty());
}

// The existing file keeps its old content and no new file appears, so a missing key neither writes
// nor replaces anything.
TEST_F(RegistryHivesTest, SavingAMissingKeyWritesAndSaysNothing) {
    sys.PutFile(L"C:\\backup\\main.reg", "old");

    SaveRegistryKeyToFile(sys, L"Software\\Missing", L"C:\\backup\\main.reg", show);
    SaveRegistryKeyToFile(sys, L"Software\\Missing", L"C:\\backup\\new.reg", show);

    EXPECT_EQ(sys.TreeListing(L"C:\\backup"), "main.reg = old\n");
    EXPECT_TRUE(messages.empty());
}

// A file held by another process and a folder that does not exist; in both cases the save shows
// the system's text, keeps the old file, and does not make the missing folder.
TEST_F(RegistryHivesTest, ARefusedSaveShowsTheSystemsTextAndKeepsTheOldFile) {
    sys.PutFile(L"C:\\backup\\held.reg", "old");
    sys.Lock(L"C:\\backup\\held.reg");
    const struct {
        std::wstring file;
        std::wstring message;
    } cases[] = {
        {L"C:\\backup\\held.reg", L"The process cannot access the file because it is being used by another process."},
        {L"C:\\missing\\main.reg", L"The system cannot find the path specified."},
    };
    for (const auto& c : cases) {
        messages.clear();
        Save(c.file);
        EXPECT_EQ(messages, std::vector<std::wstring>{c.message});
    }
    sys.Unlock(L"C:\\backup\\held.reg");
    EXPECT_EQ(sys.TreeListing(L"C:\\backup"), "held.reg = old\n");
    EXPECT_FALSE(sys.Exists(L"C:\\missing"));
}

TEST_F(RegistryHivesTest, RestoringFromAMissingFileChangesAndSaysNothing) {
    const std::string before = sys.RegistryListing(kKey);

    Restore(L"C:\\backup\\missing.reg");

    EXPECT_EQ(sys.RegistryListing(kKey), before);
    EXPECT_TRUE(messages.empty());
}

// The faults are never undone, so the last case runs with all three in place.
TEST_F(RegistryHivesTest, ARefusedRestoreShowsTheSystemsTextAndChangesNothing) {
    Save(L"C:\\backup\\main.reg");
    // A file starting with a text header rather than hive data, which the restore reports as a
    // corrupt database.
    sys.PutFile(L"C:\\backup\\text.reg", "Windows Registry Editor Version 5.00\r\n");
    const std::string before = sys.RegistryListing(kKey);
    // Each case adds its fault to those of the cases before.
    const struct {
        const char* what;
        std::wstring file;
        std::function<void()> arrange;
        std::wstring message;
    } cases[] = {
        {"not a hive", L"C:\\backup\\text.reg", [] {}, L"The configuration registry database is corrupt."},
        {"key in use", L"C:\\backup\\main.reg", [&] { sys.FailRestoreOf(kKey + L"\\Sub", 5); }, L"Access is denied."},
        {"key cannot be made", L"C:\\backup\\main.reg", [&] { sys.FailCreateKeyForRestore(1314); },
         L"A required privilege is not held by the client."},
    };
    for (const auto& c : cases) {
        messages.clear();
        c.arrange();
        Restore(c.file);
        EXPECT_EQ(messages, std::vector<std::wstring>{c.message}) << c.what;
        // Even when the failure is on the subkey, the key is left exactly as it was, with nothing
        // half restored.
        EXPECT_EQ(sys.RegistryListing(kKey), before) << c.what;
    }
}

// A failing privilege step makes both save and restore throw SystemError with the system's code
// and a non-empty text; the file, the key and the messages stay untouched. As in the test above,
// each case's fault stays in place for the cases after it.
TEST_F(RegistryHivesTest, APrivilegeThatCannotBeEnabledEndsTheJobWithTheSystemsError) {
    sys.PutFile(L"C:\\backup\\main.reg", "old");
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::uint32_t code;
    } cases[] = {
        {"not held", [&] {
             sys.SetPrivilegeHeld(L"SeBackupPrivilege", false);
             sys.SetPrivilegeHeld(L"SeRestorePrivilege", false);
         },
         platform::kErrorNotAllAssigned},
        {"call fails", [&] { sys.FailPrivilegeCall(platform::kErrorAccessDenied); }, platform::kErrorAccessDenied},
        {"no token", [&] { sys.FailOpenProcessToken(platform::kErrorAccessDenied); }, platform::kErrorAccessDenied},
    };
    const std::string before = sys.RegistryListing(kKey);
    for (const auto& c : cases) {
        c.arrange();
        // Both jobs run under each fault, so saving and restoring are held to the same rule.
        for (const auto& job : {std::function<void()>([&] { Save(L"C:\\backup\\main.reg"); }),
                                std::function<void()>([&] { Restore(L"C:\\backup\\main.reg"); })}) {
            try {
                job();
                // Reached only when the job returned normally.
                ADD_FAILURE() << c.what << ": no error raised";
            } catch (const platform::SystemError& error) {
                EXPECT_EQ(error.Code(), c.code) << c.what;
                EXPECT_STRNE(error.what(), "") << c.what;
            }
        }
        EXPECT_EQ(sys.TreeListing(L"C:\\backup"), "main.reg = old\n") << c.what;
        EXPECT_EQ(sys.RegistryListing(kKey), before) << c.what;
        EXPECT_TRUE(messages.empty()) << c.what;
    }
}

}  // namespace
