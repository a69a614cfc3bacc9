#pragma once
// One form of the model as a top-level window: the frame, the client area
// painted white with the form's images and panels, and a NativeControl per
// control. Messages are turned into the model's user actions and activation.
#include <memory>
#include <vector>

#include "ui/Form.h"
#include "win32/NativeControl.h"

namespace win32 {

class FormWindow {
public:
    FormWindow(ui::Form& form, ViewContext& view);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND Handle() const { return window_.get(); }
    const ui::Form& Model() const { return form_; }
    void Show();
    void Hide();
    // Makes the visible window the active one; as the program's own doing, the activation counts.
    void BringToFront();
    void ControlChanged(const ui::Control& control);
    // Stops the window from reaching the model, which may already be gone.
    void Detach();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnCommand(int id, int code);
    void OnActivate(int state, bool minimised, HWND other);
    void OnClose();
    LRESULT OnControlColor(HDC dc, HWND control);
    bool OnSetCursor(HWND over);
    LRESULT OnGetDefaultId() const;

    void Create();
    void Activate(bool show);
    void FocusControl();
    NativeControl* ControlById(int id) const;
    NativeControl* ControlOf(HWND window) const;

    ui::Form& form_;
    ViewContext& view_;
    HWND handle_ = nullptr;             // known from WM_NCCREATE on, before window_ is set
    WindowOwner window_;
    std::vector<std::unique_ptr<NativeControl>> controls_;
    bool activationExpected_ = false;   // shown by the program; its activation counts
    HWND lastFocus_ = nullptr;
};

}  // namespace win32
