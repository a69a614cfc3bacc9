// The real backend reports the version through GetVersionExW, which Windows 8
// and later (and Wine's default Windows 10) answer with 6.2 for a program that
// names no supportedOS: the "Users" layout stays in force there.
#include "win32/WindowsApi.h"

#include <gtest/gtest.h>

#include "win32/Win32System.h"

namespace {

// The version the system itself runs, which no manifest changes.
DWORD TrueMajorVersion() {
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    return rtlGetVersion && rtlGetVersion(&info) == 0 ? info.dwMajorVersion : 0;
}

TEST(Win32SystemVersion, LaterWindowsReportSix) {
    const DWORD trueMajor = TrueMajorVersion();
    ASSERT_NE(trueMajor, 0u);
    win32::Win32System system;

    EXPECT_EQ(system.GetWindowsMajorVersion(), trueMajor >= 6 ? 6u : trueMajor) << "the system runs " << trueMajor;
}

}  // namespace
