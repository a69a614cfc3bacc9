#pragma once
// The program object: title, the forms in creation order, the message boxes
// and the standard error report. What it cannot decide itself (real windows,
// activation, the message loop) it asks of its Backend.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Control;
class ComboBox;
class Edit;
class Form;
class RadioGroup;

// MessageBox styles and answers, with the Windows values.
constexpr unsigned kMbOk = 0x0;
constexpr unsigned kMbYesNo = 0x4;
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconQuestion = 0x20;
constexpr unsigned kMbIconWarning = 0x30;
constexpr unsigned kMbIconInformation = 0x40;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// A window that shows a text read-only, with OK, Cancel and one check box.
struct TextWindow {
    std::wstring caption;
    std::wstring text;            // lines end with '\n'
    std::wstring okCaption;
    std::wstring cancelCaption;
    std::wstring checkCaption;
    bool checked = true;          // as the user left it
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void FormCreated(Form& form) = 0;
    virtual void ShowForm(Form& form) = 0;   // visible and active; activation runs OnActivate
    virtual void HideForm(Form& form) = 0;
    virtual void ControlChanged(Control& control) = 0;
    virtual int MessageBox(Form* owner, const std::wstring& text, const std::wstring& caption, unsigned style) = 0;
    // Modal: kIdOk or kIdCancel, with window.checked as the user left it.
    virtual int ShowTextWindow(Form* owner, TextWindow& window) = 0;
    virtual void RunLoop() = 0;      // returns once Terminate was asked
    // Lets the windows paint from inside a running handler; input stays refused.
    virtual void ServePendingMessages() = 0;
    virtual void Terminate() = 0;
    virtual std::uintptr_t WindowHandle(const Form& form) const = 0;
};

class Application {
public:
    explicit Application(Backend& backend);

    const std::wstring& Title() const { return title_; }
    void SetTitle(const std::wstring& title) { title_ = title; }
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    // The one window of a class; every window class has exactly one instance.
    // Throws std::out_of_range for a class the program never created.
    Form& FormOfClass(const std::wstring& className) const;
    std::uintptr_t MainWindowHandle() const;

    // The form that is the program's active window, or none.
    Form* ActiveForm() const { return active_; }
    void SetActiveForm(Form* form) { active_ = form; }

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // A modal box owned by the active form.
    int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned style);
    // A modal text window owned by the active form.
    int ShowTextWindow(TextWindow& window);
    // The pages' plain refusal: OK button, the title as caption.
    void ShowMessage(const std::wstring& text);
    // The standard error report: the error's text in a message box; the program goes on.
    void ReportError(const std::exception& error);

    // What a user does, as a backend reports it. Each refuses what a user could
    // not do: a hidden or disabled control or form item, or anything while a
    // handler runs. Returns whether the input was taken.
    bool Click(Control& control);        // a button's click; a check box toggles first
    bool Select(RadioGroup& group, int index);  // selects the item, then the group's click
    bool Select(ComboBox& list, int index);     // selects the item, then the list's click
    bool Type(Edit& edit, const std::wstring& text);
    void Close(Form& form);              // the window's close box
    // The form became the program's active window coming from another window of
    // the program (or was shown by it): runs its OnActivate.
    void Activate(Form& form);

    // Runs an event handler. Exceptions end at the report; while a handler runs
    // the program is busy and no other control takes input.
    void Dispatch(const std::function<void()>& handler);
    bool Busy() const { return busy_ > 0; }
    // A long job calls this between its steps so the windows keep painting.
    void ServePendingMessages() { backend_.ServePendingMessages(); }

    Backend& GetBackend() const { return backend_; }
    void Register(Form& form);

private:
    Backend& backend_;
    std::wstring title_;
    std::vector<Form*> forms_;
    Form* active_ = nullptr;
    bool terminated_ = false;
    int busy_ = 0;
};

}  // namespace ui
