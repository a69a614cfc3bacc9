// The environment, processes, privileges, the clock and the system's error texts.
#include <algorithm>

#include "suite/ContractTest.h"

namespace contract {
namespace {

using namespace platform;
using SystemTest = ContractTest;

std::wstring UpperAscii(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

TEST_F(SystemTest, TheEnvironmentIsReadable) {
    std::wstring user;
    ASSERT_TRUE(sys().GetUserName(user));
    EXPECT_FALSE(user.empty());
    EXPECT_LE(user.size(), 256u);

    std::wstring windows;
    const std::uint32_t length = sys().GetWindowsDirectory(windows);
    EXPECT_EQ(length, windows.size());
    ASSERT_GT(windows.size(), 3u);
    EXPECT_EQ(windows.substr(1, 2), L":\\");
    EXPECT_TRUE(IsFolder(windows));

    std::wstring appData;
    EXPECT_EQ(sys().GetAppDataFolder(appData), 0);
    ASSERT_GT(appData.size(), 3u);
    EXPECT_EQ(appData.substr(1, 2), L":\\");
    EXPECT_NE(appData.back(), L'\\');
    EXPECT_TRUE(IsFolder(appData));
}

// A backup's manifest names the computer and the date; the undo copies of a
// restore live in the local application data.
TEST_F(SystemTest, TheComputerTheLocalDataAndTheDateAreReadable) {
    std::wstring computer;
    ASSERT_TRUE(sys().GetComputerName(computer));
    EXPECT_FALSE(computer.empty());
    EXPECT_EQ(computer.find(L'\0'), std::wstring::npos);

    std::wstring local;
    EXPECT_EQ(sys().GetLocalAppDataFolder(local), 0);
    ASSERT_GT(local.size(), 3u);
    EXPECT_EQ(local.substr(1, 2), L":\\");
    EXPECT_NE(local.back(), L'\\');
    EXPECT_TRUE(IsFolder(local));
    std::wstring roaming;
    sys().GetAppDataFolder(roaming);
    EXPECT_NE(local, roaming);

    const LocalTime now = sys().GetLocalTime();
    EXPECT_GE(now.year, 2000);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12) << now.month;
    EXPECT_TRUE(now.day >= 1 && now.day <= 31) << now.day;
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.minute, 59);
    EXPECT_LE(now.second, 60);
}

// Windows 8 and later report 6.2 to a program that names no supportedOS in
// its manifest, so every Windows from XP to 11 is a "5" or a "6".
TEST_F(SystemTest, TheMajorVersionIsFiveOrSix) {
    const std::uint32_t major = sys().GetWindowsMajorVersion();
    EXPECT_TRUE(major == 5 || major == 6) << major;
}

TEST_F(SystemTest, TheProcessSnapshotShowsThisProgram) {
    std::vector<std::wstring> names;
    ASSERT_TRUE(sys().ProcessNames(names));
    const std::wstring own = UpperAscii(backend().OwnExeName());
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::wstring& name) { return UpperAscii(name) == own; }))
        << "no " << own << " among " << names.size() << " processes";
}

TEST_F(SystemTest, APrivilegeIsEnabledAndGivenBack) {
    Handle token = 0;
    ASSERT_TRUE(sys().OpenProcessToken(token));
    EXPECT_NE(token, 0u);
    std::uint64_t luid = 0;
    ASSERT_TRUE(sys().LookupPrivilegeValue(L"SeBackupPrivilege", luid));
    EXPECT_NE(luid, 0u);

    std::vector<std::uint8_t> previous;
    ASSERT_TRUE(sys().EnablePrivilege(token, luid, previous));
    EXPECT_TRUE(sys().LastError() == kErrorSuccess || sys().LastError() == kErrorNotAllAssigned) << sys().LastError();
    EXPECT_EQ(previous.size(), 16u);
    EXPECT_TRUE(sys().RestorePrivileges(token, previous));
    EXPECT_TRUE(sys().CloseHandle(token));
}

TEST_F(SystemTest, APrivilegeTheTokenLacksIsReportedOnlyThroughTheLastError) {
    SKIP_WHERE_BACKEND_DIFFERS(EveryPrivilegeGranted);
    Handle token = 0;
    std::uint64_t luid = 0;
    ASSERT_TRUE(sys().OpenProcessToken(token));
    // Held by the system account only, never by a user's token.
    ASSERT_TRUE(sys().LookupPrivilegeValue(L"SeTcbPrivilege", luid));

    std::vector<std::uint8_t> previous;
    EXPECT_TRUE(sys().EnablePrivilege(token, luid, previous));
    EXPECT_EQ(sys().LastError(), kErrorNotAllAssigned);
    EXPECT_TRUE(sys().RestorePrivileges(token, previous));
    EXPECT_TRUE(sys().CloseHandle(token));
}

TEST_F(SystemTest, AnUnknownPrivilegeNameIsRefused) {
    constexpr std::uint32_t kErrorNoSuchPrivilege = 1313;
    std::uint64_t luid = 0;

    EXPECT_FALSE(sys().LookupPrivilegeValue(L"SeNoSuchPrivilege", luid));
    EXPECT_EQ(sys().LastError(), kErrorNoSuchPrivilege);
}

// The pages pace their progress bars by it. Windows' counter moves in steps
// of up to 16 ms, so a pause may read a step short.
TEST_F(SystemTest, TheClockMovesWithAPause) {
    const std::uint32_t before = sys().TickCount();
    sys().Sleep(100);
    const std::uint32_t elapsed = sys().TickCount() - before;
    EXPECT_GE(elapsed, 84u);
    EXPECT_LT(elapsed, 5000u);
}

TEST_F(SystemTest, ErrorTextsAreOneMessageWithoutLineEnd) {
    for (std::uint32_t code : {kErrorFileNotFound, kErrorAccessDenied, kErrorAlreadyExists}) {
        const std::wstring text = sys().ErrorText(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_EQ(text.find_last_not_of(L"\r\n"), text.size() - 1) << code;
    }
}

// A key that another user or machine protected reads as such bytes.
TEST_F(SystemTest, DataProtectionRefusesBytesItDidNotProtect) {
    std::string plain = "untouched";
    EXPECT_FALSE(sys().UnprotectData(std::string("\x01\x00\x00\x00 not a protected blob", 25), plain));
    EXPECT_FALSE(sys().UnprotectData("", plain));
}

}  // namespace
}  // namespace contract
