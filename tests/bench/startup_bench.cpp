// Times the start of two programs in one prefix, alternating, one process for
// all rounds (so the prefix's desktop stays up between them):
//   tallowbox_startup_bench <rounds> <a.exe> <a's caption> <b.exe> <b's caption>
// A start is timed from CreateProcessW until the program shows a window with
// its caption and answers a message sent to it, i.e. it has gone back to its
// message loop with the window up. One start of each first is not counted: the
// prefix's first window also starts Wine's desktop. Prints "<n> <ms>" per
// start, n being 1 for a, 2 for b.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "win32/Handles.h"

namespace {

// Often enough for a fine figure, seldom enough not to slow the start watched:
// each look at another process's windows is a request to the Wine server.
constexpr DWORD kPollMs = 5;
constexpr double kTimeoutMs = 120000;

struct Search {
    DWORD process;
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<Search*>(search);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t text[128] = {};
    if (process != wanted.process || !::IsWindowVisible(window) || !::GetWindowTextW(window, text, 128) ||
        std::wcscmp(text, wanted.caption) != 0)
        return TRUE;
    wanted.found = window;
    return FALSE;
}

double Milliseconds(const LARGE_INTEGER& from) {
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - from.QuadPart) * 1000.0 / frequency.QuadPart;
}

// Milliseconds until the window is up, or a negative number when it never came.
double TimeStart(const wchar_t* exe, const wchar_t* caption) {
    std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return -1;
    win32::UniqueProcess process(started.hProcess);
    win32::UniqueProcess thread(started.hThread);
    Search search{started.dwProcessId, caption, nullptr};
    double elapsed = 0;
    for (;;) {
        ::EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
        DWORD_PTR answer = 0;
        if (search.found && ::SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer)) {
            elapsed = Milliseconds(start);
            break;
        }
        if (Milliseconds(start) > kTimeoutMs || ::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) {
            elapsed = -1;
            break;
        }
        ::Sleep(kPollMs);
    }
    ::TerminateProcess(process.get(), 0);
    ::WaitForSingleObject(process.get(), 30000);
    ::Sleep(200);  // the next start does not share the machine with this one's end
    return elapsed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc == 6 ? _wtoi(argv[1]) : 0;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: tallowbox_startup_bench <rounds> <a.exe> <a's caption> <b.exe> <b's caption>\n");
        return 2;
    }
    for (int round = 0; round <= rounds; ++round) {
        for (int program = 1; program <= 2; ++program) {
            const double ms = TimeStart(argv[2 * program], argv[2 * program + 1]);
            if (ms < 0) {
                std::fprintf(stderr, "%ls showed no window \"%ls\"\n", argv[2 * program], argv[2 * program + 1]);
                return 1;
            }
            if (round > 0) std::printf("%d %.1f\n", program, ms);
            std::fflush(stdout);
        }
    }
    return 0;
}
