// Keys below HKEY_CURRENT_USER: create, values, open, delete, and the hive
// files that save and restore write and read under the backup and restore
// privileges.
#include "suite/ContractTest.h"

namespace contract {
namespace {

using namespace platform;

// Closes a key handed out by the system when the case leaves its scope.
class Key {
public:
    // The key keeps a reference to the System, so it must not outlive it.
    explicit Key(System& sys) : sys_(sys) {}
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { Close(); }
    // Gives functions that open or create a key a place to write the handle. Call Close before
    // reusing the object.
    Handle& out() { return handle_; }
    Handle get() const { return handle_; }
    // Zero means no key is held. Resetting the handle to zero keeps the destructor from closing it
    // a second time.
    void Close() {
        if (handle_) sys_.RegCloseKey(handle_);
        handle_ = 0;
    }

private:
    System& sys_;
    Handle handle_ = 0;
};

// A privilege enabled for the life of the object, then given back.
class EnabledPrivilege {
public:
    // Opens the process token, looks up the privilege and enables it. A failure at any step stores
    // LastError in error_. After a successful enable, not-all-assigned means the account lacks the
    // privilege, so held_ stays false.
    EnabledPrivilege(System& sys, const std::wstring& name) : sys_(sys) {
        std::uint64_t luid = 0;
        if (!sys_.OpenProcessToken(token_) || !sys_.LookupPrivilegeValue(name, luid) ||
            !sys_.EnablePrivilege(token_, luid, previous_))
            error_ = sys_.LastError();
        else
            held_ = sys_.LastError() != kErrorNotAllAssigned;
    }
    EnabledPrivilege(const EnabledPrivilege&) = delete;
    EnabledPrivilege& operator=(const EnabledPrivilege&) = delete;
    // The earlier state is restored before the token is closed, because restoring needs the token.
    // Each step runs only if its part was obtained.
    ~EnabledPrivilege() {
        if (!previous_.empty()) sys_.RestorePrivileges(token_, previous_);
        if (token_) sys_.CloseHandle(token_);
    }
    std::uint32_t error() const { return error_; }
    bool held() const { return held_; }

private:
    System& sys_;
    Handle token_ = 0;
    std::vector<std::uint8_t> previous_;
    std::uint32_t error_ = 0;
    bool held_ = false;
};

// Enables a privilege in the case's scope, or skips where the account lacks it.
#define ENABLE_PRIVILEGE(variable, name)                                         \
    EnabledPrivilege variable(sys(), name);                                      \
    ASSERT_EQ(variable.error(), 0u) << "enabling " #name;                        \
    if (!variable.held()) GTEST_SKIP() << "this account does not hold " << #name

class RegistryTest : public ContractTest {
protected:
    // The registry counterpart of At: an empty name gives the scratch key itself.
    std::wstring KeyPath(const std::wstring& relative = {}) const {
        return relative.empty() ? backend().ScratchKey() : backend().ScratchKey() + L"\\" + relative;
    }
    // Creates the key (and its parents) with the given values.
    void MakeKey(const std::wstring& relative, std::initializer_list<std::pair<std::wstring, std::wstring>> values) {
        // Creating an existing key opens it. Values not listed are kept, as the restore case
        // relies on.
        Key key(sys());
        ASSERT_EQ(sys().RegCreateKey(KeyPath(relative), key.out()), 0);
        for (const auto& [name, value] : values) ASSERT_EQ(sys().RegSetString(key.get(), name, value), 0);
    }
    // The value's text, or a text naming the code that stopped the read.
    std::wstring Value(const std::wstring& relative, const std::wstring& name) {
        // A missing key or value gives a text with its code instead of failing, so a comparison
        // shows what went wrong.
        Key key(sys());
        if (const std::int32_t result = sys().RegOpenKey(KeyPath(relative), kKeyRead, key.out()))
            return L"<no key, error " + std::to_wstring(result) + L">";
        std::wstring value;
        if (const std::int32_t result = sys().RegGetString(key.get(), name, value))
            return L"<no value, error " + std::to_wstring(result) + L">";
        return value;
    }
    std::int32_t Save(const std::wstring& relative, const std::wstring& file) {
        Key key(sys());
        // The open uses query access only. An open error is returned before any file is touched,
        // so a missing key leaves no file.
        if (const std::int32_t result = sys().RegOpenKey(KeyPath(relative), kKeyQueryValue, key.out())) return result;
        return sys().RegSaveKey(key.get(), file);
    }
};

const std::wstring kBackup = L"SeBackupPrivilege";
const std::wstring kRestore = L"SeRestorePrivilege";

TEST_F(RegistryTest, CreatedKeysHoldStringValues) {
    Key key(sys());
    ASSERT_EQ(sys().RegCreateKey(KeyPath(L"Parent\\Child"), key.out()), 0);
    EXPECT_EQ(sys().RegSetString(key.get(), L"Name", L"value"), 0);
    // An empty name sets the key's default value. It is read back below, apart from the "Empty"
    // value that holds an empty string.
    EXPECT_EQ(sys().RegSetString(key.get(), L"", L"default"), 0);
    EXPECT_EQ(sys().RegSetString(key.get(), L"Empty", L""), 0);
    std::wstring value;
    // Value names are matched without regard to case, like key paths.
    EXPECT_EQ(sys().RegGetString(key.get(), L"NAME", value), 0);
    EXPECT_EQ(value, L"value");
    // The unsigned error constants are cast because the registry functions return signed codes.
    EXPECT_EQ(sys().RegGetString(key.get(), L"missing", value), static_cast<std::int32_t>(kErrorFileNotFound));
    // The key is closed first, because Value opens it again by path.
    key.Close();

    EXPECT_EQ(Value(L"PARENT\\child", L"Name"), L"value");
    EXPECT_EQ(Value(L"Parent\\Child", L""), L"default");
    EXPECT_EQ(Value(L"Parent\\Child", L"Empty"), L"");
}

TEST_F(RegistryTest, OpeningAMissingKeyFails) {
    Key key(sys());
    EXPECT_EQ(sys().RegOpenKey(KeyPath(L"Missing"), kKeyRead, key.out()), static_cast<std::int32_t>(kErrorFileNotFound));
}

TEST_F(RegistryTest, DeleteTreeRemovesTheKeyWithItsSubkeys) {
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Tree\\A\\B", {{L"Name", L"value"}}));
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Tree\\C", {}));

    EXPECT_EQ(sys().RegDeleteTree(KeyPath(L"Tree")), 0);

    EXPECT_EQ(Value(L"Tree", L"Name"), L"<no key, error 2>");
    // A second delete of the removed tree fails with file-not-found.
    EXPECT_EQ(sys().RegDeleteTree(KeyPath(L"Tree")), static_cast<std::int32_t>(kErrorFileNotFound));
}

TEST_F(RegistryTest, SaveWritesTheKeyToANewFile) {
    ENABLE_PRIVILEGE(backup, kBackup);
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Saved\\Sub", {{L"Name", L"value"}}));

    EXPECT_EQ(Save(L"Saved", At(L"saved.reg")), 0);
    EXPECT_NE(Content(At(L"saved.reg")), "");

    // Saving into a missing folder gives path-not-found. Saving a missing key gives file-not-found
    // and creates no file.
    EXPECT_EQ(Save(L"Saved", At(L"missing\\saved.reg")), static_cast<std::int32_t>(kErrorPathNotFound));
    EXPECT_EQ(Save(L"Missing", At(L"missing.reg")), static_cast<std::int32_t>(kErrorFileNotFound));
    EXPECT_FALSE(Exists(At(L"missing.reg")));
}

TEST_F(RegistryTest, SaveRefusesAnExistingFile) {
    SKIP_WHERE_BACKEND_DIFFERS(SaveKeyOverwritesFile);
    ENABLE_PRIVILEGE(backup, kBackup);
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Saved", {{L"Name", L"value"}}));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"saved.reg", "old"));

    // An existing file is refused with already-exists, and its bytes stay "old".
    EXPECT_EQ(Save(L"Saved", At(L"saved.reg")), static_cast<std::int32_t>(kErrorAlreadyExists));

    EXPECT_EQ(Content(At(L"saved.reg")), "old");
}

TEST_F(RegistryTest, SaveNeedsTheBackupPrivilegeEnabled) {
    SKIP_WHERE_BACKEND_DIFFERS(EveryPrivilegeGranted);
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Saved", {{L"Name", L"value"}}));

    // Without the backup privilege enabled, the save fails with privilege-not-held and writes no
    // file.
    EXPECT_EQ(Save(L"Saved", At(L"saved.reg")), static_cast<std::int32_t>(kErrorPrivilegeNotHeld));

    EXPECT_FALSE(Exists(At(L"saved.reg")));
}

TEST_F(RegistryTest, CreateForRestoreMakesTheKey) {
    ENABLE_PRIVILEGE(restore, kRestore);
    Key key(sys());

    // The key is created through the restore path, then opened again normally to show it exists.
    ASSERT_EQ(sys().RegCreateKeyForRestore(KeyPath(L"Restored"), key.out()), 0);
    EXPECT_NE(key.get(), 0u);
    key.Close();

    EXPECT_EQ(sys().RegOpenKey(KeyPath(L"Restored"), kKeyRead, key.out()), 0);
}

TEST_F(RegistryTest, RestoreReplacesTheWholeKey) {
    SKIP_WHERE_BACKEND_DIFFERS(RestoreKeyIsStub);
    ENABLE_PRIVILEGE(backup, kBackup);
    ENABLE_PRIVILEGE(restore, kRestore);
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Saved", {{L"Name", L"saved"}}));
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Saved\\Sub", {{L"Inner", L"saved"}}));
    ASSERT_EQ(Save(L"Saved", At(L"saved.reg")), 0);
    // After the save the key is changed: Name is overwritten, Added is new, and Sub is deleted
    // below. A restore that merely merged would keep Added and miss Sub.
    ASSERT_NO_FATAL_FAILURE(MakeKey(L"Saved", {{L"Name", L"changed"}, {L"Added", L"added"}}));
    ASSERT_EQ(sys().RegDeleteTree(KeyPath(L"Saved\\Sub")), 0);

    Key key(sys());
    ASSERT_EQ(sys().RegCreateKeyForRestore(KeyPath(L"Saved"), key.out()), 0);
    // Restoring with flags 0 must bring back Name and Sub and remove Added, replacing the whole
    // key.
    EXPECT_EQ(sys().RegRestoreKey(key.get(), At(L"saved.reg"), 0), 0);
    key.Close();

    EXPECT_EQ(Value(L"Saved", L"Name"), L"saved");
    EXPECT_EQ(Value(L"Saved", L"Added"), L"<no value, error 2>");
    EXPECT_EQ(Value(L"Saved\\Sub", L"Inner"), L"saved");
}

}  // namespace
}  // namespace contract
