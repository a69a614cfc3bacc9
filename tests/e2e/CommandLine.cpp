/*
 * Runs the program as a child process whose standard output and error go into one inheritable file
 * in a per-process folder under the temporary folder. The run is polled every 50 ms until it ends.
 * If the child shows a visible top-level window or runs longer than 60 s, it is terminated and the
 * step fails. Otherwise the exit code and the file's bytes are returned. FindShown and
 * ShowsAWindow perform the window check on each poll.
 */
#include "e2e/CommandLine.h"

#include <windows.h>

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "win32/Handles.h"

namespace e2e {

namespace {

constexpr DWORD kCommandTimeoutMs = 60000;

BOOL CALLBACK FindShown(HWND window, LPARAM param) {
    // param points to the pair made in ShowsAWindow: the process id to match and the flag that is
    // set. Returning TRUE keeps EnumWindows visiting every top-level window.
    auto* found = reinterpret_cast<std::pair<DWORD, bool>*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == found->first && ::IsWindowVisible(window)) found->second = true;
    return TRUE;
}

bool ShowsAWindow(DWORD processId) {
    std::pair<DWORD, bool> found{processId, false};
    ::EnumWindows(FindShown, reinterpret_cast<LPARAM>(&found));
    return found.second;
}

}  // namespace

CommandResult RunCommand(const std::wstring& exePath, const std::wstring& arguments) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"tallowbox-e2e-output-" + std::to_wstring(::GetCurrentProcessId());
    Scratch scratch({folder});
    MakeFolders(folder);
    // An inheritable handle, together with CreateProcessW's inherit argument of TRUE, lets the
    // child write to the output file.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    DWORD code = 0;
    {
        // The block closes this handle, and the process handle, before the output file is read at
        // the end.
        win32::UniqueFile output{::CreateFileW((folder + L"\\output.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                               &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (!output) throw StepFailed("cannot make the output file in " + Narrow(folder));
        // The path is quoted so a space in it does not split the command. CreateProcessW may write
        // into this buffer, so it is passed as a non-const string.
        std::wstring commandLine = L"\"" + exePath + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output.get();
        startup.hStdError = output.get();
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                              &startup, &started))
            throw StepFailed("cannot start " + Narrow(exePath));
        ::CloseHandle(started.hThread);
        win32::UniqueProcess process{started.hProcess};
        const DWORD start = ::GetTickCount();
        while (::WaitForSingleObject(process.get(), 50) == WAIT_TIMEOUT) {
            const bool window = ShowsAWindow(started.dwProcessId);
            // Unsigned subtraction keeps the elapsed time correct when the tick count wraps
            // around.
            if (window || ::GetTickCount() - start > kCommandTimeoutMs) {
                ::TerminateProcess(process.get(), 1);
                ::WaitForSingleObject(process.get(), kCommandTimeoutMs);
                throw StepFailed((window ? "the command showed a window: " : "the command did not end: ") + Narrow(arguments));
            }
        }
        ::GetExitCodeProcess(process.get(), &code);
    }
    return {static_cast<int>(code), ReadTree(folder)[L"output.txt"]};
}

}  // namespace e2e
