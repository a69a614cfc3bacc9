// The single-file functions: attributes, directory search, copy, move,
// delete, whole-file reads and writes, and files another program holds.
#include <map>

#include "suite/ContractTest.h"

namespace contract {
namespace {

using namespace platform;
using FileTest = ContractTest;

// Builds a name-to-attributes map, so checks don't depend on the order FindFiles returns entries.
// If a name appears twice, the later entry wins.
std::map<std::wstring, std::uint32_t> Listing(const std::vector<FindEntry>& entries) {
    std::map<std::wstring, std::uint32_t> listing;
    for (const FindEntry& entry : entries) listing[entry.name] = entry.attributes;
    return listing;
}

// The tests mask the attributes with only the directory and read-only bits, so any other bits a
// backend sets do not affect the result.
TEST_F(FileTest, AttributesTellFilesFromFoldersAndCarryReadOnly) {
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"dir"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.txt", "x"));

    EXPECT_TRUE(IsFolder(At(L"dir")));
    const std::uint32_t file = sys().GetFileAttributes(At(L"file.txt"));
    ASSERT_NE(file, kInvalidFileAttributes);
    EXPECT_EQ(file & (kAttributeDirectory | kAttributeReadOnly), 0u);

    ASSERT_TRUE(sys().SetFileAttributes(At(L"file.txt"), kAttributeReadOnly));
    EXPECT_EQ(sys().GetFileAttributes(At(L"file.txt")) & (kAttributeDirectory | kAttributeReadOnly), kAttributeReadOnly);
    // Setting kAttributeNormal must clear the read-only bit set above, not leave it in place.
    ASSERT_TRUE(sys().SetFileAttributes(At(L"file.txt"), kAttributeNormal));
    EXPECT_EQ(sys().GetFileAttributes(At(L"file.txt")) & kAttributeReadOnly, 0u);
}

// A missing last component must give file-not-found. A missing folder earlier in the path must
// give path-not-found. Each of the three functions must report the same code for the same path.
TEST_F(FileTest, AMissingEntryOrFolderHasItsOwnCode) {
    const struct {
        std::wstring path;
        std::uint32_t error;
    } cases[] = {
        {At(L"missing.txt"), kErrorFileNotFound},
        {At(L"missing\\file.txt"), kErrorPathNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys().GetFileAttributes(c.path), kInvalidFileAttributes) << c.path;
        // LastError is read right after each call, because the next failing call replaces it.
        EXPECT_EQ(sys().LastError(), c.error) << c.path;
        EXPECT_FALSE(sys().SetFileAttributes(c.path, kAttributeNormal)) << c.path;
        EXPECT_EQ(sys().LastError(), c.error) << c.path;
        std::string bytes;
        EXPECT_FALSE(sys().ReadFile(c.path, bytes)) << c.path;
        EXPECT_EQ(sys().LastError(), c.error) << c.path;
    }
}

TEST_F(FileTest, FindFilesListsWhatAPatternMatches) {
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"dir"));
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"dir\\sub"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"dir\\a.txt", "a"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"dir\\b.dat", "b"));
    std::vector<FindEntry> entries;

    ASSERT_TRUE(sys().FindFiles(At(L"dir\\*"), entries));
    auto listing = Listing(entries);
    // The count of five includes the "." and ".." entries that a "*" pattern returns for a folder.
    EXPECT_EQ(listing.size(), 5u) << "., .., a.txt, b.dat and sub";
    EXPECT_TRUE(listing.count(L".") && listing.count(L".."));
    EXPECT_EQ(listing[L"a.txt"] & kAttributeDirectory, 0u);
    EXPECT_EQ(listing[L"b.dat"] & kAttributeDirectory, 0u);
    EXPECT_EQ(listing[L"sub"] & kAttributeDirectory, kAttributeDirectory);

    // The earlier call left five entries in the vector. The size of one here shows that FindFiles
    // replaces the vector's contents instead of appending to it.
    ASSERT_TRUE(sys().FindFiles(At(L"dir\\*.txt"), entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, L"a.txt");

    // A pattern with no matches fails with file-not-found and leaves the vector empty. A pattern
    // in a missing folder fails with path-not-found instead.
    EXPECT_FALSE(sys().FindFiles(At(L"dir\\*.none"), entries));
    EXPECT_EQ(sys().LastError(), kErrorFileNotFound);
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(sys().FindFiles(At(L"missing\\*"), entries));
    EXPECT_EQ(sys().LastError(), kErrorPathNotFound);
}

TEST_F(FileTest, WriteFileReplacesAndKeepsEveryByte) {
    // The length is passed explicitly because the literal holds a NUL. Building it from a C string
    // would stop after "a". The CR LF and 0xFF bytes check that no text translation happens.
    const std::string binary("a\0b\r\n\xff", 6);
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.bin", "a longer first content"));
    // The second write is shorter than the first, so an exact match below also proves the file was
    // truncated rather than partly overwritten.
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.bin", binary));

    EXPECT_EQ(Content(At(L"file.bin")), binary);
    // An empty file must read back as empty text, not as the "<unreadable ...>" error text.
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"empty.bin", ""));
    EXPECT_EQ(Content(At(L"empty.bin")), "");
    EXPECT_FALSE(sys().WriteFile(At(L"missing\\file.bin"), "x"));
    EXPECT_EQ(sys().LastError(), kErrorPathNotFound);
}

TEST_F(FileTest, CopyFileCopiesAndOverwrites) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"source.txt", "new"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"target.txt", "old"));

    // A false third argument allows overwriting, so copying onto the existing target.txt succeeds.
    // The source keeps its bytes.
    ASSERT_TRUE(sys().CopyFile(At(L"source.txt"), At(L"copy.txt"), false));
    EXPECT_EQ(Content(At(L"copy.txt")), "new");
    ASSERT_TRUE(sys().CopyFile(At(L"source.txt"), At(L"target.txt"), false));
    EXPECT_EQ(Content(At(L"target.txt")), "new");
    EXPECT_EQ(Content(At(L"source.txt")), "new");

    // The target is rewritten to "old" so the fail-if-exists call has content to preserve.
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"target.txt", "old"));
    EXPECT_FALSE(sys().CopyFile(At(L"source.txt"), At(L"target.txt"), true));
    EXPECT_EQ(sys().LastError(), kErrorFileExists);
    EXPECT_EQ(Content(At(L"target.txt")), "old");
}

TEST_F(FileTest, CopyFileFailsWithoutCreatingAnything) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"source.txt", "new"));
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"dir"));
    const struct {
        const char* what;
        std::wstring from, to;
        std::uint32_t error;
    } cases[] = {
        {"missing source", At(L"missing.txt"), At(L"copy.txt"), kErrorFileNotFound},
        {"missing target folder", At(L"source.txt"), At(L"missing\\copy.txt"), kErrorPathNotFound},
        {"folder as target", At(L"source.txt"), At(L"dir"), kErrorAccessDenied},
    };
    // Every case passes false, so no failure can come from the existing-target rule. Each one must
    // come from the path itself.
    for (const auto& c : cases) {
        EXPECT_FALSE(sys().CopyFile(c.from, c.to, false)) << c.what;
        EXPECT_EQ(sys().LastError(), c.error) << c.what;
    }
    // None of the failed copies may leave a file or folder behind. The folder that was given as a
    // target must still be a folder.
    EXPECT_FALSE(Exists(At(L"copy.txt")));
    EXPECT_FALSE(Exists(At(L"missing")));
    EXPECT_TRUE(IsFolder(At(L"dir")));
}

TEST_F(FileTest, CopyFileLeavesAReadOnlyTarget) {
    SKIP_WHERE_BACKEND_DIFFERS(ReadOnlyTargetOverwritten);
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"source.txt", "new"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"target.txt", "old"));
    ASSERT_TRUE(sys().SetFileAttributes(At(L"target.txt"), kAttributeReadOnly));

    // A read-only target is refused with access-denied even though overwriting is allowed, and its
    // bytes stay "old".
    EXPECT_FALSE(sys().CopyFile(At(L"source.txt"), At(L"target.txt"), false));
    EXPECT_EQ(sys().LastError(), kErrorAccessDenied);
    EXPECT_EQ(Content(At(L"target.txt")), "old");
}

TEST_F(FileTest, MoveFileRenamesFilesAndFolders) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.txt", "x"));
    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"dir"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"dir\\inner.txt", "y"));

    ASSERT_TRUE(sys().MoveFile(At(L"file.txt"), At(L"renamed.txt")));
    // A folder is renamed together with its contents, as the read of moved\inner.txt below shows.
    ASSERT_TRUE(sys().MoveFile(At(L"dir"), At(L"moved")));

    EXPECT_FALSE(Exists(At(L"file.txt")));
    EXPECT_EQ(Content(At(L"renamed.txt")), "x");
    EXPECT_FALSE(Exists(At(L"dir")));
    EXPECT_EQ(Content(At(L"moved\\inner.txt")), "y");
}

TEST_F(FileTest, MoveFileRefusesAnExistingTargetAndMoveFileExReplacesIt) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"source.txt", "new"));
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"target.txt", "old"));

    // MoveFile reports an existing target as already-exists, not file-exists as CopyFile does, and
    // leaves both files unchanged.
    EXPECT_FALSE(sys().MoveFile(At(L"source.txt"), At(L"target.txt")));
    EXPECT_EQ(sys().LastError(), kErrorAlreadyExists);
    EXPECT_EQ(Content(At(L"source.txt")), "new");
    EXPECT_EQ(Content(At(L"target.txt")), "old");

    // kMoveFileReplaceExisting lets the same move go through. The source disappears and the target
    // takes its bytes.
    ASSERT_TRUE(sys().MoveFileEx(At(L"source.txt"), At(L"target.txt"), kMoveFileReplaceExisting));
    EXPECT_FALSE(Exists(At(L"source.txt")));
    EXPECT_EQ(Content(At(L"target.txt")), "new");

    EXPECT_FALSE(sys().MoveFile(At(L"missing.txt"), At(L"other.txt")));
    EXPECT_EQ(sys().LastError(), kErrorFileNotFound);
}

TEST_F(FileTest, DeleteFileAndFolders) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"file.txt", "x"));
    ASSERT_TRUE(sys().DeleteFile(At(L"file.txt")));
    EXPECT_FALSE(Exists(At(L"file.txt")));
    EXPECT_FALSE(sys().DeleteFile(At(L"file.txt")));
    EXPECT_EQ(sys().LastError(), kErrorFileNotFound);

    ASSERT_NO_FATAL_FAILURE(MakeFolder(L"dir"));
    // Creating a folder that exists, or one whose parent is missing, fails with the same codes the
    // file functions use.
    EXPECT_FALSE(sys().CreateDirectory(At(L"dir")));
    EXPECT_EQ(sys().LastError(), kErrorAlreadyExists);
    EXPECT_FALSE(sys().CreateDirectory(At(L"missing\\dir")));
    EXPECT_EQ(sys().LastError(), kErrorPathNotFound);
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"dir\\inner.txt", "y"));
    // DeleteFile refuses a folder with access-denied. RemoveDirectory refuses a non-empty one with
    // dir-not-empty. The folder goes only once its last file is deleted.
    EXPECT_FALSE(sys().DeleteFile(At(L"dir")));
    EXPECT_EQ(sys().LastError(), kErrorAccessDenied);
    EXPECT_FALSE(sys().RemoveDirectory(At(L"dir")));
    EXPECT_EQ(sys().LastError(), kErrorDirNotEmpty);
    ASSERT_TRUE(sys().DeleteFile(At(L"dir\\inner.txt")));
    EXPECT_TRUE(sys().RemoveDirectory(At(L"dir")));
    EXPECT_FALSE(Exists(At(L"dir")));
}

// A file opened exclusively can still be listed and have its attributes read. Anything that opens
// its content gets a sharing violation until the handle is closed.
TEST_F(FileTest, AFileHeldWithoutSharingCanBeSeenButNotRead) {
    ASSERT_NO_FATAL_FAILURE(MakeFile(L"held.txt", "x"));
    Handle file = 0;
    ASSERT_TRUE(sys().OpenFileExclusive(At(L"held.txt"), file));
    EXPECT_NE(file, 0u);

    EXPECT_NE(sys().GetFileAttributes(At(L"held.txt")), kInvalidFileAttributes);
    std::vector<FindEntry> entries;
    EXPECT_TRUE(sys().FindFiles(At(L"held.txt"), entries));
    EXPECT_FALSE(sys().CopyFile(At(L"held.txt"), At(L"copy.txt"), false));
    EXPECT_EQ(sys().LastError(), kErrorSharingViolation);
    // A copy that failed on the sharing violation must not leave a partial target.
    EXPECT_FALSE(Exists(At(L"copy.txt")));
    std::string bytes;
    EXPECT_FALSE(sys().ReadFile(At(L"held.txt"), bytes));
    EXPECT_EQ(sys().LastError(), kErrorSharingViolation);
    Handle second = 0;
    EXPECT_FALSE(sys().OpenFileExclusive(At(L"held.txt"), second));
    EXPECT_EQ(sys().LastError(), kErrorSharingViolation);

    // Closing the handle ends the hold, and the same copy now succeeds. This shows the earlier
    // failures came only from the open handle.
    ASSERT_TRUE(sys().CloseHandle(file));
    EXPECT_TRUE(sys().CopyFile(At(L"held.txt"), At(L"copy.txt"), false));
    EXPECT_EQ(Content(At(L"copy.txt")), "x");
}

}  // namespace
}  // namespace contract
