/*
 * Checks IsProcessRunning against a FakeSystem process list. The wanted name must equal the whole
 * last path component of an entry, and only the letters a to z are compared without regard to
 * case. Text after a NUL in an entry is ignored. If the process snapshot fails, the answer is
 * false.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/ProcessCheck.h"

namespace {

using services::IsProcessRunning;

TEST(IsProcessRunning, MatchesTheWholeFileNameWithAsciiLettersInAnyCase) {
    const struct {
        std::wstring process, wanted;
        bool running;
    } cases[] = {
        {L"firefox.exe", L"firefox.exe", true},
        {L"FIREFOX.EXE", L"firefox.exe", true},
        {L"C:\\Program Files\\Mozilla Firefox\\Firefox.exe", L"firefox.exe", true},
        {L"D:firefox.exe", L"firefox.exe", true},
        {std::wstring(L"firefox.exe\0old", 15), L"firefox.exe", true},
        {L"firefox.exe.old", L"firefox.exe", false},
        {L"firefox", L"firefox.exe", false},
        {L"myfirefox.exe", L"firefox.exe", false},
        {L"C:\\firefox.exe\\other.exe", L"firefox.exe", false},
        {L"öpera.exe", L"öpera.exe", true},
        {L"ÖPERA.EXE", L"öpera.exe", false},   // only a to z ignore case
    };
    for (const auto& c : cases) {
        fake::FakeSystem sys;
        // The process under test sits between two other names, so a match does not depend on its
        // position in the list.
        sys.SetProcesses({L"System", c.process, L"explorer.exe"});
        EXPECT_EQ(IsProcessRunning(sys, c.wanted), c.running) << platform::ToUtf8(c.process);
    }
}

TEST(IsProcessRunning, NoSnapshotMeansNotRunning) {
    fake::FakeSystem sys;
    sys.SetProcesses({L"firefox.exe"});
    sys.FailProcessSnapshot(true);

    EXPECT_FALSE(IsProcessRunning(sys, L"firefox.exe"));
}

}  // namespace
