// The shell's file operation as the logic asks for it: a folder copy with
// flags 0x214 (no window, no question) and a rename with flags 0xD4.
#include "suite/ContractTest.h"

namespace contract {
namespace {

using namespace platform;

// Fixture for the shell file operation. Rename sends kFoRename with kShellRenameFlags through
// Shell, and the copy cases call ShellCopy directly.
class ShellTest : public ContractTest {
protected:
    int Rename(const std::wstring& from, const std::wstring& to) { return Shell(kFoRename, kShellRenameFlags, from, to); }

    // Builds source\a.txt holding "new" and source\sub\b.txt holding "b", which the copy cases
    // look for at the destination. An assertion failing inside a helper only returns from the
    // helper, so each caller wraps MakeSource in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void MakeSource() {
        ASSERT_NO_FATAL_FAILURE(MakeFolder(L"source"));
        ASSERT_NO_FATAL_FAILURE(MakeFolder(L"source\\sub"));
        ASSERT_NO_FATAL_FAILURE(MakeFile(L"source\\a.txt", "new"));
        ASSERT_NO_FATAL_FAILURE(MakeFile(L"source\\sub\\b.txt", "b"));
    }
};

// target\source already holds a.txt ("old") and kept.txt. After the copy, a.txt must read "new",
// kept.txt must survive, sub must be added, and the source must still be there, since a copy
// leaves it in place.
TEST_F(ShellTest, CopyIntoAnExistingFolderMergesUnderTheSourceName) {
    ASSERT_NO_FATAL_FAILURE(MakeSource());
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"target"));
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"target\\source"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"target\\source\\a.txt", "old"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"target\\source\\kept.txt", "kept"));

    ASSERT_EQ(ShellCopy(At(L"source"), At(L"target")), 0);

    EXPECT_EQ(Content(At(L"target\\source\\a.txt")), "new");
    EXPECT_EQ(Content(At(L"target\\source\\kept.txt")), "kept");
    EXPECT_EQ(Content(At(L"target\\source\\sub\\b.txt")), "b");
    EXPECT_EQ(Content(At(L"source\\a.txt")), "new");
}

// No target exists, so the copy creates target from source's own entries, and no target\source
// appears.
TEST_F(ShellTest, CopyIntoAMissingFolderMakesTheContentsTheFolder) {
    ASSERT_NO_FATAL_FAILURE(MakeSource());

    ASSERT_EQ(ShellCopy(At(L"source"), At(L"target")), 0);

    EXPECT_EQ(Content(At(L"target\\a.txt")), "new");
    EXPECT_EQ(Content(At(L"target\\sub\\b.txt")), "b");
    EXPECT_FALSE(Exists(At(L"target\\source")));
}

// The trailing backslash turns the same missing target into a folder that receives source under
// its own name, as target\source.
TEST_F(ShellTest, CopyIntoAMissingFolderWithTrailingSeparatorCreatesItFirst) {
    ASSERT_NO_FATAL_FAILURE(MakeSource());

    ASSERT_EQ(ShellCopy(At(L"source"), At(L"target\\")), 0);

    EXPECT_EQ(Content(At(L"target\\source\\a.txt")), "new");
    EXPECT_EQ(Content(At(L"target\\source\\sub\\b.txt")), "b");
}

TEST_F(ShellTest, CopyOfAFileIntoAFolder) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.txt", "x"));
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"target"));

    ASSERT_EQ(ShellCopy(At(L"file.txt"), At(L"target")), 0);

    EXPECT_EQ(Content(At(L"target\\file.txt")), "x");
}

// The copy must return this exact value and must not leave a target folder behind.
TEST_F(ShellTest, CopyOfAMissingSourceFailsAtOnce) {
    constexpr int kShellErrorSourceMissing = 0x402;

    EXPECT_EQ(ShellCopy(At(L"missing"), At(L"target")), kShellErrorSourceMissing);

    EXPECT_FALSE(Exists(At(L"target")));
}

TEST_F(ShellTest, RenameGivesANewNameWithinAFolder) {
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"old"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"old\\file.txt", "x"));

    ASSERT_EQ(Rename(At(L"old"), At(L"new")), 0);

    EXPECT_FALSE(Exists(At(L"old")));
    EXPECT_EQ(Content(At(L"new\\file.txt")), "x");
}

TEST_F(ShellTest, RenameOntoAnExistingNameFailsAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"old.txt", "a"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"new.txt", "b"));

    // Wine answers ERROR_ALREADY_EXISTS; Windows versions differ in the code.
    EXPECT_NE(Rename(At(L"old.txt"), At(L"new.txt")), 0);

    // Both files keep their bytes, so the refused rename overwrote nothing.
    EXPECT_EQ(Content(At(L"old.txt")), "a");
    EXPECT_EQ(Content(At(L"new.txt")), "b");
}

}  // namespace
}  // namespace contract
