// The program's folder copy against the shell's copy (flags 0x214): each case
// is set up twice in fresh folders, copied once by each, and the two resulting
// trees are compared by names, bytes and attributes.
#include <map>
#include <vector>

#include "services/FolderCopy.h"
#include "suite/ContractTest.h"

namespace contract {
namespace {

using namespace platform;

// Only these four bits take part in the tree comparison. Every other attribute bit is masked out
// by Walk.
constexpr std::uint32_t kComparedAttributes = kAttributeDirectory | kAttributeReadOnly | kAttributeHidden | kAttributeSystem;

// An entry that Build creates. A null bytes pointer makes a folder. Zero attributes means
// SetFileAttributes is not called.
struct SceneEntry {
    std::wstring path;          // below the case's folder
    const char* bytes;          // null: a folder
    std::uint32_t attributes = 0;
};

// A case's scene is built under a root of its own. Source and target are relative to that root,
// and the target may end in a separator or lie below folders that are missing.
struct CopyCase {
    const char* name;
    std::vector<SceneEntry> scene;
    std::wstring source;
    std::wstring target;
};

// Parents are listed before their children, because Build creates entries in order and
// CreateDirectory does not make missing parents.
const std::vector<SceneEntry> kSource = {
    {L"source", nullptr},
    {L"source\\a.txt", "new"},
    {L"source\\sub", nullptr},
    {L"source\\sub\\b.txt", "b"},
};

// The first scene is taken by value and the extra entries are appended after it, so
// parent-before-child order is kept.
std::vector<SceneEntry> With(std::vector<SceneEntry> scene, const std::vector<SceneEntry>& more) {
    scene.insert(scene.end(), more.begin(), more.end());
    return scene;
}

// Each name describes the outcome, but the test does not check the name. The expected tree is
// whatever the shell's copy produces at run time.
const CopyCase kCases[] = {
    {"into an existing folder: merged under the source's name",
     With(kSource, {{L"target", nullptr}, {L"target\\source", nullptr}, {L"target\\source\\a.txt", "old"},
                    {L"target\\source\\kept.txt", "kept"}}),
     L"source", L"target"},
    {"onto a missing folder: the contents become it", kSource, L"source", L"target"},
    {"onto a missing folder with a trailing separator: made, then the copy goes in", kSource, L"source", L"target\\"},
    {"below missing folders: all made", kSource, L"source", L"deep\\er\\target\\"},
    {"hidden, system and read-only files keep their attributes",
     {{L"source", nullptr},
      {L"source\\hidden.txt", "h", kAttributeHidden},
      {L"source\\system.txt", "s", kAttributeSystem},
      {L"source\\readonly.txt", "r", kAttributeReadOnly},
      {L"target", nullptr}},
     L"source", L"target"},
    {"empty folders are copied",
     {{L"source", nullptr}, {L"source\\empty", nullptr}, {L"source\\sub", nullptr}, {L"source\\sub\\empty", nullptr},
      {L"target", nullptr}},
     L"source", L"target"},
    {"a read-only file of the same name in the target is replaced",
     With(kSource, {{L"target", nullptr}, {L"target\\source", nullptr}, {L"target\\source\\a.txt", "old", kAttributeReadOnly}}),
     L"source", L"target"},
    {"Unicode names",
     {{L"source", nullptr},
      {L"source\\\u00C9t\u00E9 \u65E5\u672C", nullptr},
      {L"source\\\u00C9t\u00E9 \u65E5\u672C\\\u041F\u0440\u0438\u0432\u0435\u0442.txt", "\xD0\x9F"},
      {L"target", nullptr}},
     L"source", L"target"},
    {"a nested tree",
     {{L"source", nullptr}, {L"source\\1", nullptr}, {L"source\\1\\2", nullptr}, {L"source\\1\\2\\3", nullptr},
      {L"source\\1\\2\\3\\4", nullptr}, {L"source\\1\\one.txt", "1"}, {L"source\\1\\2\\3\\4\\four.txt", "4"},
      {L"source\\1\\2\\two.bin", "\x01\x02\x00\xFF"}, {L"target", nullptr}},
     L"source", L"target"},
    {"a file into a folder", {{L"file.txt", "x"}, {L"target", nullptr}}, L"file.txt", L"target"},
};

class FolderCopyTest : public ContractTest {
protected:
    // "\\?\" keeps the deep cases in reach of the file functions.
    std::wstring Long(const std::wstring& relative) { return L"\\\\?\\" + At(relative); }

    // Creates the root, then each entry in the listed order. Attributes are set after the file is
    // written, so a read-only file gets its bytes first. A failed ASSERT only leaves this helper,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Build(const std::wstring& root, const std::vector<SceneEntry>& scene) {
        ASSERT_TRUE(sys().CreateDirectory(Long(root))) << "error " << sys().LastError();
        for (const SceneEntry& entry : scene) {
            const std::wstring path = Long(root + L"\\" + entry.path);
            if (!entry.bytes) {
                ASSERT_TRUE(sys().CreateDirectory(path)) << "error " << sys().LastError();
            } else {
                ASSERT_TRUE(sys().WriteFile(path, entry.bytes)) << "error " << sys().LastError();
            }
            if (entry.attributes) {
                ASSERT_TRUE(sys().SetFileAttributes(path, entry.attributes));
            }
        }
    }

    // Every entry below a folder: "name\" for folders, "name = bytes" for
    // files, each with the attributes that matter.
    std::map<std::wstring, std::string> Tree(const std::wstring& root) {
        std::map<std::wstring, std::string> tree;
        // The walk starts at the root's long path with an empty prefix, so keys are relative to
        // the root.
        Walk(Long(root), L"", tree);
        return tree;
    }

private:
    // Walks depth first. Folder keys end in a backslash, so a folder and a file with the same name
    // stay apart. Values end in the masked attributes, so a plain file "a.txt" holding "new" is
    // stored as "new [0]".
    void Walk(const std::wstring& folder, const std::wstring& relative, std::map<std::wstring, std::string>& tree) {
        std::vector<FindEntry> entries;
        // A folder that cannot be listed adds nothing, so a missing target shows up as absent keys
        // rather than an error.
        if (!sys().FindFiles(folder + L"\\*", entries)) return;
        for (const FindEntry& entry : entries) {
            if (entry.name == L"." || entry.name == L"..") continue;
            const std::wstring path = folder + L"\\" + entry.name;
            const std::wstring name = relative + entry.name;
            const std::string attributes = " [" + std::to_string(entry.attributes & kComparedAttributes) + "]";
            if (entry.attributes & kAttributeDirectory) {
                tree[name + L"\\"] = attributes;
                Walk(path, name + L"\\", tree);
            } else {
                std::string bytes;
                // An unreadable file still gets a key, so the comparison shows it instead of
                // dropping it.
                tree[name] = (sys().ReadFile(path, bytes) ? bytes : "<unreadable>") + attributes;
            }
        }
    }
};

TEST_F(FolderCopyTest, GivesTheShellCopysResults) {
    for (const CopyCase& run : kCases) {
        SCOPED_TRACE(run.name);
        // The index is the pointer difference from the start of kCases, so case 2 uses "shell-2"
        // and "engine-2". No case sees another case's files.
        const std::wstring shell = L"shell-" + std::to_wstring(&run - kCases);
        const std::wstring engine = L"engine-" + std::to_wstring(&run - kCases);
        ASSERT_NO_FATAL_FAILURE(Build(shell, run.scene));
        ASSERT_NO_FATAL_FAILURE(Build(engine, run.scene));

        EXPECT_EQ(ShellCopy(At(shell + L"\\" + run.source), At(shell + L"\\" + run.target)), 0);
        // The last argument of CopyFolder is nullptr in every call shown here.
        EXPECT_EQ(services::CopyFolder(sys(), At(engine + L"\\" + run.source), At(engine + L"\\" + run.target), nullptr), 0);

        const auto expected = Tree(shell);
        EXPECT_EQ(Tree(engine), expected);
        // Every scene entry lies under the root, so the tree has at least scene.size() keys. A
        // larger count proves the shell's copy added something.
        EXPECT_GT(expected.size(), run.scene.size());
    }
}

TEST_F(FolderCopyTest, AMissingSourceFailsAtOnceAndChangesNothing) {
    EXPECT_EQ(ShellCopy(At(L"missing"), At(L"target")), services::kCopySourceMissing);
    // Both copies must return kCopySourceMissing for a missing source, and neither may create the
    // target.
    EXPECT_EQ(services::CopyFolder(sys(), At(L"missing"), At(L"target"), nullptr), services::kCopySourceMissing);
    EXPECT_FALSE(Exists(At(L"target")));
}

// A 300-character path: beyond the shell, not beyond the program's copy.
TEST_F(FolderCopyTest, CopiesPathsLongerThan260Characters) {
    std::wstring deep = L"source";
    std::vector<SceneEntry> scene = {{deep, nullptr}};
    // Folders of 40 characters are added until the full scratch path reaches 300 characters. Each
    // level goes into the scene so Build makes the parents first.
    while (At(deep).size() < 300) {
        deep += L"\\" + std::wstring(40, L'd');
        scene.push_back({deep, nullptr});
    }
    scene.push_back({deep + L"\\deep.txt", "deep"});
    scene.push_back({L"target", nullptr});
    ASSERT_NO_FATAL_FAILURE(Build(L"engine", scene));

    EXPECT_EQ(services::CopyFolder(sys(), At(L"engine\\source"), At(L"engine\\target"), nullptr), 0);

    const std::wstring copied = L"target\\" + deep + L"\\deep.txt";
    // Tree reads through "\\?\", so it can reach the deep copy. "[0]" means none of the compared
    // attributes are set.
    EXPECT_EQ(Tree(L"engine")[copied], "deep [0]");
    // The shell's copy is built only after the program's copy has been checked, in a root of its
    // own.
    ASSERT_NO_FATAL_FAILURE(Build(L"shell", scene));
    // The shell answers 0 all the same: it leaves out what it cannot reach.
    EXPECT_EQ(ShellCopy(At(L"shell\\source"), At(L"shell\\target")), 0);
    // The case fails if the shell does copy the deep file, because then it no longer shows the
    // difference this case describes.
    EXPECT_EQ(Tree(L"shell").count(copied), 0u) << "the shell copied the deep file after all";
}

}  // namespace
}  // namespace contract
