// A key that Windows protected for the user running the program comes back
// whole; the in-memory Windows stands in for this with its own form of blob.
#include "win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <string>

#include "win32/Handles.h"
#include "win32/Win32System.h"

namespace {

TEST(Win32SystemDataProtection, AKeyProtectedForThisUserComesBackWhole) {
    const std::string key("a key\0with every byte \xFF", 24);
    DATA_BLOB in{static_cast<DWORD>(key.size()), reinterpret_cast<BYTE*>(const_cast<char*>(key.data()))};
    DATA_BLOB out{};
    ASSERT_TRUE(::CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
    const win32::LocalMemory owned(out.pbData);
    const std::string blob(reinterpret_cast<const char*>(out.pbData), out.cbData);
    win32::Win32System system;

    std::string plain;
    ASSERT_TRUE(system.UnprotectData(blob, plain));
    EXPECT_EQ(plain, key);
    std::string damaged = blob;
    damaged.back() = static_cast<char>(damaged.back() ^ 0x55);
    EXPECT_FALSE(system.UnprotectData(damaged, plain));
}

}  // namespace
