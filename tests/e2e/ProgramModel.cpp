/*
 * Builds the program's own Application and Program on top of a backend that answers every window
 * request with nothing. This way the forms exist only as objects. ControlOf uses them to map a
 * control window of the real program to its model. It finds the form from the class name of the
 * control's parent window, then finds the control at the index taken from its dialog ID.
 */
#include "e2e/ProgramModel.h"

#include <stdexcept>

#include "win32/NativeControl.h"
#include "win32/Win32System.h"
// windows.h renames MessageBox; the backend below implements the toolkit's own.
#undef MessageBox
#include "app/Program.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace e2e {

namespace {

// Makes no windows: the forms are only read, never run.
class NoWindows : public ui::Backend {
public:
    void FormCreated(ui::Form&) override {}
    void ShowForm(ui::Form&) override {}
    void HideForm(ui::Form&) override {}
    void ControlChanged(ui::Control&) override {}
    // Any dialog the model might raise is answered as cancelled, without showing anything.
    int MessageBox(ui::Form*, const std::wstring&, const std::wstring&, unsigned) override { return ui::kIdCancel; }
    int ShowTextWindow(ui::Form*, ui::TextWindow&) override { return ui::kIdCancel; }
    void RunLoop() override {}
    void ServePendingMessages() override {}
    void Terminate() override {}
    std::uintptr_t WindowHandle(const ui::Form&) const override { return 0; }
};

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

}  // namespace

// Member order matters: backend and system are built before application and program, which are
// given them, and they are destroyed after them.
struct ProgramModel::Parts {
    NoWindows backend;
    win32::Win32System system;
    ui::Application application{backend};
    app::Program program{application, system};
};

ProgramModel::ProgramModel() : parts_(std::make_unique<Parts>()) {}

ProgramModel::~ProgramModel() = default;

const ui::Control* ProgramModel::ControlOf(HWND control) const {
    const ui::Form* form = nullptr;
    try {
        form = &parts_->application.FormOfClass(ClassOf(::GetParent(control)));
    } catch (const std::out_of_range&) {
        return nullptr;
    }
    const int index = win32::NativeControl::IndexOf(::GetDlgCtrlID(control));
    const auto& controls = form->Controls();
    // An ID that maps to a negative index or one past the form's last control also gives null.
    return index >= 0 && index < static_cast<int>(controls.size()) ? controls[index] : nullptr;
}

}  // namespace e2e
