#pragma once
// The window toolkit's backend for a run without windows: showing a form
// makes it visible and active, message boxes are kept as words instead of
// shown, a question is answered with its safe answer ("No") and a text window
// with "Cancel", so nothing ever waits for a person.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Application.h"

namespace cli {

struct Message {
    std::wstring text;
    unsigned style;
};

class WindowlessBackend : public ui::Backend {
public:
    void FormCreated(ui::Form&) override {}
    void ShowForm(ui::Form& form) override;
    void HideForm(ui::Form& form) override;
    void ControlChanged(ui::Control& control) override;
    int MessageBox(ui::Form* owner, const std::wstring& text, const std::wstring& caption, unsigned style) override;
    int ShowTextWindow(ui::Form* owner, ui::TextWindow& window) override;
    void RunLoop() override {}
    void ServePendingMessages() override {}
    void Terminate() override {}
    std::uintptr_t WindowHandle(const ui::Form&) const override { return 0; }

    // Called with every message box as the program would have shown it.
    std::function<void(const Message&)> OnMessage;
    // Called when an image of a form becomes visible: a page's tick.
    std::function<void()> OnImageShown;

private:
    void Activate(ui::Form& form);
};

}  // namespace cli
