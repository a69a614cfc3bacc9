/*
 * Implements the outside-in driver steps. Program starts the executable in a fresh temp folder
 * and, on destruction, ends it if it is still running. The lookup helpers find top-level windows
 * by owning process id and child controls by class name, comparing captions exactly. Every wait
 * goes through WaitUntil, which polls a condition every 20 ms and throws StepFailed after 30
 * seconds, so each Wait helper is a predicate built on a TryFind lookup. Control actions send or
 * post ordinary window messages, and failures surface as StepFailed with an ASCII-only
 * description.
 */
#include "e2e/Driver.h"

#include <algorithm>
#include <cwctype>

namespace e2e {

const std::wstring kIntro = L"Tallowbox 1.1.0";

namespace {

// Generous: a loaded machine under Wine can take many seconds to show a first window.
constexpr DWORD kTimeoutMs = 30000;
// Polling interval for WaitUntil; with kTimeoutMs a wait checks its condition roughly 1500 times
// before it gives up.
constexpr DWORD kPollMs = 20;

// Takes its argument by value so the copy can be lowered in place; towlower maps one UTF-16 unit
// at a time.
std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// Class names longer than 63 characters are cut off; if the call fails, the zeroed buffer gives an
// empty name.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

// A window belongs to the program when the process that created it has the id recorded at start;
// if the call fails, process stays 0.
bool OfProgram(HWND window, const Program& program) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == program.Id();
}

// EnumWindows callback: the LPARAM carries a pointer to the caller's vector, and returning TRUE
// keeps the enumeration going so every window is collected.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The same collector serves EnumChildWindows, which walks descendants at every depth, not only
// direct children.
BOOL CALLBACK CollectChild(HWND window, LPARAM windows) { return CollectTopLevel(window, windows); }

}  // namespace

std::string Narrow(const std::wstring& text) {
    std::string result;
    for (wchar_t c : text) result += c < 128 ? static_cast<char>(c) : '?';
    return result;
}

// Maps a rooted Unix path onto drive Z: and flips the slashes, so /tmp/a/b becomes Z:\tmp\a\b;
// paths not starting with '/' come back unchanged.
std::wstring WindowsPath(const std::wstring& path) {
    if (path.empty() || path[0] != L'/') return path;
    std::wstring result = L"Z:" + path;
    std::replace(result.begin(), result.end(), L'/', L'\\');
    return result;
}

Program::Program(const std::wstring& exePath) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // The folder name carries the driver's own process id, so each driver run gets its own folder.
    directory_ = std::wstring(temp) + L"tallowbox-e2e-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(directory_.c_str(), nullptr);

    // Quoted so a path with spaces stays one argument in the program's command line.
    std::wstring commandLine = L"\"" + exePath + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Handles are not inherited, and the program runs with its working directory in the new
    // folder; on failure, GetLastError goes into the message.
    if (!::CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, directory_.c_str(),
                          &startup, &started))
        throw StepFailed("cannot start " + Narrow(exePath) + ", error " + std::to_string(::GetLastError()));
    ::CloseHandle(started.hThread);
    // Only the process handle is kept; the thread handle was closed just above because nothing
    // uses it.
    process_ = started.hProcess;
    // The idle wait that follows is not checked, so a slow start still returns here and the later
    // Wait steps absorb the delay.
    id_ = started.dwProcessId;
    ::WaitForInputIdle(process_, kTimeoutMs);
}

// A zero-length wait returns WAIT_TIMEOUT only while the process runs, so only a live program is
// killed; waiting for it to end frees its working folder, and RemoveDirectoryW then removes the
// folder only if it is empty.
Program::~Program() {
    if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_, 1);
        ::WaitForSingleObject(process_, kTimeoutMs);
    }
    ::CloseHandle(process_);
    ::RemoveDirectoryW(directory_.c_str());
}

int Program::WaitExit() {
    // On a timeout this throws and leaves the still-running process for the destructor to
    // terminate.
    if (::WaitForSingleObject(process_, kTimeoutMs) != WAIT_OBJECT_0) throw StepFailed("the program did not end");
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    return static_cast<int>(code);
}

void Expect(bool condition, const std::string& what) {
    if (!condition) throw StepFailed("expected: " + what);
}

void WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The unsigned DWORD subtraction below stays correct across the GetTickCount wraparound. The
    // condition is checked before the first sleep, so a condition that is already true returns at
    // once.
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > kTimeoutMs) throw StepFailed("timed out waiting for: " + what);
        ::Sleep(kPollMs);
    }
}

// EnumWindows cannot be limited to one process, so every top-level window on the desktop is
// collected first and then filtered.
std::vector<HWND> Windows(const Program& program) {
    std::vector<HWND> all;
    ::EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> own;
    for (HWND window : all)
        if (OfProgram(window, program)) own.push_back(window);
    return own;
}

std::vector<HWND> VisibleWindows(const Program& program) {
    std::vector<HWND> visible;
    for (HWND window : Windows(program))
        if (::IsWindowVisible(window)) visible.push_back(window);
    return visible;
}

// Exact, case-sensitive caption match; the first visible match in enumeration order wins.
HWND TryFindWindow(const Program& program, const std::wstring& caption) {
    for (HWND window : VisibleWindows(program))
        if (Text(window) == caption) return window;
    return nullptr;
}

HWND WaitWindow(const Program& program, const std::wstring& caption) {
    HWND found = nullptr;
    // The lambda stores found as a side effect, so the handle from the successful poll is the one
    // returned.
    WaitUntil([&] { return (found = TryFindWindow(program, caption)) != nullptr; }, "window \"" + Narrow(caption) + "\"");
    return found;
}

// Unlike WaitWindow, this keeps the last match rather than the first, and it needs a Static
// control with exactly this text, which tells apart pages that share one caption.
HWND WaitPage(const Program& program, const std::wstring& caption, const std::wstring& text) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : VisibleWindows(program))
                if (Text(window) == caption && TryFindControl(window, L"Static", text)) found = window;
            return found != nullptr;
        },
        "window \"" + Narrow(caption) + "\" showing \"" + Narrow(text) + "\"");
    return found;
}

void WaitHidden(const Program& program, const std::wstring& caption) {
    // Succeeds once no visible window has the caption, whether it was hidden or destroyed.
    WaitUntil([&] { return TryFindWindow(program, caption) == nullptr; }, "window \"" + Narrow(caption) + "\" hidden");
}

std::vector<HWND> Controls(HWND window) {
    std::vector<HWND> all;
    ::EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::vector<HWND> Controls(HWND window, const std::wstring& className) {
    std::vector<HWND> matching;
    for (HWND control : Controls(window))
        if (Lower(ClassOf(control)) == Lower(className)) matching.push_back(control);
    return matching;
}

HWND TryFindControl(HWND window, const std::wstring& className, const std::wstring& caption) {
    for (HWND control : Controls(window, className))
        if (Text(control) == caption) return control;
    return nullptr;
}

HWND FindControl(HWND window, const std::wstring& className, const std::wstring& caption) {
    HWND control = TryFindControl(window, className, caption);
    // The message names the class, the caption and the caption of the window that was searched.
    if (!control) throw StepFailed("no " + Narrow(className) + " \"" + Narrow(caption) + "\" in \"" + Narrow(Text(window)) + "\"");
    return control;
}

std::vector<HWND> CheckBoxes(HWND window) {
    std::vector<HWND> boxes;
    for (HWND control : Controls(window, L"Button")) {
        // BS_TYPEMASK isolates the button kind from the other style bits; three-state and radio
        // buttons are not collected.
        const LONG type = ::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) boxes.push_back(control);
    }
    return boxes;
}

// BM_CLICK makes the button send its BN_CLICKED notification to its parent, as a real click does.
void Click(HWND control) { ::SendMessageW(control, BM_CLICK, 0, 0); }

void PostClick(HWND control) { ::PostMessageW(control, BM_CLICK, 0, 0); }

void SetText(HWND control, const std::wstring& text) {
    ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<std::wstring> ListItems(HWND list) {
    std::vector<std::wstring> items;
    // CB_GETCOUNT returns CB_ERR (-1) on failure, which skips the loop and yields no items.
    const LRESULT count = ::SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // CB_GETLBTEXTLEN excludes the terminator, so one extra unit is allocated; the string is
        // then cut to the length CB_GETLBTEXT reports.
        std::wstring item(static_cast<size_t>(::SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(static_cast<size_t>(::SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(item);
    }
    return items;
}

std::wstring SelectedItem(HWND list) {
    const LRESULT index = ::SendMessageW(list, CB_GETCURSEL, 0, 0);
    const std::vector<std::wstring> items = ListItems(list);
    // CB_GETCURSEL gives -1 when nothing is selected, which maps to an empty string, as does any
    // index past the items read.
    return index < 0 || index >= static_cast<LRESULT>(items.size()) ? L"" : items[static_cast<size_t>(index)];
}

// As a user's pick does: the selection moves and the list tells its window.
void SelectItem(HWND list, const std::wstring& item) {
    // The items are read first so the position found is the index CB_SETCURSEL needs; an item that
    // is not offered fails before any message is sent.
    const std::vector<std::wstring> items = ListItems(list);
    const auto found = std::find(items.begin(), items.end(), item);
    Expect(found != items.end(), "the list offers \"" + Narrow(item) + "\"");
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(found - items.begin()), 0);
    ::SendMessageW(::GetParent(list), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    // CB_SETCURSEL raises no notification by itself, hence the CBN_SELCHANGE sent to the parent
    // above; this check confirms the parent's handling left the selection on the item.
    Expect(SelectedItem(list) == item, "\"" + Narrow(item) + "\" chosen");
}

std::wstring Text(HWND control) {
    // At most 511 characters plus the terminator are read; longer text is cut, so it can never
    // equal a longer expected caption.
    wchar_t text[512] = {};
    ::SendMessageW(control, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

// Only BST_CHECKED counts; an indeterminate box reads as unchecked.
bool Checked(HWND control) { return ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool Enabled(HWND control) { return ::IsWindowEnabled(control); }

bool Visible(HWND control) { return ::IsWindowVisible(control); }

// Posted rather than sent, so a close that asks a modal question does not block the driver.
void Close(HWND window) { ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

// A STATIC popup created by the driver's own process and shown at once; because the program's
// windows are filtered by process id, it never appears among them.
ForeignWindow::ForeignWindow()
    : window_(::CreateWindowExW(0, L"STATIC", L"Another program", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 200, 100,
                                nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)) {
    Expect(window_ != nullptr, "a window of another program");
}

ForeignWindow::~ForeignWindow() { ::DestroyWindow(window_); }

void ForeignWindow::Activate() const {
    ::SetForegroundWindow(window_);
    // SetForegroundWindow can be refused, so the step waits until the foreground window has
    // actually changed instead of trusting its result.
    WaitUntil([&] { return ::GetForegroundWindow() == window_; }, "the other program in front");
}

void SwitchTo(HWND window) {
    ::SetForegroundWindow(window);
    // The same foreground wait as ForeignWindow::Activate.
    WaitUntil([&] { return ::GetForegroundWindow() == window; }, "the program in front again");
    ::SendMessageW(window, WM_NULL, 0, 0);  // the program has handled its activation
}

MessageBoxWindow WaitMessageBox(const Program& program) {
    MessageBoxWindow box{};
    WaitUntil(
        [&] {
            for (HWND window : VisibleWindows(program))
                if (ClassOf(window) == L"#32770") box.window = window;
            return box.window != nullptr;
        },
        "a message box");
    box.text = Text(::GetDlgItem(box.window, 0xFFFF));
    return box;
}

// Clicks the button by control ID, IDOK unless another is given, then waits until the box is
// destroyed or hidden; either one counts as closed.
void Answer(const MessageBoxWindow& box, int buttonId) {
    HWND button = ::GetDlgItem(box.window, buttonId);
    Expect(button != nullptr, "button " + std::to_string(buttonId) + " in the message box");
    Click(button);
    WaitUntil([&] { return !::IsWindow(box.window) || !::IsWindowVisible(box.window); }, "the message box closed");
}

void AnswerMessageBox(const Program& program, const std::wstring& expectedText) {
    const MessageBoxWindow box = WaitMessageBox(program);
    // The text must match exactly, including case.
    Expect(box.text == expectedText, "message \"" + Narrow(expectedText) + "\", got \"" + Narrow(box.text) + "\"");
    Answer(box);
}

}  // namespace e2e
