/*
 * Builds and runs the native top-level window for one model form. It creates the window and one
 * NativeControl per model control, with ids derived from the control's index, and routes window
 * messages to painting, commands, activation and closing. The window procedure finds the object
 * through the window's user data, which is set on WM_NCCREATE and cleared by Detach.
 */
#include "win32/FormWindow.h"

#include <algorithm>
#include <stdexcept>

#include "ui/Application.h"
#include "win32/res/resource.h"

namespace win32 {

namespace {

struct Frame {
    DWORD style;
    DWORD exStyle;
};

// Values outside the three styles fall back to an ordinary overlapped window.
Frame FrameFor(ui::FrameStyle style) {
    switch (style) {
        case ui::FrameStyle::Wizard: return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0};
        case ui::FrameStyle::Dialog: return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
        case ui::FrameStyle::SystemMenu: return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0};
    }
    return {WS_OVERLAPPEDWINDOW, 0};
}

void RegisterFormClass(HINSTANCE instance, const std::wstring& name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_TALLOWBOX));
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name.c_str();
    // A class name registered before is accepted; any other failure throws.
    if (!::RegisterClassExW(&windowClass) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Cannot register a window class");
}

bool BelongsToThisProcess(HWND window) {
    DWORD process = 0;
    // A null window, as when activation comes from no window, counts as foreign.
    return window && ::GetWindowThreadProcessId(window, &process) && process == ::GetCurrentProcessId();
}

}  // namespace

FormWindow::FormWindow(ui::Form& form, ViewContext& view) : form_(form), view_(view) {
    // The window must exist first because every child is created with its handle; ids come from
    // FirstIdOf so that IndexOf can map a command back to its slot.
    Create();
    const auto& controls = form_.Controls();
    for (size_t i = 0; i < controls.size(); ++i)
        controls_.push_back(
            std::make_unique<NativeControl>(Handle(), *controls[i], NativeControl::FirstIdOf(static_cast<int>(i)), view_));
    for (const auto& control : controls_) control->Sync();
}

// Runs before the members are destroyed, so messages sent while window_ is torn down find no
// object and go to DefWindowProc.
FormWindow::~FormWindow() { Detach(); }

void FormWindow::Detach() {
    if (handle_) ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
}

void FormWindow::Create() {
    RegisterFormClass(view_.instance, form_.ClassName(), &FormWindow::Procedure);
    const Frame frame = FrameFor(form_.Style());
    const DWORD style = frame.style | WS_CLIPCHILDREN;
    RECT outer{0, 0, form_.ClientWidth(), form_.ClientHeight()};
    ::AdjustWindowRectEx(&outer, style, FALSE, frame.exStyle);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // Passing this lets Procedure set handle_ during creation, before window_ holds the handle.
    window_.reset(::CreateWindowExW(frame.exStyle, form_.ClassName().c_str(), form_.Caption().c_str(), style, left, top,
                                    width, height, nullptr, nullptr, view_.instance, this));
    if (!window_) throw std::runtime_error("Cannot create a window");
}

void FormWindow::Show() {
    // The model turns visible first, so handlers run by the activation already see the form as
    // visible.
    form_.SetVisibleState(true);
    Activate(true);
}

void FormWindow::BringToFront() { Activate(false); }

void FormWindow::Activate(bool show) {
    // The activation this causes runs the form's OnActivate, unless the window is active already.
    activationExpected_ = ::GetActiveWindow() != handle_;
    if (show) ::ShowWindow(handle_, SW_SHOW);
    ::SetForegroundWindow(handle_);
    // If activation happened inside the call, OnActivate has already consumed the flag. Otherwise
    // the flag stays set, so a later WM_ACTIVATE still counts.
    if (::GetActiveWindow() == handle_) activationExpected_ = false;
}

void FormWindow::Hide() {
    form_.SetVisibleState(false);
    ::ShowWindow(handle_, SW_HIDE);
}

// Walks each native control's chain of model parents; a change to an unrelated control touches
// nothing.
void FormWindow::ControlChanged(const ui::Control& control) {
    for (const auto& native : controls_) {
        // Whatever sits on a panel follows the panel's visibility and enabling.
        bool affected = &native->Model() == &control;
        for (const ui::Control* parent = native->Model().Parent(); parent && !affected; parent = parent->Parent())
            affected = parent == &control;
        if (affected) native->Sync();
    }
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries the create parameters; anything arriving
    // earlier finds no user data and gets default handling.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
    // Exceptions must not leave the window procedure, so they are reported and the message returns
    // 0.
    try {
        return self->OnMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        self->form_.App().ReportError(error);
    } catch (...) {
        self->form_.App().ReportError(std::runtime_error("Unknown error"));
    }
    return 0;
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam), HIWORD(wParam) != 0, reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
            // When the cursor is not over a clickable label, default handling sets the normal
            // cursor.
            break;
        case DM_GETDEFID: return OnGetDefaultId();
        default: break;
    }
    return ::DefWindowProcW(handle_, message, wParam, lParam);
}

void FormWindow::OnPaint() {
    PaintScope paint(handle_);
    // Only controls the form draws itself, and only while they are shown, go onto the form's DC.
    for (const auto& control : controls_)
        if (control->Painted() && control->Shown()) control->Paint(paint.Dc());
}

void FormWindow::OnCommand(int id, int code) {
    if (NativeControl* control = ControlById(id)) control->Command(id, code, InputBlocked(view_, form_.App()));
}

void FormWindow::OnActivate(int state, bool minimised, HWND other) {
    if (state == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        // Remembers the focused child on deactivation so that FocusControl can restore it.
        if (focus && ::IsChild(handle_, focus)) lastFocus_ = focus;
        return;
    }
    auto& order = view_.lastActive;
    // Moves this window to the front of the most-recently-active list, removing any earlier entry.
    order.erase(std::remove(order.begin(), order.end(), handle_), order.end());
    order.insert(order.begin(), handle_);
    if (!minimised) FocusControl();
    // Coming back from another window of the program counts; from another application it does not.
    const bool counts = activationExpected_ || BelongsToThisProcess(other);
    activationExpected_ = false;
    if (counts) form_.App().Activate(form_);
}

void FormWindow::FocusControl() {
    HWND target = nullptr;
    // Order: the last focused child if it is still visible and enabled, then the first default
    // button, then the first tab stop, else the window itself.
    if (lastFocus_ && ::IsWindowVisible(lastFocus_) && ::IsWindowEnabled(lastFocus_)) target = lastFocus_;
    for (const auto& control : controls_)
        if (!target && control->IsDefaultButton()) target = ::GetDlgItem(handle_, control->FirstId());
    if (!target) target = ::GetNextDlgTabItem(handle_, nullptr, FALSE);
    ::SetFocus(target ? target : handle_);
}

void FormWindow::OnClose() {
    // WM_CLOSE never reaches DefWindowProc, so the window is not destroyed here; the form's
    // OnClose decides what happens.
    if (!InputBlocked(view_, form_.App())) form_.App().Close(form_);
}

LRESULT FormWindow::OnControlColor(HDC dc, HWND window) {
    if (const NativeControl* control = ControlOf(window)) ::SetTextColor(dc, control->Model().GetFont().color);
    ::SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(::GetStockObject(WHITE_BRUSH));
}

bool FormWindow::OnSetCursor(HWND over) {
    const NativeControl* control = ControlOf(over);
    if (!control || !control->IsClickableLabel(over)) return false;
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return true;
}

LRESULT FormWindow::OnGetDefaultId() const {
    for (const auto& control : controls_)
        if (control->IsDefaultButton()) return MAKELRESULT(control->FirstId(), DC_HASDEFID);
    return 0;
}

NativeControl* FormWindow::ControlById(int id) const {
    const int index = NativeControl::IndexOf(id);
    // Ids outside the control list, such as those of unrelated windows, find nothing.
    if (index < 0 || index >= static_cast<int>(controls_.size())) return nullptr;
    return controls_[index].get();
}

NativeControl* FormWindow::ControlOf(HWND window) const {
    // Only direct children of this window are looked up, by their control id.
    return window && ::GetParent(window) == handle_ ? ControlById(::GetDlgCtrlID(window)) : nullptr;
}

}  // namespace win32
