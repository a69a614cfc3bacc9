/*
 * Runs the Environment queries against a FakeSystem set up per case and checks the text each one
 * returns. The Windows drive is cut from the Windows directory, whether that starts with a drive
 * letter in either case or is a UNC share. A failing directory read must surface as
 * platform::SystemError carrying the system's code and message. A missing user name or AppData
 * folder comes back as empty text rather than an error. The generation is the major version
 * written in decimal.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/SystemError.h"
#include "services/Environment.h"

namespace {

using namespace services;

TEST(Environment, WindowsDriveIsTheDrivePartOfTheWindowsDirectory) {
    const struct {
        std::wstring directory, drive;
    } cases[] = {
        {L"C:\\WINDOWS", L"C:"},
        {L"d:\\Win", L"d:"},
        {L"\\\\server\\share\\Windows", L"\\\\server\\share"},
        {std::wstring(L"E:\\WINNT\0junk", 13), L"E:"},
    };
    for (const auto& c : cases) {
        // A fresh fake for each case keeps one case's directory from carrying over into the next.
        fake::FakeSystem sys;
        sys.SetWindowsDirectory(c.directory);
        EXPECT_EQ(GetWindowsDrive(sys), c.drive);
    }
}

TEST(Environment, AnUnreadableWindowsDirectoryRaisesTheSystemsError) {
    fake::FakeSystem sys;
    sys.FailWindowsDirectory(platform::kErrorAccessDenied);
    try {
        GetWindowsDrive(sys);
        // Reached only if GetWindowsDrive returns normally, which counts as a failure here.
        FAIL() << "no error raised";
    } catch (const platform::SystemError& error) {
        EXPECT_EQ(error.Code(), platform::kErrorAccessDenied);
        EXPECT_STREQ(error.what(), "Access is denied.");
    }
}

TEST(Environment, MissingValuesBecomeEmptyTexts) {
    fake::FakeSystem sys;
    sys.SetUserName(std::nullopt);
    sys.FailAppDataFolder(static_cast<std::int32_t>(0x80004005));

    EXPECT_EQ(GetLoggedOnUserName(sys), L"");
    EXPECT_EQ(GetSpecialFolderPath(sys), L"");
}

TEST(Environment, TextsEndAtTheirFirstNul) {
    fake::FakeSystem sys;
    sys.SetUserName(std::wstring(L"joe\0old", 7));
    sys.SetAppDataFolder(std::wstring(L"C:\\AD\0old", 9));

    EXPECT_EQ(GetLoggedOnUserName(sys), L"joe");
    EXPECT_EQ(GetSpecialFolderPath(sys), L"C:\\AD");
}

TEST(Environment, GenerationIsTheMajorVersionInDecimal) {
    fake::FakeSystem sys;
    for (const auto& [major, text] : {std::pair{5u, L"5"}, {6u, L"6"}, {10u, L"10"}}) {
        sys.SetMajorVersion(major);
        EXPECT_EQ(WindowsGeneration(sys), text);
    }
}

}  // namespace
