// The benchmark's Windows side, one step per run so that scripts/bench can
// time each in a fresh process of the same prefix:
//   make <folder>                  a deterministic 20,000-file tree of realistic sizes
//   shell <from> <to>              the shell's copy (SHFileOperationW, flags 0x214)
//   recursion <from> <to>          a bare FindFirstFileW + CopyFileW recursion
//   engine <from> <to>             the program's folder copy, without its window
//   program <tallowbox.exe> <to>   the real program's safe backup of Chrome's
//                                  "User Data" tree, driven through its window,
//                                  from "Next >" to "Finish"
// Each copy prints "seconds <s>" on success.
#include "win32/WindowsApi.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/Driver.h"
#include "services/FolderCopy.h"
#include "win32/Handles.h"
#include "win32/Win32System.h"

namespace {

constexpr int kTopFolders = 20;
constexpr int kSubFolders = 10;
constexpr int kFilesPerFolder = 100;   // 20 x 10 x 100 = 20,000 files

// A fixed linear congruential sequence: the same tree on every machine.
struct Sequence {
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    std::uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    }
    std::uint32_t Between(std::uint32_t low, std::uint32_t high) { return low + Next() % (high - low); }
};

// Mostly small files, some larger, a few of some hundred KB: about 240 MB in all.
std::uint32_t FileSize(Sequence& sequence) {
    const std::uint32_t kind = sequence.Next() % 100;
    if (kind < 80) return sequence.Between(200, 8 * 1024);
    if (kind < 98) return sequence.Between(8 * 1024, 40 * 1024);
    return sequence.Between(40 * 1024, 400 * 1024);
}

bool WriteBytes(const std::wstring& path, const char* bytes, DWORD size) {
    win32::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && ::WriteFile(file.get(), bytes, size, &written, nullptr) && written == size;
}

int MakeTree(const std::wstring& root) {
    Sequence sequence;
    std::vector<char> noise(512 * 1024);
    for (char& byte : noise) byte = static_cast<char>(sequence.Next());
    ::CreateDirectoryW(root.c_str(), nullptr);
    std::uint64_t total = 0;
    for (int top = 0; top < kTopFolders; ++top) {
        const std::wstring topFolder = root + L"\\folder" + std::to_wstring(top);
        ::CreateDirectoryW(topFolder.c_str(), nullptr);
        for (int sub = 0; sub < kSubFolders; ++sub) {
            const std::wstring folder = topFolder + L"\\sub" + std::to_wstring(sub);
            ::CreateDirectoryW(folder.c_str(), nullptr);
            for (int file = 0; file < kFilesPerFolder; ++file) {
                const std::uint32_t size = FileSize(sequence);
                const std::uint32_t offset = sequence.Next() % (noise.size() - size);
                if (!WriteBytes(folder + L"\\file" + std::to_wstring(file) + L".dat", noise.data() + offset, size)) {
                    std::fprintf(stderr, "cannot write below %ls\n", folder.c_str());
                    return 1;
                }
                total += size;
            }
        }
    }
    std::printf("files %d bytes %llu\n", kTopFolders * kSubFolders * kFilesPerFolder, static_cast<unsigned long long>(total));
    return 0;
}

int ShellCopy(const std::wstring& from, const std::wstring& to) {
    const std::wstring fromList = from + L'\0';
    const std::wstring toList = to + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_COPY;
    operation.pFrom = fromList.c_str();
    operation.pTo = toList.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_SILENT;
    return ::SHFileOperationW(&operation);
}

int Recursion(const std::wstring& from, const std::wstring& to) {
    ::CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW data;
    win32::UniqueFind find(::FindFirstFileW((from + L"\\*").c_str(), &data));
    if (!find) return static_cast<int>(::GetLastError());
    int result = 0;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring source = from + L"\\" + name;
        const std::wstring target = to + L"\\" + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (const int failed = Recursion(source, target)) result = failed;
        } else if (!::CopyFileW(source.c_str(), target.c_str(), FALSE)) {
            result = static_cast<int>(::GetLastError());
        }
    } while (::FindNextFileW(find.get(), &data));
    return result;
}

int Engine(const std::wstring& from, const std::wstring& to) {
    win32::Win32System system;
    return services::CopyFolder(system, from, to, nullptr);
}

class Stopwatch {
public:
    Stopwatch() {
        ::QueryPerformanceFrequency(&frequency_);
        ::QueryPerformanceCounter(&start_);
    }
    double Seconds() const {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        return static_cast<double>(now.QuadPart - start_.QuadPart) / frequency_.QuadPart;
    }

private:
    LARGE_INTEGER frequency_;
    LARGE_INTEGER start_;
};

// Runs one copy and prints its time; a copy that fails is no measurement.
int Timed(int (*copy)(const std::wstring&, const std::wstring&), const std::wstring& from, const std::wstring& to) {
    const Stopwatch stopwatch;
    const int result = copy(from, to);
    const double seconds = stopwatch.Seconds();
    if (result != 0) {
        std::fprintf(stderr, "the copy failed: %d\n", result);
        return 1;
    }
    std::printf("seconds %.3f\n", seconds);
    return 0;
}

// The intro page's "Backup (Safe)", then "Chrome" and the location, then
// "Next >" until "Finish" shows; a message box instead means the backup did
// not go through. The window is read sparingly, ten times a second: every
// look at another process's windows is a request to the Wine server the copy
// waits on, and reading it every 10 ms cost the copy a second or two. The
// time may come out up to 100 ms long, never short.
int ProgramBackup(const std::wstring& exePath, const std::wstring& location) {
    try {
        e2e::Program program(exePath);
        // Right after a large copy Wine may take longer to show a window than the driver waits.
        HWND intro = nullptr;
        for (int waited = 0; !(intro = e2e::TryFindWindow(program, L"Tallowbox 1.1.0")); waited += 100) {
            if (waited > 120000) throw e2e::StepFailed("the program showed no window");
            ::Sleep(100);
        }
        e2e::Click(e2e::FindControl(intro, L"Button", L"Backup (Safe)"));
        e2e::PostClick(e2e::FindControl(intro, L"Button", L"Next >"));
        HWND page = e2e::WaitPage(program, L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard");
        e2e::Click(e2e::FindControl(page, L"Button", L"Chrome"));
        e2e::SetText(e2e::Controls(page, L"Edit").at(0), location);
        HWND finish = e2e::FindControl(page, L"Button", L"Finish");
        const Stopwatch stopwatch;
        e2e::PostClick(e2e::FindControl(page, L"Button", L"Next >"));
        for (int polls = 1; !e2e::Visible(finish); ++polls) {
            if (polls % 10 == 0 && e2e::VisibleWindows(program).size() > 1)
                throw e2e::StepFailed("the program showed a message");
            ::Sleep(100);
        }
        std::printf("seconds %.3f\n", stopwatch.Seconds());
        e2e::Click(e2e::FindControl(page, L"Button", L"Finish"));
        return program.WaitExit();
    } catch (const e2e::StepFailed& failed) {
        std::fprintf(stderr, "%s\n", failed.what());
        return 1;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring step = argc > 1 ? argv[1] : L"";
    if (step == L"make" && argc == 3) return MakeTree(argv[2]);
    if (argc == 4) {
        if (step == L"shell") return Timed(ShellCopy, argv[2], argv[3]);
        if (step == L"recursion") return Timed(Recursion, argv[2], argv[3]);
        if (step == L"engine") return Timed(Engine, argv[2], argv[3]);
        if (step == L"program") return ProgramBackup(argv[2], argv[3]);
    }
    std::fprintf(stderr, "usage: tallowbox_bench make <folder> | shell|recursion|engine <from> <to> | program <exe> <to>\n");
    return 2;
}
