// What the web update and the backup check need of files and the network: a
// download written in blocks, a file held from its check until it is started
// or read in blocks, the temporary folder, and failures that stay failures.
#include "suite/ContractTest.h"

namespace contract {
namespace {

using platform::Handle;
using platform::kErrorSharingViolation;

// Adds nothing to ContractTest. The cases use its sys(), At, MakeFile and Content.
class UpdateFileTest : public ContractTest {};

TEST_F(UpdateFileTest, ADownloadIsWrittenInBlocksAndNobodyReadsItHalfDone) {
    // The leftover file must be replaced: the final bytes are only the 7 new ones, with nothing of
    // "an older attempt".
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"Update.exe.download", "an older attempt"));
    Handle file = 0;
    ASSERT_TRUE(sys().CreateFileForWrite(At(L"Update.exe.download"), file)) << "error " << sys().LastError();
    // The explicit length of 3 writes the NUL byte. A plain literal would end at it.
    EXPECT_TRUE(sys().WriteToFile(file, std::string_view("MZ\0", 3)));
    EXPECT_TRUE(sys().WriteToFile(file, "rest"));
    // While the write handle is open, Content reports error 32 (kErrorSharingViolation) instead of
    // bytes, so a partial download cannot be read.
    EXPECT_EQ(Content(At(L"Update.exe.download")), "<unreadable, error 32>");
    ASSERT_TRUE(sys().CloseHandle(file));
    EXPECT_EQ(Content(At(L"Update.exe.download")), std::string("MZ\0rest", 7));

    // A missing parent folder makes the open fail; it is not created.
    EXPECT_FALSE(sys().CreateFileForWrite(At(L"missing\\Update.exe.download"), file));
}

TEST_F(UpdateFileTest, AHeldFileCanBeNeitherChangedNorReplacedNorDeleted) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"Update.exe", "checked"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"other.exe", "other"));
    Handle file = 0;
    // While this handle is open, every route to change the file is refused: writing, deleting,
    // moving over it, and opening it for write.
    ASSERT_TRUE(sys().OpenFileHeld(At(L"Update.exe"), file)) << "error " << sys().LastError();
    EXPECT_FALSE(sys().WriteFile(At(L"Update.exe"), "changed"));
    EXPECT_EQ(sys().LastError(), kErrorSharingViolation);
    EXPECT_FALSE(sys().DeleteFile(At(L"Update.exe")));
    EXPECT_FALSE(sys().MoveFileEx(At(L"other.exe"), At(L"Update.exe"), platform::kMoveFileReplaceExisting));
    Handle writer = 0;
    EXPECT_FALSE(sys().CreateFileForWrite(At(L"Update.exe"), writer));
    EXPECT_EQ(sys().LastError(), kErrorSharingViolation);

    // Once the handle is closed, the bytes are unchanged and deleting succeeds again.
    ASSERT_TRUE(sys().CloseHandle(file));
    EXPECT_EQ(Content(At(L"Update.exe")), "checked");
    EXPECT_TRUE(sys().DeleteFile(At(L"Update.exe")));
}

// A backup is checked by reading each file in blocks while nobody changes it.
TEST_F(UpdateFileTest, AHeldFileIsReadInBlocksToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"places.sqlite", std::string("SQLite\0format", 13)));
    Handle file = 0;
    ASSERT_TRUE(sys().OpenFileHeld(At(L"places.sqlite"), file)) << "error " << sys().LastError();
    std::string block;
    std::string whole;
    std::vector<std::size_t> sizes;
    // Reads 5-byte blocks until an empty one marks the end. The cap of 10 reads stops a backend
    // that never returns an empty block. The 13 bytes arrive as 5, 5, 3, then 0.
    do {
        ASSERT_TRUE(sys().ReadFromFile(file, block, 5)) << "error " << sys().LastError();
        sizes.push_back(block.size());
        whole += block;
    } while (!block.empty() && sizes.size() < 10);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 5, 3, 0}));
    EXPECT_EQ(whole, std::string("SQLite\0format", 13));
    // A write from another handle is still refused while the read handle is open.
    EXPECT_FALSE(sys().WriteFile(At(L"places.sqlite"), "changed"));
    ASSERT_TRUE(sys().CloseHandle(file));

    // A missing file fails with kErrorFileNotFound rather than being created.
    EXPECT_FALSE(sys().OpenFileHeld(At(L"missing.sqlite"), file));
    EXPECT_EQ(sys().LastError(), platform::kErrorFileNotFound);
}

TEST_F(UpdateFileTest, TheTemporaryFolderIsAFolderWithItsBackslash) {
    const std::wstring temp = sys().GetTempFolder();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), L'\\');
    EXPECT_TRUE(IsFolder(temp));
}

TEST_F(UpdateFileTest, NothingIsFetchedFromAServerThatIsNotThere) {
    platform::HttpHead head;
    bool gotBlock = false;
    // The request must fail, the block callback must never run, and a nonzero last error must be
    // left.
    EXPECT_FALSE(sys().HttpGet(L"http://127.0.0.1:9/update.html", head, [&](std::string_view) {
        gotBlock = true;
        return true;
    }));
    EXPECT_FALSE(gotBlock);
    EXPECT_NE(sys().LastError(), 0u);
}

TEST_F(UpdateFileTest, AnUnsignedFileFailsTheCheckAndAMissingOneDoesNotStart) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"Update.exe", "MZ not a signed program"));
    Handle file = 0;
    ASSERT_TRUE(sys().OpenFileHeld(At(L"Update.exe"), file));
    // The file stays held for the check. Its bytes carry no signature, so the check fails and sets
    // a last error.
    EXPECT_FALSE(sys().CheckSignature(file, At(L"Update.exe"), L"CN=Tallowbox Developers"));
    EXPECT_NE(sys().LastError(), 0u);
    ASSERT_TRUE(sys().CloseHandle(file));
    EXPECT_FALSE(sys().StartProgram(At(L"missing.exe"), L""));
}

}  // namespace
}  // namespace contract
