// A backup's manifest: what a job wrote, written last and whole, read back,
// and a folder checked against every manifest in it.
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/Manifest.h"
#include "services/Sha256.h"
#include "services/WriteRecord.h"

namespace {

using namespace services;

// The profile path becomes the header's profile line and the last field becomes its program line,
// as the expected manifest text shows.
const BackupFacts kFacts{L"Firefox", L"Firefox", L"C:\\Users\\ann\\Profiles\\a1.default", L"1.1.0"};

// Fixes the user name, computer name and clock that the manifest header reads, adds drive E:, and
// puts the two source files on C:.
struct Scene {
    Scene() {
        system.SetUserName(L"ann");
        system.SetComputerName(L"ANN-PC");
        system.SetLocalTime({2026, 3, 4, 5, 6, 7});
        system.AddDrive(L'E');
        system.PutFile(L"C:\\p\\places.sqlite", "places");
        system.PutFile(L"C:\\p\\sub\\b.json", "b");
    }
    fake::FakeSystem system;
};

TEST(Manifest, NamesWhatTheJobWroteInsideTheLocationAndNothingElse) {
    Scene scene;
    fake::FakeSystem& system = scene.system;
    // This file exists before the record starts, so it must not appear in the manifest.
    system.PutFile(L"E:\\backup\\older.txt", "from another job");
    // record carries out the file operations through the system and keeps a list of what it wrote.
    // Written() later hands that list to WriteManifest.
    WriteRecord record(system);
    system.MakeFolder(L"E:\\backup\\sub");
    ASSERT_TRUE(record.CopyFile(L"C:\\p\\places.sqlite", L"E:\\backup\\places.sqlite", false));
    // Written through a temporary name, as a save in one step does.
    ASSERT_TRUE(record.CopyFile(L"C:\\p\\sub\\b.json", L"E:\\backup\\sub\\b.tmp", false));
    ASSERT_TRUE(record.MoveFileEx(L"E:\\backup\\sub\\b.tmp", L"\\\\?\\E:\\BACKUP\\sub\\\\b.json", 1));
    // Written outside E:\backup, so it is left out.
    ASSERT_TRUE(record.CopyFile(L"C:\\p\\places.sqlite", L"E:\\elsewhere.sqlite", false));
    ASSERT_TRUE(record.CopyFile(L"C:\\p\\places.sqlite", L"E:\\backup\\gone", false));
    // Copied and then deleted: a file that no longer exists is not listed.
    ASSERT_TRUE(record.DeleteFile(L"E:\\backup\\gone"));

    std::wstring failed;
    // Zero means success. On failure, the path that could not be written is stored in failed.
    ASSERT_EQ(WriteManifest(system, L"E:\\backup", kFacts, record.Written(), nullptr, failed), 0u);

    // Each entry is a size line followed by the digest, two spaces and the path relative to the
    // folder, written with forward slashes. The header counts the 2 entries.
    EXPECT_EQ(system.Content(L"E:\\backup\\Tallowbox Firefox backup.sha256"),
              "# Tallowbox backup manifest 1\n"
              "# program: 1.1.0\n"
              "# browser: Firefox\n"
              "# profile: C:\\Users\\ann\\Profiles\\a1.default\n"
              "# user: ann\n"
              "# computer: ANN-PC\n"
              "# date: 2026-03-04 05:06:07\n"
              "# files: 2\n"
              "# size: 6\n" +
                  Sha256Hex("places") + "  places.sqlite\n# size: 1\n" + Sha256Hex("b") + "  sub/b.json\n");
    // No temporary file is left once the manifest is in place.
    EXPECT_FALSE(system.Exists(L"E:\\backup\\Tallowbox Firefox backup.sha256" + std::wstring(platform::kTemporarySuffix)));
}

TEST(Manifest, ReplacesAnEarlierOneWholeOrLeavesItAsItWas) {
    Scene scene;
    fake::FakeSystem& system = scene.system;
    system.PutFile(L"E:\\backup\\Tallowbox Firefox backup.sha256", "earlier");
    WriteRecord record(system);
    ASSERT_TRUE(record.CopyFile(L"C:\\p\\places.sqlite", L"E:\\backup\\places.sqlite", false));
    std::wstring failed;

    // FillDiskAfter with 100 makes the manifest write run out of space on E:, and the call returns
    // the disk-full code.
    system.FillDiskAfter(L"E:", 100);
    EXPECT_EQ(WriteManifest(system, L"E:\\backup", kFacts, record.Written(), nullptr, failed), platform::kErrorDiskFull);
    EXPECT_EQ(failed, L"E:\\backup\\Tallowbox Firefox backup.sha256");
    // The earlier manifest keeps its old content and the temporary is removed, so a failed write
    // leaves the previous file as it was.
    EXPECT_EQ(system.Content(L"E:\\backup\\Tallowbox Firefox backup.sha256"), "earlier");
    EXPECT_FALSE(system.Exists(L"E:\\backup\\Tallowbox Firefox backup.sha256" + std::wstring(platform::kTemporarySuffix)));

    // With a limit of 100000 the same call succeeds, and the new manifest replaces "earlier"
    // whole.
    system.FillDiskAfter(L"E:", 100000);
    EXPECT_EQ(WriteManifest(system, L"E:\\backup", kFacts, record.Written(), nullptr, failed), 0u);
    Manifest manifest;
    ASSERT_TRUE(ParseManifest(*system.Content(L"E:\\backup\\Tallowbox Firefox backup.sha256"), manifest));
    ASSERT_EQ(manifest.files.size(), 1u);
    EXPECT_EQ(manifest.files[0].path, L"places.sqlite");
    EXPECT_EQ(manifest.files[0].size, 6u);
}

TEST(Manifest, ReadsBackWhatItWroteAndRefusesWhatItCouldNotHaveWritten) {
    Manifest written;
    written.facts = {{"browser", L"Firefox"}, {"profile", L"C:\\Users\\Zoë\\a1"}};
    written.files = {{L"places.sqlite", 6, Sha256Hex("places")}, {L"bookmarkbackups\\Zoë 1.json", 0, Sha256Hex("")}};
    Manifest read;
    // ManifestText followed by ParseManifest gives back the facts, sizes, digests and backslash
    // paths, including non-ASCII characters and spaces.
    ASSERT_TRUE(ParseManifest(ManifestText(written), read));
    EXPECT_EQ(read.facts, written.facts);
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[1].path, L"bookmarkbackups\\Zoë 1.json");
    EXPECT_EQ(read.files[1].sha256, Sha256Hex(""));
    EXPECT_EQ(read.files[0].size, 6u);

    // Only "# name: value" is a fact: written back, "#xsize: 12" would become a size.
    ASSERT_TRUE(ParseManifest("#xsize: 12\n#: no name\n", read));
    EXPECT_TRUE(read.facts.empty());

    const std::string hex(64, 'A');
    // Windows line ends and sha256sum's binary mark are read too; upper-case digits are the same digest.
    ASSERT_TRUE(ParseManifest("# size: 3\r\n" + hex + " *a/b\r\n", read));
    EXPECT_EQ(read.files[0].path, L"a\\b");
    EXPECT_EQ(read.files[0].sha256, std::string(64, 'a'));
    EXPECT_EQ(read.files[0].size, 3u);

    // Every rejected line is one this format's writer could not produce. The list covers one space
    // instead of two, a wrong digit count, non-hex digits, paths that climb out, are absolute,
    // have an empty part or hold CR or NUL, a negative size, and a line of no known form.
    for (const std::string& bad : {hex + " one space", hex.substr(1) + "  short", std::string(64, 'g') + "  x",
                                   hex + "  ../outside", hex + "  a/../../outside", hex + "  C:/Windows/x",
                                   hex + "  /root", hex + "  a//b", hex + "  ", hex + "  a\rb", hex + "  a" + '\0' + "b",
                                   std::string("# size: -1\n"),
                                   std::string("not a line")})
        EXPECT_FALSE(ParseManifest(bad + "\n", read)) << bad;
}

TEST(Manifest, AFolderIsCheckedAgainstEveryManifestInIt) {
    Scene scene;
    fake::FakeSystem& system = scene.system;
    system.PutFile(L"E:\\b\\places.sqlite", "places");
    system.PutFile(L"E:\\b\\Bookmarks", "damaged");
    // Builds a manifest with no facts, only file entries.
    const auto manifestOf = [](std::vector<ManifestEntry> files) {
        Manifest manifest;
        manifest.files = std::move(files);
        return ManifestText(manifest);
    };
    system.PutFile(L"E:\\b\\Tallowbox Firefox backup.sha256",
                   manifestOf({{L"places.sqlite", 6, Sha256Hex("places")}}));
    system.PutFile(L"E:\\b\\Tallowbox Chrome backup.sha256",
                   manifestOf({{L"Bookmarks", 9, Sha256Hex("bookmarks")}, {L"History", 1, Sha256Hex("h")},
                               {L"places.sqlite", 6, Sha256Hex("places")}}));
    // A manifest that cannot be parsed still gets its own check, marked unreadable.
    system.PutFile(L"E:\\b\\Tallowbox Opera backup.sha256", "broken line\n");

    std::vector<ManifestCheck> checks = VerifyFolder(system, L"E:\\b");
    // The order in which VerifyFolder returns its checks is not relied on, so they are sorted by
    // manifest name before they are compared.
    std::sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.manifest < b.manifest; });
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].manifest, L"Tallowbox Chrome backup.sha256");
    // In checks[0], Bookmarks is present but its content differs, so it is not missing, while
    // History is absent. The matching places.sqlite raises no problem.
    ASSERT_EQ(checks[0].problems.size(), 2u);
    EXPECT_EQ(checks[0].problems[0].path, L"Bookmarks");
    EXPECT_FALSE(checks[0].problems[0].missing);
    EXPECT_EQ(checks[0].problems[1].path, L"History");
    EXPECT_TRUE(checks[0].problems[1].missing);
    EXPECT_EQ(checks[1].manifest, L"Tallowbox Firefox backup.sha256");
    EXPECT_TRUE(checks[1].readable);
    EXPECT_TRUE(checks[1].problems.empty());
    EXPECT_EQ(checks[2].manifest, L"Tallowbox Opera backup.sha256");
    EXPECT_FALSE(checks[2].readable);
    // Every file opened during verification has been closed again.
    EXPECT_EQ(system.OpenHandleCount(), 0u);
}

}  // namespace
