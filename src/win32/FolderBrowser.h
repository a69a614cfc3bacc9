#pragma once
// The Windows folder browser, for the directory edit's browse button.
#include "win32/WindowsApi.h"

#include <optional>
#include <string>

namespace win32 {

// The chosen file-system folder, or nothing when the user cancels.
std::optional<std::wstring> BrowseForFolder(HWND owner);

}  // namespace win32
