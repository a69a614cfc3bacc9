#pragma once
// Steps for driving the real program from outside, as a user would: start it,
// find its windows by caption and their controls by class and caption, click,
// type, read ticks and message boxes, and wait for each result with a timeout.
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e {

// The intro page's caption: where every scenario starts and comes back to.
extern const std::wstring kIntro;

// A step whose result did not appear in time, or appeared otherwise.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Narrow(const std::wstring& text);
// A Unix path as Wine sees it (drive Z:); Windows paths pass unchanged.
std::wstring WindowsPath(const std::wstring& path);

// The program under test, started in a folder of its own; ended when a
// scenario leaves it running.
class Program {
public:
    explicit Program(const std::wstring& exePath);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    DWORD Id() const { return id_; }
    const std::wstring& WorkingDirectory() const { return directory_; }
    int WaitExit();

private:
    std::wstring directory_;
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

void Expect(bool condition, const std::string& what);
void WaitUntil(const std::function<bool()>& condition, const std::string& what);

// Top-level windows of the program: all of them, shown or hidden, or the visible ones.
std::vector<HWND> Windows(const Program& program);
std::vector<HWND> VisibleWindows(const Program& program);
HWND TryFindWindow(const Program& program, const std::wstring& caption);  // visible only
HWND WaitWindow(const Program& program, const std::wstring& caption);
// The visible window with this caption that shows this text, for pages that share a caption.
HWND WaitPage(const Program& program, const std::wstring& caption, const std::wstring& text);
void WaitHidden(const Program& program, const std::wstring& caption);

// Controls: all of them, or those of a class, compared ignoring case ("Button", "Edit", "Static").
std::vector<HWND> Controls(HWND window);
std::vector<HWND> Controls(HWND window, const std::wstring& className);
HWND TryFindControl(HWND window, const std::wstring& className, const std::wstring& caption);
HWND FindControl(HWND window, const std::wstring& className, const std::wstring& caption);
std::vector<HWND> CheckBoxes(HWND window);

void Click(HWND control);       // returns after the program handled the click
void PostClick(HWND control);   // for a click that opens a modal box
void SetText(HWND control, const std::wstring& text);
// A drop-down list's items, its selected item ("" for none), and a user's pick.
std::vector<std::wstring> ListItems(HWND list);
std::wstring SelectedItem(HWND list);
void SelectItem(HWND list, const std::wstring& item);
std::wstring Text(HWND control);
bool Checked(HWND control);
bool Enabled(HWND control);
bool Visible(HWND control);
void Close(HWND window);        // the window's close box

// A visible window of another program (the driver's own), to take the
// activation away from the program under test.
class ForeignWindow {
public:
    ForeignWindow();
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;
    void Activate() const;

private:
    HWND window_;
};
// Makes a window of the program the foreground window, as a user switching to it would.
void SwitchTo(HWND window);

struct MessageBoxWindow {
    HWND window;
    std::wstring text;
};
MessageBoxWindow WaitMessageBox(const Program& program);
void Answer(const MessageBoxWindow& box, int buttonId = IDOK);
// Waits for a message box, checks its text and presses OK.
void AnswerMessageBox(const Program& program, const std::wstring& expectedText);

}  // namespace e2e
