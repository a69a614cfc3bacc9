// How the file functions read a path: the logic builds paths by plain
// concatenation and relies on these rules.
#include "suite/ContractTest.h"

namespace contract {
namespace {

using namespace platform;
using PathTest = ContractTest;

// Lookups ignore case, but FindFiles with a plain name (no wildcard) returns the name in the case
// it was created with.
TEST_F(PathTest, LetterCaseIsIgnoredAndTheNameKeepsItsCase) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"Mixed Case.txt", "x"));

    EXPECT_EQ(Content(At(L"MIXED CASE.TXT")), "x");
    EXPECT_TRUE(Exists(At(L"mixed case.txt")));
    std::vector<FindEntry> entries;
    ASSERT_TRUE(sys().FindFiles(At(L"MIXED case.TXT"), entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, L"Mixed Case.txt");
}

TEST_F(PathTest, SlashesAndDoubledSeparatorsNameTheSameFile) {
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"sub"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"sub\\file.txt", "x"));
    const std::wstring root = At();
    // Forward slashes, mixed separators and doubled separators after the root must all reach the
    // same file.
    for (const std::wstring& spelling : {root + L"/sub/file.txt", root + L"/sub\\file.txt", root + L"\\\\sub\\file.txt",
                                         root + L"\\sub\\\\file.txt", root + L"\\sub//file.txt"}) {
        EXPECT_EQ(Content(spelling), "x") << spelling;
        EXPECT_TRUE(Exists(spelling)) << spelling;
    }

    // Writing through a doubled separator must create the file at the single-separator path.
    ASSERT_TRUE(sys().WriteFile(root + L"\\sub\\\\written.txt", "y"));
    EXPECT_EQ(Content(At(L"sub\\written.txt")), "y");
}

TEST_F(PathTest, AFolderIsFoundWithATrailingSeparator) {
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"sub"));

    // A trailing backslash or slash on a folder's path still finds the folder.
    EXPECT_TRUE(IsFolder(At(L"sub\\")));
    EXPECT_TRUE(IsFolder(At(L"sub/")));
}

TEST_F(PathTest, RelativePathsResolveAgainstTheCurrentDirectory) {
    // This test needs the current directory to be the scratch folder, so that relative names land
    // inside it.
    ASSERT_EQ(sys().GetCurrentDirectory(), At());
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"sub"));

    ASSERT_TRUE(sys().WriteFile(L"relative.txt", "a"));
    ASSERT_TRUE(sys().WriteFile(L"sub\\nested.txt", "b"));

    EXPECT_EQ(Content(At(L"relative.txt")), "a");
    EXPECT_EQ(Content(At(L"sub\\nested.txt")), "b");
    // A relative path ignores case in the same way an absolute one does.
    EXPECT_EQ(Content(L"SUB\\nested.txt"), "b");
}

TEST_F(PathTest, ALeadingSeparatorStartsAtTheRootOfTheCurrentDrive) {
    const std::wstring root = At();
    ASSERT_GT(root.size(), 2u);
    ASSERT_EQ(root[1], L':') << "the scratch folder is on a drive";
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.txt", "x"));

    // substr(2) drops the drive letter and colon. For a scratch folder "C:\s", the path becomes
    // "\s\file.txt", which resolves against the current drive.
    EXPECT_EQ(Content(root.substr(2) + L"\\file.txt"), "x");
}

}  // namespace
}  // namespace contract
