/*
 * Turns input reported by a backend into model changes and handler runs, and keeps the registered
 * forms, the first of which is the main form. Input methods refuse anything while a handler runs
 * or when the target cannot be reached. Every handler goes through Dispatch, which counts nesting
 * in busy_ and turns exceptions into an error box owned by the active form.
 */
#include "ui/Application.h"

#include <stdexcept>

#include "ui/Control.h"
#include "ui/Form.h"
#include "platform/Text.h"

namespace ui {

Application::Application(Backend& backend) : backend_(backend) {}

void Application::Register(Form& form) { forms_.push_back(&form); }

Form& Application::FormOfClass(const std::wstring& className) const {
    for (Form* form : forms_)
        if (form->ClassName() == className) return *form;
    throw std::out_of_range("no window of this class");
}

std::uintptr_t Application::MainWindowHandle() const {
    // Zero when no form was ever registered.
    return MainForm() ? backend_.WindowHandle(*MainForm()) : 0;
}

void Application::Run() {
    // Each form is announced to the backend before the main one is shown, so all windows exist
    // when its activation runs.
    for (Form* form : forms_) backend_.FormCreated(*form);
    if (Form* main = MainForm()) main->Show();
    // A handler run during that first activation may already have called Terminate; the loop is
    // then skipped.
    if (!terminated_) backend_.RunLoop();
}

void Application::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    backend_.Terminate();
}

int Application::MessageBox(const std::wstring& text, const std::wstring& caption, unsigned style) {
    return backend_.MessageBox(active_, text, caption, style);
}

int Application::ShowTextWindow(TextWindow& window) { return backend_.ShowTextWindow(active_, window); }

void Application::ShowMessage(const std::wstring& text) { MessageBox(text, title_, kMbOk); }

void Application::ReportError(const std::exception& error) {
    MessageBox(platform::FromUtf8(error.what()), title_, kMbOk | kMbIconError);
}

namespace {
// True only when the control and every panel above it are visible and enabled and its form is
// visible, so hiding a panel blocks every control on it.
bool Reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return control.Owner().Visible();
}
}  // namespace

bool Application::Click(Control& control) {
    if (Busy() || !Reachable(control)) return false;
    if (control.GetKind() == Kind::CheckBox) {
        auto& box = static_cast<CheckBox&>(control);
        // The box toggles before OnClick runs, so the handler reads the new state.
        box.SetChecked(!box.Checked());
    }
    if (control.OnClick) Dispatch(control.OnClick);
    return true;
}

bool Application::Select(RadioGroup& group, int index) {
    // The range check comes first so that ItemEnabled, which uses at(), never sees an index it
    // would throw on.
    if (Busy() || !Reachable(group) || index < 0 || index >= static_cast<int>(group.Items().size()) ||
        !group.ItemEnabled(index))
        return false;
    group.SetItemIndex(index);
    if (group.OnClick) Dispatch(group.OnClick);
    return true;
}

bool Application::Select(ComboBox& list, int index) {
    if (Busy() || !Reachable(list) || index < 0 || index >= static_cast<int>(list.Items().size())) return false;
    list.SetItemIndex(index);
    if (list.OnClick) Dispatch(list.OnClick);
    return true;
}

bool Application::Type(Edit& edit, const std::wstring& text) {
    if (Busy() || !Reachable(edit)) return false;
    edit.SetText(text);
    return true;
}

void Application::Close(Form& form) {
    if (Busy()) return;
    if (form.OnClose) Dispatch(form.OnClose);
}

void Application::Activate(Form& form) {
    active_ = &form;
    if (form.OnActivate) Dispatch(form.OnActivate);
}

void Application::Dispatch(const std::function<void()>& handler) {
    // A counter rather than a flag: Activate does not check Busy, so Dispatch can nest, and the
    // inner run must not end the outer run's busy state.
    ++busy_;
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        MessageBox(L"Unknown error", title_, kMbOk | kMbIconError);
    }
    --busy_;
}

}  // namespace ui
