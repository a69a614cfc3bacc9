#include "cli/WindowlessBackend.h"

#include "ui/Control.h"
#include "ui/Form.h"

namespace cli {

void WindowlessBackend::Activate(ui::Form& form) { form.App().Activate(form); }

// Showing the active window again does not activate it a second time.
void WindowlessBackend::ShowForm(ui::Form& form) {
    const bool active = form.Visible() && form.App().ActiveForm() == &form;
    form.SetVisibleState(true);
    if (!active) Activate(form);
}

void WindowlessBackend::HideForm(ui::Form& form) {
    form.SetVisibleState(false);
    if (form.App().ActiveForm() == &form) form.App().SetActiveForm(nullptr);
}

void WindowlessBackend::ControlChanged(ui::Control& control) {
    if (control.GetKind() == ui::Kind::Image && control.Visible() && OnImageShown) OnImageShown();
}

// A box closes at once; as on Windows, its owner is the active window again.
int WindowlessBackend::MessageBox(ui::Form* owner, const std::wstring& text, const std::wstring&, unsigned style) {
    if (OnMessage) OnMessage({text, style});
    if (owner) Activate(*owner);
    return (style & 0xF) == ui::kMbYesNo ? ui::kIdNo : ui::kIdOk;
}

int WindowlessBackend::ShowTextWindow(ui::Form* owner, ui::TextWindow& window) {
    if (OnMessage) OnMessage({window.text, ui::kMbOk});
    if (owner) Activate(*owner);
    return ui::kIdCancel;
}

}  // namespace cli
