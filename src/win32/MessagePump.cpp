#include "win32/MessagePump.h"

#include "win32/WindowsApi.h"

namespace win32 {

namespace {

// Returns false once a quit request came; it is posted again for the main loop.
bool DispatchWaiting() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return true;
}

}  // namespace

void ServePendingMessages() { DispatchWaiting(); }

void WaitServingMessages(std::uint32_t milliseconds) {
    const DWORD start = ::GetTickCount();
    bool serving = true;
    for (;;) {
        const DWORD elapsed = ::GetTickCount() - start;  // unsigned: right across the counter's wrap
        if (elapsed >= milliseconds) return;
        const DWORD left = milliseconds - elapsed;
        if (!serving) return ::Sleep(left);
        if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT) == WAIT_OBJECT_0)
            serving = DispatchWaiting();
    }
}

}  // namespace win32
