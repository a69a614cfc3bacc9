// A copy onto a volume that runs out of space: the old target stays byte for
// byte, no temporary file is left, and the system's error says why.
#include <set>

#include "suite/ContractTest.h"

namespace contract {
namespace {

using OutOfSpaceTest = ContractTest;

std::set<std::wstring> Names(platform::System& system, const std::wstring& folder) {
    std::vector<platform::FindEntry> entries;
    std::set<std::wstring> names;
    if (system.FindFiles(folder + L"\\*", entries))
        for (const platform::FindEntry& entry : entries)
            if (entry.name != L"." && entry.name != L"..") names.insert(entry.name);
    return names;
}

TEST_F(OutOfSpaceTest, ACopyThatDoesNotFitLeavesTheOldTargetAsItWas) {
    std::string why;
    const std::wstring small = SmallVolumeFolder(why);
    if (small.empty()) GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"big.sqlite", std::string(2 * kSmallVolumeBytes, 'n')));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"small.sqlite", std::string(1000, 's')));
    const std::wstring target = small + L"\\places.sqlite";
    ASSERT_TRUE(sys().WriteFile(target, "the user's bookmarks")) << "error " << sys().LastError();

    EXPECT_FALSE(sys().CopyFile(At(L"big.sqlite"), target, false));
    EXPECT_EQ(sys().LastError(), platform::kErrorDiskFull);
    EXPECT_EQ(Content(target), "the user's bookmarks");
    EXPECT_EQ(Names(sys(), small), std::set<std::wstring>{L"places.sqlite"}) << "no temporary file is left";

    // What fits still replaces it.
    EXPECT_TRUE(sys().CopyFile(At(L"small.sqlite"), target, false)) << "error " << sys().LastError();
    EXPECT_EQ(Content(target), std::string(1000, 's'));
    EXPECT_EQ(Names(sys(), small), std::set<std::wstring>{L"places.sqlite"});
}

}  // namespace
}  // namespace contract
