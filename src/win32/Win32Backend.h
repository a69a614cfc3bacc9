#pragma once
// The real ui::Backend: every form as a FormWindow, made when the form is
// first shown and kept for the life of the process, message boxes and the
// message loop. A form that was never shown has no window: making all of them
// at start would keep the first page off the screen for several times as long.
#include <memory>
#include <vector>

#include "win32/FormWindow.h"

// windows.h renames MessageBox; the backend implements the toolkit's own.
// Files that see both include this header before ui/Application.h.
#undef MessageBox
#include "ui/Application.h"

namespace win32 {

class Win32Backend : public ui::Backend {
public:
    explicit Win32Backend(HINSTANCE instance);
    ~Win32Backend() override;

    void FormCreated(ui::Form& form) override;
    void ShowForm(ui::Form& form) override;
    void HideForm(ui::Form& form) override;
    void ControlChanged(ui::Control& control) override;
    int MessageBox(ui::Form* owner, const std::wstring& text, const std::wstring& caption, unsigned style) override;
    int ShowTextWindow(ui::Form* owner, ui::TextWindow& window) override;
    void RunLoop() override;
    void ServePendingMessages() override;
    void Terminate() override;
    std::uintptr_t WindowHandle(const ui::Form& form) const override;

private:
    // A form in the order the model made it, with its window once it was shown.
    struct FormView {
        ui::Form* form;
        std::unique_ptr<FormWindow> window;
    };

    FormWindow* WindowOf(const ui::Form& form) const;
    FormWindow* WindowOf(HWND handle) const;
    FormWindow* LastActiveVisible() const;

    ViewContext view_;
    std::vector<FormView> forms_;
};

}  // namespace win32
