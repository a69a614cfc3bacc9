/*
 * Tests the file helpers on the fake system, starting from a profile cache with a subfolder and an
 * older backup copy of that cache. Folder copies are done by the program's own code, which the
 * empty shell request log shows, and they merge into what is already there. Renames go through a
 * shell request and never overwrite. Single-file copies replace only what may be replaced and
 * create nothing when they cannot copy.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "services/ShellOperations.h"

namespace {

using namespace services;

class ShellOperationsTest : public ::testing::Test {
protected:
    ShellOperationsTest() {
        sys.PutFile(L"C:\\profile\\cache\\a.txt", "new a");
        sys.PutFile(L"C:\\profile\\cache\\sub\\b.txt", "b");
        sys.PutFile(L"C:\\backup\\cache\\a.txt", "old a");
        sys.PutFile(L"C:\\backup\\cache\\kept.txt", "kept");
    }
    fake::FakeSystem sys;
};

TEST_F(ShellOperationsTest, FolderCopiesAreTheProgramsOwnAndMergeIntoAnExistingCopy) {
    // A zero result marks success. The source folder lands under the target by its own name,
    // "cache": the newer a.txt replaces the old one, kept.txt survives, and the subfolder is
    // added.
    EXPECT_EQ(CopyFolderTree(sys, L"C:\\profile\\cache", L"C:\\backup"), 0);

    EXPECT_EQ(sys.TreeListing(L"C:\\backup"),
              "cache\\\n"
              "cache\\a.txt = new a\n"
              "cache\\kept.txt = kept\n"
              "cache\\sub\\\n"
              "cache\\sub\\b.txt = b\n");
    // No shell file operation was asked for, so the copy did not go through the shell.
    EXPECT_TRUE(sys.ShellRequests().empty());
}

// "C:\new" does not exist yet, and the copy still succeeds with the whole tree inside it.
TEST_F(ShellOperationsTest, PageCopyGoesIntoItsTargetFolderMadeWhenMissing) {
    EXPECT_EQ(PageCopy(sys, L"C:\\profile\\cache", L"C:\\new"), 0);

    EXPECT_EQ(sys.Content(L"C:\\new\\cache\\sub\\b.txt"), "b");
    EXPECT_TRUE(sys.ShellRequests().empty());
}

// A rename is sent as a rename request with these flags. Renaming onto a name that is already
// taken leaves both files as they were.
TEST_F(ShellOperationsTest, RenameShellItemRenamesButNeverOverwrites) {
    RenameShellItem(sys, L"C:\\profile\\cache", L"C:\\profile\\Cache.old");
    EXPECT_FALSE(sys.Exists(L"C:\\profile\\cache"));
    EXPECT_EQ(sys.Content(L"C:\\profile\\Cache.old\\a.txt"), "new a");
    EXPECT_EQ(sys.ShellRequests().back().operation, platform::kFoRename);
    EXPECT_EQ(sys.ShellRequests().back().flags, 0xD4);

    RenameShellItem(sys, L"C:\\backup\\cache\\a.txt", L"C:\\backup\\cache\\kept.txt");
    EXPECT_EQ(sys.Content(L"C:\\backup\\cache\\a.txt"), "old a");
    EXPECT_EQ(sys.Content(L"C:\\backup\\cache\\kept.txt"), "kept");
}

// A writable target is overwritten. A read-only target is kept, a missing target folder is not
// made, and a missing source produces no file at all.
TEST_F(ShellOperationsTest, CopyFileItemReplacesWhatItMayAndLeavesTheRest) {
    sys.PutFile(L"C:\\backup\\locked.txt", "locked");
    sys.SetReadOnly(L"C:\\backup\\locked.txt", true);

    CopyFileItem(sys, L"C:\\profile\\cache\\a.txt", L"C:\\backup\\cache\\kept.txt");
    CopyFileItem(sys, L"C:\\profile\\cache\\a.txt", L"C:\\backup\\locked.txt");
    CopyFileItem(sys, L"C:\\profile\\cache\\a.txt", L"C:\\nowhere\\a.txt");
    CopyFileItem(sys, L"C:\\profile\\missing.txt", L"C:\\backup\\missing.txt");

    EXPECT_EQ(sys.Content(L"C:\\backup\\cache\\kept.txt"), "new a");
    EXPECT_EQ(sys.Content(L"C:\\backup\\locked.txt"), "locked");
    EXPECT_FALSE(sys.Exists(L"C:\\nowhere"));
    EXPECT_FALSE(sys.Exists(L"C:\\backup\\missing.txt"));
}

}  // namespace
