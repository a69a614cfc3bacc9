// The program: the title, the real system and window view, the sixteen
// windows, and the message loop until a page ends the application.
#include "win32/Win32Backend.h"

#include <commctrl.h>

#include <exception>

#include "app/Program.h"
#include "win32/Win32System.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    try {
        win32::Win32System system;
        win32::Win32Backend backend(instance);
        ui::Application application(backend);
        application.SetTitle(L"Tallowbox");
        app::Program program(application, system);
        application.Run();
    } catch (const std::exception& error) {
        const std::string what = error.what();
        ::MessageBoxW(nullptr, std::wstring(what.begin(), what.end()).c_str(), L"Tallowbox", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
