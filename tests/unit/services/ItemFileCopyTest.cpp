// One file of an item copied whole: its journal goes with it, a stale one at
// the target goes away, and a sub-folder in its name is made at the target.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "fake/FakeSystem.h"
#include "services/ItemFileCopy.h"

namespace {

using services::CopyItemFile;

// Both folders keep a trailing backslash, as every folder argument passed to CopyItemFile here
// does.
const std::wstring kFrom = L"C:\\from\\";
const std::wstring kTo = L"C:\\to\\";

TEST(CopyItemFile, CarriesJournalsAndRemovesStaleOnes) {
    // Taken together, the scenes fix the rule. The copy replaces the named file and its -wal and
    // -journal companions, removes any -shm at the target, and leaves every other name alone, such
    // as a .bak file or another file's journals.
    const struct {
        const char* scene;
        std::map<std::wstring, std::string> source;  // names below kFrom
        std::map<std::wstring, std::string> target;  // names below kTo before the copy
        std::string after;                           // kTo's listing after it
    } cases[] = {
        {"a lone file", {{L"places.sqlite", "db"}}, {}, "places.sqlite = db\n"},
        {"journals go along, the shared-memory index does not",
         {{L"places.sqlite", "db"}, {L"places.sqlite-wal", "wal"}, {L"places.sqlite-journal", "j"},
          {L"places.sqlite-shm", "shm"}},
         {},
         "places.sqlite = db\nplaces.sqlite-journal = j\nplaces.sqlite-wal = wal\n"},
        {"stale journals beside the target go",
         {{L"places.sqlite", "db"}},
         {{L"places.sqlite", "old"}, {L"places.sqlite-wal", "stale"}, {L"places.sqlite-journal", "stale"},
          {L"places.sqlite-shm", "stale"}, {L"places.sqlite.bak", "kept"}},
         "places.sqlite = db\nplaces.sqlite.bak = kept\n"},
        {"a journal that comes along replaces the stale one",
         {{L"places.sqlite", "db"}, {L"places.sqlite-wal", "wal"}},
         {{L"places.sqlite-wal", "stale"}, {L"places.sqlite-shm", "stale"}, {L"places.sqlite-journal", "stale"}},
         "places.sqlite = db\nplaces.sqlite-wal = wal\n"},
        {"a missing file leaves the target as it is",
         {{L"places.sqlite-wal", "orphan"}},
         {{L"places.sqlite", "old"}, {L"places.sqlite-wal", "live"}},
         "places.sqlite = old\nplaces.sqlite-wal = live\n"},
        {"another file's journals stay",
         {{L"places.sqlite", "db"}},
         {{L"cookies.sqlite-wal", "kept"}},
         "cookies.sqlite-wal = kept\nplaces.sqlite = db\n"},
    };
    // Each scene gets a fresh fake with both folders made, so the listing holds only what the
    // scene put there and what CopyItemFile left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        fake::FakeSystem sys;
        sys.MakeFolder(L"C:\\from");
        sys.MakeFolder(L"C:\\to");
        for (const auto& [name, bytes] : c.source) sys.PutFile(kFrom + name, bytes);
        for (const auto& [name, bytes] : c.target) sys.PutFile(kTo + name, bytes);

        // The result is true in every scene, including the one with no main file at the source, so
        // a missing file is not reported as a failure.
        EXPECT_TRUE(CopyItemFile(sys, kFrom, kTo, L"places.sqlite"));
        // TreeListing prints one "name = contents" line per file in name order, as the expected
        // strings show.
        EXPECT_EQ(sys.TreeListing(L"C:\\to"), c.after);
    }
}

TEST(CopyItemFile, ANameWithASubFolderLandsInThatFolderOnlyWhenThereIsAFile) {
    fake::FakeSystem sys;
    sys.PutFile(kFrom + L"Network\\Cookies", "cookies");
    sys.PutFile(kFrom + L"Network\\Cookies-journal", "journal");
    sys.MakeFolder(L"C:\\to");
    // C:\old exists but holds no Network\Cookies, so the second copy has nothing to carry.
    sys.MakeFolder(L"C:\\old");

    EXPECT_TRUE(CopyItemFile(sys, kFrom, kTo, L"Network\\Cookies"));
    // The sub-folder gets its own "Network\" line ahead of the files inside it.
    EXPECT_EQ(sys.TreeListing(L"C:\\to"), "Network\\\nNetwork\\Cookies = cookies\nNetwork\\Cookies-journal = journal\n");
    // A backup of an older profile has none: no empty folder is made.
    EXPECT_TRUE(CopyItemFile(sys, L"C:\\old\\", kTo + L"again\\", L"Network\\Cookies"));
    // A missing source still counts as success, and no again folder is created for it.
    EXPECT_FALSE(sys.Exists(kTo + L"again"));
}

// The database is not whole at the target: the item must not look saved.
TEST(CopyItemFile, SaysWhenTheFileDidNotArriveWhole) {
    const struct {
        const char* fault;
        // Each sabotage blocks one step: reading the file, reading its journal, or removing a
        // stale companion at the target. Every one of them must turn the result false.
        std::function<void(fake::FakeSystem&)> sabotage;
    } cases[] = {
        {"the file held open", [](fake::FakeSystem& s) { s.Lock(kFrom + L"places.sqlite"); }},
        {"its journal held open", [](fake::FakeSystem& s) { s.Lock(kFrom + L"places.sqlite-wal"); }},
        {"a stale journal held open", [](fake::FakeSystem& s) {
             s.PutFile(kTo + L"places.sqlite-journal", "stale");
             s.Lock(kTo + L"places.sqlite-journal");
         }},
        {"a stale index read-only", [](fake::FakeSystem& s) {
             s.PutFile(kTo + L"places.sqlite-shm", "stale");
             // A read-only stale -shm fails the copy just as a locked stale journal does, so
             // removing it is part of success.
             s.SetReadOnly(kTo + L"places.sqlite-shm", true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fake::FakeSystem sys;
        // The file and its journal are both present at the source, so a false result can only come
        // from the sabotaged step.
        sys.PutFile(kFrom + L"places.sqlite", "db");
        sys.PutFile(kFrom + L"places.sqlite-wal", "wal");
        sys.MakeFolder(L"C:\\to");
        c.sabotage(sys);
        EXPECT_FALSE(CopyItemFile(sys, kFrom, kTo, L"places.sqlite"));
    }
}

}  // namespace
