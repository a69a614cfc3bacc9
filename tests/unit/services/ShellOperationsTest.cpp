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

TEST_F(ShellOperationsTest, CopyFolderTreeMergesIntoAnExistingCopy) {
    CopyFolderTree(sys, L"C:\\profile\\cache", L"C:\\backup");

    EXPECT_EQ(sys.TreeListing(L"C:\\backup"),
              "cache\\\n"
              "cache\\a.txt = new a\n"
              "cache\\kept.txt = kept\n"
              "cache\\sub\\\n"
              "cache\\sub\\b.txt = b\n");
    ASSERT_EQ(sys.ShellRequests().size(), 1u);
    const auto& request = sys.ShellRequests().front();
    EXPECT_EQ(request.owner, 0u);
    EXPECT_EQ(request.operation, platform::kFoCopy);
    EXPECT_EQ(request.from, std::wstring(L"C:\\profile\\cache\0", 17));
    EXPECT_EQ(request.to, std::wstring(L"C:\\backup\0", 10));
    EXPECT_EQ(request.flags, 0x214);
}

TEST_F(ShellOperationsTest, PageCopyIsOwnedByTheMainWindow) {
    PageCopy(sys, 0x1234, L"C:\\profile\\cache", L"C:\\new\\");

    EXPECT_EQ(sys.Content(L"C:\\new\\cache\\sub\\b.txt"), "b");
    ASSERT_EQ(sys.ShellRequests().size(), 1u);
    EXPECT_EQ(sys.ShellRequests().front().owner, 0x1234u);
    EXPECT_EQ(sys.ShellRequests().front().flags, 0x214);
}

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
