#include "win32/ConsoleOutput.h"

#include "platform/Text.h"

namespace win32 {

namespace {

bool IsFileOrPipe(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    const DWORD type = ::GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

ConsoleOutput::ConsoleOutput() {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (IsFileOrPipe(output)) {
        redirected_ = output;
        return;
    }
    attached_ = ::AttachConsole(ATTACH_PARENT_PROCESS) != FALSE;
    if (!attached_) return;
    console_.reset(::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    // The parent's prompt was printed when we started: our lines begin on a line of their own.
    if (console_) WriteLine(L"");
}

ConsoleOutput::~ConsoleOutput() {
    console_.reset();
    if (attached_) ::FreeConsole();
}

// A file or pipe gets UTF-8, which scripts read whatever the console's code page.
void ConsoleOutput::WriteLine(const std::wstring& line) {
    if (redirected_) {
        const std::string bytes = platform::ToUtf8(line + L"\r\n");
        DWORD written = 0;
        ::WriteFile(redirected_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    if (!console_) return;
    const std::wstring text = line + L"\r\n";
    DWORD written = 0;
    ::WriteConsoleW(console_.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace win32
