/*
 * Runs WorkOutPageEnvironment for several browsers against a FakeSystem whose fixture sets a user
 * name, an AppData folder and a current directory. The result gathers the user, drive, AppData
 * path, generation and the candidate folders. It also names the settings file and folder when the
 * first candidate holding a real file of that name is found. The settings folder is the found path
 * with every occurrence of the file name cut out, case ignored. An unreadable Windows directory
 * aborts with SystemError instead of giving a result.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/SystemError.h"
#include "services/PageEnvironment.h"

namespace {

using namespace services;

class PageEnvironmentTest : public ::testing::Test {
protected:
    PageEnvironmentTest() {
        sys.SetUserName(L"joe");
        sys.SetAppDataFolder(L"C:\\AD");
        sys.SetCurrentDirectory(L"C:\\Program");
        sys.MakeFolder(L"C:\\Program");
    }
    fake::FakeSystem sys;
};

TEST_F(PageEnvironmentTest, TheFirstCandidateHoldingTheFileIsTheSettingsFolder) {
    // Both the Local and Roaming folders hold the file, and Local is expected, so Local comes
    // first in the Standard order for this browser.
    sys.PutFile(L"C:\\Users\\joe\\AppData\\Local\\Mozilla\\Firefox\\profiles.ini", "local");
    sys.PutFile(L"C:\\Users\\joe\\AppData\\Roaming\\Mozilla\\Firefox\\profiles.ini", "roaming");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Firefox, SearchOrder::Standard);

    EXPECT_EQ(page.user, L"joe");
    EXPECT_EQ(page.drive, L"C:");
    EXPECT_EQ(page.appData, L"C:\\AD");
    // No major version is set, and the fake's default gives generation 6.
    EXPECT_EQ(page.generation, L"6");
    EXPECT_EQ(page.settingsFileName, L"profiles.ini");
    ASSERT_TRUE(page.SettingsFileFound());
    EXPECT_EQ(page.settingsFilePath, L"C:\\Users\\joe\\AppData\\Local\\Mozilla\\Firefox\\profiles.ini");
    EXPECT_EQ(page.settingsFolder, L"C:\\Users\\joe\\AppData\\Local\\Mozilla\\Firefox\\");
}

TEST_F(PageEnvironmentTest, AnOtherGenerationIgnoresAppDataAndSearchesTheXpFolders) {
    // With major version 10 the first candidate is empty, so the file under C:\AD is ignored and
    // the Documents and Settings layout is searched.
    sys.SetMajorVersion(10);
    sys.PutFile(L"C:\\AD\\Opera\\Opera\\profile\\speeddial.ini", "");
    sys.PutFile(L"C:\\Documents and Settings\\joe\\Local Settings\\Application Data\\Opera\\Opera\\profile\\speeddial.ini", "");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Opera, SearchOrder::Standard);

    EXPECT_EQ(page.candidates.front(), L"");
    EXPECT_EQ(page.settingsFolder,
              L"C:\\Documents and Settings\\joe\\Local Settings\\Application Data\\Opera\\Opera\\profile\\");
}

TEST_F(PageEnvironmentTest, AFolderBearingTheFilesNameDoesNotCount) {
    sys.MakeFolder(L"C:\\AD\\Apple Computer\\Safari\\Bookmarks.plist");
    sys.PutFile(L"C:\\Users\\joe\\AppData\\Roaming\\Apple Computer\\Safari\\Bookmarks.plist", "");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Safari, SearchOrder::Standard);

    EXPECT_EQ(page.settingsFolder, L"C:\\Users\\joe\\AppData\\Roaming\\Apple Computer\\Safari\\");
}

TEST_F(PageEnvironmentTest, EveryOccurrenceOfTheFileNameIsRemoved) {
    // The user name equals the file name in upper case, so it is cut out of the path along with
    // the file name, which leaves a doubled backslash.
    sys.SetUserName(L"BOOKMARKS");
    sys.SetAppDataFolder(L"C:\\Users\\BOOKMARKS\\AppData\\Roaming");
    sys.PutFile(L"C:\\Users\\BOOKMARKS\\AppData\\Roaming\\Google\\Chrome\\User Data\\Default\\Bookmarks", "");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Chrome, SearchOrder::Standard);

    EXPECT_EQ(page.settingsFolder, L"C:\\Users\\\\AppData\\Roaming\\Google\\Chrome\\User Data\\Default\\");
}

TEST_F(PageEnvironmentTest, AFileInTheCurrentDirectoryIsNotASettingsFile) {
    // The file sits only in the current directory, which is never a candidate.
    sys.PutFile(L"C:\\Program\\Bookmarks", "");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Chrome, SearchOrder::Standard);

    EXPECT_FALSE(page.SettingsFileFound());
    EXPECT_EQ(page.settingsFolder, L"");
}

TEST_F(PageEnvironmentTest, WithoutAppDataTheCandidateLiesAtTheRootOfTheCurrentDrive) {
    // The AppData query fails, so the candidate path starts at the root of the current drive, with
    // no drive letter in the result.
    sys.FailAppDataFolder(static_cast<std::int32_t>(0x80004005));
    sys.PutFile(L"C:\\Mozilla\\Firefox\\profiles.ini", "");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Firefox, SearchOrder::FirefoxBackup);

    EXPECT_EQ(page.appData, L"");
    EXPECT_EQ(page.settingsFolder, L"\\Mozilla\\Firefox\\");
}

TEST_F(PageEnvironmentTest, WithoutUserNameTheProfileFoldersAreNotFound) {
    // With no user name the per-user paths cannot be built, so the file under the user's folder is
    // never looked at.
    sys.SetUserName(std::nullopt);
    sys.PutFile(L"C:\\Users\\joe\\AppData\\Local\\Mozilla\\Firefox\\profiles.ini", "");

    const PageEnvironment page = WorkOutPageEnvironment(sys, Browser::Firefox, SearchOrder::Standard);

    EXPECT_EQ(page.user, L"");
    EXPECT_FALSE(page.SettingsFileFound());
}

TEST_F(PageEnvironmentTest, AnUnreadableWindowsDirectoryEndsTheJob) {
    sys.FailWindowsDirectory(platform::kErrorAccessDenied);

    EXPECT_THROW(WorkOutPageEnvironment(sys, Browser::Firefox, SearchOrder::Standard), platform::SystemError);
}

}  // namespace
