/*
 * Drives the whole program by window class and control name, as a user would. The constructor
 * builds the Program on the application and the fake system, lets the scene prepare the system,
 * and then runs the application. Every input looks its window up by class and its control by name
 * or caption, then hands the input to the Application, which decides whether it is taken.
 */
#include "unit/support/Wizard.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Text.h"

namespace support {

// The system, backend and app members come before program_, so they exist before the Program is
// built. The scene therefore runs after the Program is made but before the application starts.
Wizard::Wizard(const std::function<void(fake::FakeSystem&)>& scene) : program_(app, system) {
    if (scene) scene(system);
    app.Run();
}

std::vector<std::wstring> Wizard::VisibleWindows() const {
    std::vector<std::wstring> visible;
    for (const ui::Form* form : app.Forms())
        if (form->Visible()) visible.push_back(form->ClassName());
    return visible;
}

// The name is tried first. The caption search skips edits and directory edits, so typed text can
// never be mistaken for a caption.
ui::Control& Wizard::Control(const std::wstring& className, const std::wstring& nameOrCaption) const {
    const ui::Form& form = Window(className);
    if (ui::Control* named = form.Find(nameOrCaption)) return *named;
    const auto& controls = form.Controls();
    const auto captioned = std::find_if(controls.begin(), controls.end(), [&](const ui::Control* control) {
        return control->GetKind() != ui::Kind::DirectoryEdit && control->GetKind() != ui::Kind::Edit &&
               control->Caption() == nameOrCaption;
    });
    if (captioned == controls.end())
        throw std::invalid_argument("no control " + platform::ToUtf8(nameOrCaption) + " on " + platform::ToUtf8(className));
    return **captioned;
}

bool Wizard::Click(const std::wstring& className, const std::wstring& nameOrCaption) {
    return app.Click(Control(className, nameOrCaption));
}

bool Wizard::Tick(const std::wstring& className, const std::wstring& nameOrCaption, bool ticked) {
    // A control that is not a check box makes the reference cast throw std::bad_cast. A box
    // already in the wanted state counts as taken without a click.
    auto& box = dynamic_cast<ui::CheckBox&>(Control(className, nameOrCaption));
    return box.Checked() == ticked || app.Click(box);
}

namespace {
// Gives the position of the first equal item, or throws with the item and group named.
int IndexOf(const std::vector<std::wstring>& items, const std::wstring& item, const std::wstring& group) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) throw std::invalid_argument("no item " + platform::ToUtf8(item) + " in " + platform::ToUtf8(group));
    return static_cast<int>(found - items.begin());
}
}  // namespace

bool Wizard::Select(const std::wstring& className, const std::wstring& group, const std::wstring& item) {
    ui::Control& control = Control(className, group);
    // A drop-down list is tried first; anything else must be a radio group, or the cast throws.
    if (auto* list = dynamic_cast<ui::ComboBox*>(&control)) return app.Select(*list, IndexOf(list->Items(), item, group));
    auto& radio = dynamic_cast<ui::RadioGroup&>(control);
    return app.Select(radio, IndexOf(radio.Items(), item, group));
}

bool Wizard::Type(const std::wstring& className, const std::wstring& edit, const std::wstring& text) {
    return app.Type(Get<ui::Edit>(className, edit), text);
}

void Wizard::Close(const std::wstring& className) { app.Close(Window(className)); }

// Activates the window through the application directly, without going through the backend.
void Wizard::ReturnTo(const std::wstring& className) { app.Activate(Window(className)); }

// The two radio groups and the button belong to the intro form "TForm1". Whether each input was
// taken is not checked here.
void Wizard::Choose(const std::wstring& operation, const std::wstring& browser) {
    Select(L"TForm1", L"RadioGroup1", operation);
    if (!browser.empty()) Select(L"TForm1", L"RadioGroup2", browser);
    Click(L"TForm1", L"Next >");
}

}  // namespace support
