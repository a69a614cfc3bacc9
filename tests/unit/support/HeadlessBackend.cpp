/*
 * Implements the windowless backend. Activation is recorded by form class name and then handed to
 * the Application. Message boxes and text windows are logged, answered from a first-in, first-out
 * queue of scripted answers with a default, and then their owner is made active again. Progress
 * bar changes are logged as text, and window handles are made up from each form's position in the
 * application's form list.
 */
#include "unit/support/HeadlessBackend.h"

#include <algorithm>
#include <iterator>

#include "ui/Control.h"
#include "ui/Form.h"

namespace support {

namespace {
// The program asks only OK and Yes/No questions.
int FirstButton(unsigned style) { return (style & 0xF) == ui::kMbYesNo ? ui::kIdYes : ui::kIdOk; }
}  // namespace

// The class name is recorded before the Application runs the form's activation.
void HeadlessBackend::Activate(ui::Form& form) {
    activations_.push_back(form.ClassName());
    form.App().Activate(form);
}

// Showing the active window again does not activate it a second time.
void HeadlessBackend::ShowForm(ui::Form& form) {
    // Computed before the visible state is set, since setting it would change the first part of
    // the test.
    const bool active = form.Visible() && form.App().ActiveForm() == &form;
    form.SetVisibleState(true);
    if (!active) Activate(form);
}

void HeadlessBackend::ControlChanged(ui::Control& control) {
    // Only progress bars are recorded; changes to any other control are ignored.
    if (control.GetKind() != ui::Kind::ProgressBar) return;
    const auto& bar = static_cast<const ui::ProgressBar&>(control);
    barStates_.push_back((bar.Visible() ? L"shown " : L"hidden ") + std::to_wstring(bar.Position()));
}

void HeadlessBackend::HideForm(ui::Form& form) {
    form.SetVisibleState(false);
    // Hiding the active form leaves no form active; no other form is chosen.
    if (form.App().ActiveForm() == &form) form.App().SetActiveForm(nullptr);
}

int HeadlessBackend::MessageBox(ui::Form* owner, const std::wstring& text, const std::wstring& caption,
                                unsigned style) {
    messages_.push_back({owner, text, caption, style});
    // The answer is taken before the owner is reactivated. With nothing scripted, a Yes/No box
    // answers kIdYes and any other style answers kIdOk.
    const int answer = NextAnswer(FirstButton(style));
    if (owner) Activate(*owner);
    return answer;
}

int HeadlessBackend::ShowTextWindow(ui::Form* owner, ui::TextWindow& window) {
    // The window is stored by value in the log.
    textWindows_.push_back(window);
    const int answer = NextAnswer(ui::kIdOk);
    if (owner) Activate(*owner);
    return answer;
}

// Message boxes and text windows share one queue, so scripted answers are used in the order the
// dialogs appear.
int HeadlessBackend::NextAnswer(int unscripted) {
    if (answers_.empty()) return unscripted;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// The first form gets 0x10000 and the third gets 0x10020. A form missing from the list takes the
// index one past the end.
std::uintptr_t HeadlessBackend::WindowHandle(const ui::Form& form) const {
    const auto& forms = form.App().Forms();
    const auto position = std::find(forms.begin(), forms.end(), &form) - forms.begin();
    return 0x10000 + 0x10 * static_cast<std::uintptr_t>(position);
}

std::vector<std::wstring> HeadlessBackend::MessageTexts() const {
    std::vector<std::wstring> texts;
    std::transform(messages_.begin(), messages_.end(), std::back_inserter(texts),
                   [](const MessageRecord& message) { return message.text; });
    return texts;
}

}  // namespace support
