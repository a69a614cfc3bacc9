#pragma once
// The toolkit's text window as a modal dialog built in memory: the text in a
// read-only edit, the check box, OK and Cancel.
#include "win32/WindowsApi.h"

namespace ui { struct TextWindow; }

namespace win32 {

// IDOK or IDCANCEL; window.checked as the user left it.
int ShowTextWindowDialog(HINSTANCE instance, HWND owner, ui::TextWindow& window);

}  // namespace win32
