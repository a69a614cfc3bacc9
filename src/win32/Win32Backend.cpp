#include "win32/Win32Backend.h"

#include "ui/Control.h"
#include "win32/MessagePump.h"
#include "win32/TextWindowDialog.h"

namespace win32 {

Win32Backend::Win32Backend(HINSTANCE instance) : view_(instance) {}

Win32Backend::~Win32Backend() {
    // The forms are gone by now; no window may reach them while the others close.
    for (const FormView& view : forms_)
        if (view.window) view.window->Detach();
}

void Win32Backend::FormCreated(ui::Form& form) { forms_.push_back({&form, nullptr}); }

void Win32Backend::ShowForm(ui::Form& form) {
    for (FormView& view : forms_) {
        if (view.form != &form) continue;
        if (!view.window) view.window = std::make_unique<FormWindow>(form, view_);
        view.window->Show();
        return;
    }
}

void Win32Backend::HideForm(ui::Form& form) {
    FormWindow* window = WindowOf(form);
    if (!window) return;
    const bool wasActive = ::GetActiveWindow() == window->Handle();
    window->Hide();
    // The program hands the activation back to the form that had it before, not
    // to whatever window Windows picks next.
    if (wasActive)
        if (FormWindow* previous = LastActiveVisible()) previous->BringToFront();
}

void Win32Backend::ControlChanged(ui::Control& control) {
    // A form that has no window yet gets the model's state when it is made.
    if (FormWindow* window = WindowOf(control.Owner())) window->ControlChanged(control);
}

int Win32Backend::MessageBox(ui::Form* owner, const std::wstring& text, const std::wstring& caption, unsigned style) {
    const FormWindow* window = owner ? WindowOf(*owner) : nullptr;
    HWND ownerHandle = window ? window->Handle() : ::GetActiveWindow();
    OpenBox open(view_);
    return ::MessageBoxW(ownerHandle, text.c_str(), caption.c_str(), style);
}

int Win32Backend::ShowTextWindow(ui::Form* owner, ui::TextWindow& window) {
    const FormWindow* form = owner ? WindowOf(*owner) : nullptr;
    OpenBox open(view_);
    const int answer = ShowTextWindowDialog(view_.instance, form ? form->Handle() : ::GetActiveWindow(), window);
    return answer == IDOK ? ui::kIdOk : ui::kIdCancel;
}

void Win32Backend::RunLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Enter and the other dialog keys work on every form.
        const FormWindow* form = WindowOf(::GetAncestor(message.hwnd, GA_ROOT));
        if (form && ::IsDialogMessageW(form->Handle(), &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32Backend::ServePendingMessages() { win32::ServePendingMessages(); }

void Win32Backend::Terminate() { ::PostQuitMessage(0); }

std::uintptr_t Win32Backend::WindowHandle(const ui::Form& form) const {
    const FormWindow* window = WindowOf(form);
    return window ? reinterpret_cast<std::uintptr_t>(window->Handle()) : 0;
}

FormWindow* Win32Backend::WindowOf(const ui::Form& form) const {
    for (const FormView& view : forms_)
        if (view.form == &form) return view.window.get();
    return nullptr;
}

FormWindow* Win32Backend::LastActiveVisible() const {
    for (HWND handle : view_.lastActive)
        if (::IsWindowVisible(handle)) return WindowOf(handle);
    return nullptr;
}

FormWindow* Win32Backend::WindowOf(HWND handle) const {
    if (!handle) return nullptr;
    for (const FormView& view : forms_)
        if (view.window && view.window->Handle() == handle) return view.window.get();
    return nullptr;
}

}  // namespace win32
