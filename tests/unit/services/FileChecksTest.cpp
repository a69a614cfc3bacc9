/*
 * Checks FileExists, FolderExists and SearchFileInDirs against a FakeSystem holding a small tree
 * built by the fixture: a plain file, a folder, a locked file, and a file and a folder whose
 * attributes are locked. The existence cases show that letter case, slash style, doubled
 * separators and a trailing separator don't change the answer, and that wildcards and an empty
 * path match nothing. The search cases show that a semicolon list is walked in order and that only
 * a real file counts as a hit.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/FileChecks.h"

namespace {

using namespace services;

class FileChecksTest : public ::testing::Test {
protected:
    FileChecksTest() {
        sys.PutFile(L"C:\\data\\file.txt", "x");
        sys.MakeFolder(L"C:\\data\\folder");
        sys.PutFile(L"C:\\data\\held.txt", "x");
        sys.Lock(L"C:\\data\\held.txt");
        sys.PutFile(L"C:\\data\\pagefile.sys", "x");
        // The sealed folder is locked the same way as the file before it, yet it counts as neither
        // a file nor a folder.
        sys.LockAttributes(L"C:\\data\\pagefile.sys");
        sys.MakeFolder(L"C:\\data\\sealed");
        sys.LockAttributes(L"C:\\data\\sealed");
    }
    fake::FakeSystem sys;
};

TEST_F(FileChecksTest, FileAndFolderTests) {
    const struct {
        std::wstring path;
        bool file, folder;
    } cases[] = {
        {L"C:\\data\\file.txt", true, false},
        {L"c:/DATA//FILE.TXT", true, false},
        {L"C:\\data\\folder", false, true},
        {L"C:\\data\\folder\\", false, true},
        {L"C:\\data\\missing.txt", false, false},
        {L"C:\\missing\\file.txt", false, false},
        {L"C:\\data\\held.txt", true, false},       // held open: its attributes still read
        {L"C:\\data\\pagefile.sys", true, false},   // only a directory search sees it
        {L"C:\\data\\sealed", false, false},
        {L"C:\\data\\*.txt", false, false},         // a pattern names no file
        {L"", false, false},
    };
    for (const auto& c : cases) {
        // The path is printed in UTF-8 so that a failing case names itself in the test output.
        EXPECT_EQ(FileExists(sys, c.path), c.file) << platform::ToUtf8(c.path);
        EXPECT_EQ(FolderExists(sys, c.path), c.folder) << platform::ToUtf8(c.path);
    }
}

TEST_F(FileChecksTest, SearchFileInDirsTakesTheFirstListedFolderHoldingTheFile) {
    sys.PutFile(L"C:\\second\\file.txt", "x");
    sys.MakeFolder(L"C:\\first\\file.txt");
    // The current directory holds file.txt, so the cases with no hit show that the search never
    // falls back to it.
    sys.SetCurrentDirectory(L"C:\\data");
    const struct {
        std::wstring list, expected;
    } cases[] = {
        {L"C:\\none;C:\\data;C:\\second", L"C:\\data\\file.txt"},
        {L"C:\\second;C:\\data", L"C:\\second\\file.txt"},
        {L";;C:\\none;;C:\\second;", L"C:\\second\\file.txt"},      // empty entries skipped
        {L"C:\\first;C:\\second", L"C:\\second\\file.txt"},         // a folder of that name is no hit
        {L"C:\\data\\", L"C:\\data\\file.txt"},                    // no second separator added
        {L"C:", L"C:file.txt"},                                    // a drive gets the name directly
        {L"C:\\none", L""},                                        // the current directory is not searched
        {L"", L""},
        {L";", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchFileInDirs(sys, L"file.txt", c.list), c.expected) << platform::ToUtf8(c.list);
    // An empty file name gives no result, even when the list names a folder that exists and holds
    // files.
    EXPECT_EQ(SearchFileInDirs(sys, L"", L"C:\\data"), L"");
}

}  // namespace
