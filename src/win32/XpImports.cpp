// The static winpthreads library calls GetTickCount64, which Windows XP's
// kernel32 lacks: a program importing it does not load there. Defining the
// import pointer here, in an object linked before the libraries, keeps the
// linker from taking kernel32's import; ours looks the call up at run time.
#include "win32/WindowsApi.h"

#include <atomic>

namespace {

using TickCount64 = ULONGLONG(WINAPI*)();

// Before Vista: GetTickCount wraps after 49.7 days.
ULONGLONG WINAPI legacyTickCount64()
{
    return GetTickCount();
}

// No lock and no guarded static: winpthreads calls this inside its own timed
// waits. Threads racing to fill the cache store the same value.
std::atomic<TickCount64> resolved{nullptr};

ULONGLONG WINAPI tickCount64()
{
    TickCount64 call = resolved.load(std::memory_order_relaxed);
    if (!call) {
        const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64");
        call = found ? reinterpret_cast<TickCount64>(reinterpret_cast<void (*)()>(found)) : legacyTickCount64;
        resolved.store(call, std::memory_order_relaxed);
    }
    return call();
}

}

#if defined(_WIN64)
#define TICK_COUNT_64_IMPORT "__imp_GetTickCount64"
#else
#define TICK_COUNT_64_IMPORT "__imp__GetTickCount64@0"
#endif

// The name the library's dllimport call reads its target from.
extern "C" {
extern const TickCount64 tickCount64Import __asm__(TICK_COUNT_64_IMPORT);
const TickCount64 tickCount64Import = tickCount64;
}
