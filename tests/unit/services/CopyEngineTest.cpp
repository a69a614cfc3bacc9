// The program's folder copy on the in-memory Windows: what it tells its
// watcher and in which order, what it does past a file it cannot copy, the
// copies it refuses, and how little it asks of the system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/FolderCopy.h"

namespace {

using namespace services;

// Every report as one line, in order.
class RecordedProgress : public CopyProgress {
public:
    // One "total" line comes before any file is copied.
    void SetTotal(std::uint64_t files, std::uint64_t bytes) override {
        lines.push_back("total " + std::to_string(files) + " files " + std::to_string(bytes) + " bytes");
    }
    // The counts so far, so each line includes every earlier file.
    void SetCompleted(std::uint64_t files, std::uint64_t bytes) override {
        lines.push_back("done " + std::to_string(files) + " files " + std::to_string(bytes) + " bytes");
    }
    void CopyFailed(const std::wstring& path, std::uint32_t error) override {
        lines.push_back("failed " + platform::ToUtf8(path) + " error " + std::to_string(error));
    }
    std::vector<std::string> lines;
};

// Counts the calls whose number must not grow with the files of a tree.
class CountingSystem : public fake::FakeSystem {
public:
    // Counts folder searches, to show each folder is searched once.
    bool FindFiles(const std::wstring& pattern, std::vector<platform::FindEntry>& entries) override {
        ++searches;
        return FakeSystem::FindFiles(pattern, entries);
    }
    // Counts attribute reads, to show they stay few however many files the tree holds.
    std::uint32_t GetFileAttributes(const std::wstring& path) override {
        ++attributeReads;
        return FakeSystem::GetFileAttributes(path);
    }
    int searches = 0;
    int attributeReads = 0;
};

class CopyEngineTest : public ::testing::Test {
protected:
    // Four files in three folders, 4 + 2 + 1 + 6 = 13 bytes. The "done" lines below follow that
    // order: a.txt gives 4, then held.db 6, x.txt 7 and last.txt 13. So a folder's files come
    // before its sub-folders.
    CopyEngineTest() {
        sys.PutFile(L"C:\\profile\\a.txt", "aaaa");
        sys.PutFile(L"C:\\profile\\m\\held.db", "hh");
        sys.PutFile(L"C:\\profile\\m\\x.txt", "x");
        sys.PutFile(L"C:\\profile\\z\\last.txt", "zzzzzz");
        sys.MakeFolder(L"D:\\backup");
    }
    CountingSystem sys;
    RecordedProgress progress;
};

TEST_F(CopyEngineTest, CountsFirstThenReportsAfterEveryFile) {
    // The source folder itself lands inside the target, as D:\backup\profile.
    EXPECT_EQ(CopyFolder(sys, L"C:\\profile", L"D:\\backup", &progress), 0);

    EXPECT_EQ(progress.lines, (std::vector<std::string>{
                                  "total 4 files 13 bytes",
                                  "done 1 files 4 bytes",
                                  "done 2 files 6 bytes",
                                  "done 3 files 7 bytes",
                                  "done 4 files 13 bytes",
                              }));
    EXPECT_EQ(sys.Content(L"D:\\backup\\profile\\z\\last.txt"), "zzzzzz");
}

// The locked file is reported with error 32 and the copy goes on, returning that error. The next
// line already counts held.db's 2 bytes (6, not 4), so the completed counts still reach the total.
TEST_F(CopyEngineTest, AFileHeldOpenIsReportedAndTheRestIsCopied) {
    sys.Lock(L"C:\\profile\\m\\held.db");

    EXPECT_EQ(CopyFolder(sys, L"C:\\profile", L"D:\\backup", &progress), int(platform::kErrorSharingViolation));

    EXPECT_EQ(progress.lines, (std::vector<std::string>{
                                  "total 4 files 13 bytes",
                                  "done 1 files 4 bytes",
                                  "failed C:\\profile\\m\\held.db error 32",
                                  "done 2 files 6 bytes",
                                  "done 3 files 7 bytes",
                                  "done 4 files 13 bytes",
                              }));
    EXPECT_EQ(sys.TreeListing(L"D:\\backup"),
              "profile\\\n"
              "profile\\a.txt = aaaa\n"
              "profile\\m\\\n"
              "profile\\m\\x.txt = x\n"
              "profile\\z\\\n"
              "profile\\z\\last.txt = zzzzzz\n");
}

// A locked file at the target is reported under its source path, right after the total line.
TEST_F(CopyEngineTest, ATargetFileThatCannotBeWrittenIsReported) {
    sys.PutFile(L"D:\\backup\\profile\\a.txt", "old");
    sys.Lock(L"D:\\backup\\profile\\a.txt");

    EXPECT_NE(CopyFolder(sys, L"C:\\profile", L"D:\\backup", &progress), 0);

    EXPECT_EQ(progress.lines.at(1), "failed C:\\profile\\a.txt error 32");
    EXPECT_EQ(sys.Content(L"D:\\backup\\profile\\z\\last.txt"), "zzzzzz");
}

// Each refusal returns its own code and changes nothing on either drive. The mixed case, forward
// slashes and trailing separators of the fourth row must still be seen as copying into the source.
// The fifth row meets the file that was put at D:\backup\profile.
TEST_F(CopyEngineTest, RefusesWhatTheShellRefusesAndChangesNothing) {
    sys.PutFile(L"D:\\backup\\profile", "a file in the way");
    const struct {
        const char* what;
        const wchar_t* source;
        const wchar_t* target;
        int result;
    } cases[] = {
        {"a missing source", L"C:\\missing", L"D:\\backup", kCopySourceMissing},
        {"a copy onto itself", L"C:\\profile", L"C:\\", kCopySameFile},
        {"a copy into itself", L"C:\\profile", L"C:\\profile\\m", kCopyDestinationInsideSource},
        {"a copy into itself, written otherwise", L"C:\\PROFILE\\", L"c:/profile/new\\", kCopyDestinationInsideSource},
        {"a folder onto a file", L"C:\\profile", L"D:\\backup", kCopyFolderOntoFile},
    };
    const std::string before = sys.TreeListing(L"C:\\") + sys.TreeListing(L"D:\\");
    for (const auto& run : cases) {
        SCOPED_TRACE(run.what);
        progress.lines.clear();
        EXPECT_EQ(CopyFolder(sys, run.source, run.target, &progress), run.result);
        EXPECT_EQ(sys.TreeListing(L"C:\\") + sys.TreeListing(L"D:\\"), before);
        // A refusal is a failure the watcher hears of, never a silent success.
        EXPECT_EQ(progress.lines, std::vector<std::string>{"failed " + platform::ToUtf8(run.source) + " error " +
                                                           std::to_string(run.result)});
        EXPECT_FALSE(services::CopyRefusalText(static_cast<std::uint32_t>(run.result)).empty());
    }
}

// The files many0 to many49 add 0 + 1 + ... + 49 = 1225 bytes, giving 54 files and 1238 bytes.
// Three searches, one per folder, and few attribute reads show that sizes and kinds come from each
// folder's search.
TEST_F(CopyEngineTest, SearchesEachFolderOnceAndReadsNoAttributesPerFile) {
    for (int i = 0; i < 50; ++i) sys.PutFile(L"C:\\profile\\m\\many" + std::to_wstring(i), std::string(i, 'x'));

    EXPECT_EQ(CopyFolder(sys, L"C:\\profile", L"D:\\backup", &progress), 0);

    EXPECT_EQ(sys.searches, 3);   // profile, m, z
    EXPECT_LT(sys.attributeReads, 10);
    EXPECT_EQ(progress.lines.front(), "total 54 files " + std::to_string(13 + 49 * 50 / 2) + " bytes");
}

// The file standing where folder m goes is reported with error 183 under its target path, third
// after the total line and a.txt's line. The z folder is still copied.
TEST_F(CopyEngineTest, MakesNoFolderWhereAFileIsInTheWayAndSaysSo) {
    sys.PutFile(L"D:\\backup\\profile\\m", "a file where a folder goes");

    EXPECT_NE(CopyFolder(sys, L"C:\\profile", L"D:\\backup", &progress), 0);

    EXPECT_EQ(progress.lines.at(2), "failed D:\\backup\\profile\\m error 183");
    EXPECT_EQ(sys.Content(L"D:\\backup\\profile\\z\\last.txt"), "zzzzzz");
}

}  // namespace
