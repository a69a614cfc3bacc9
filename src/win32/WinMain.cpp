// The program: with a command on its command line it runs that command with
// no window; otherwise the title, the real system and window view, the
// sixteen windows, and the message loop until a page ends the application.
#include "win32/Win32Backend.h"

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "app/Program.h"
#include "cli/CommandRun.h"
#include "win32/ConsoleOutput.h"
#include "win32/Win32System.h"

namespace {

// The words after the program's name. A first word in the form "/switch" is
// no command: such words are what an updater or installer hands a program it
// starts, and the program they start is the wizard.
std::vector<std::wstring> CommandWords() {
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!words) return {};
    std::vector<std::wstring> arguments(words + (count > 0 ? 1 : 0), words + count);
    ::LocalFree(words);
    if (!arguments.empty() && !arguments.front().empty() && arguments.front().front() == L'/') return {};
    return arguments;
}

int RunCommand(const std::vector<std::wstring>& arguments) {
    // No box of the system's own either ("There is no disk in the drive").
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    win32::ConsoleOutput console;
    try {
        win32::Win32System system;
        return cli::RunCommandLine(arguments, system, console);
    } catch (const std::exception& error) {
        const std::string what = error.what();
        console.WriteLine(L"tallowbox: " + std::wstring(what.begin(), what.end()));
        return 1;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (const std::vector<std::wstring> arguments = CommandWords(); !arguments.empty()) return RunCommand(arguments);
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
