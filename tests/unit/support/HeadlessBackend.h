#pragma once
// The toolkit's backend without windows: showing a form makes it visible and
// active (running its activation), message boxes are recorded and answered
// from a script, and the message loop is left to the test.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ui/Application.h"

namespace support {

struct MessageRecord {
    ui::Form* owner;
    std::wstring text;
    std::wstring caption;
    unsigned style;
};

class HeadlessBackend : public ui::Backend {
public:
    void FormCreated(ui::Form&) override {}
    void ShowForm(ui::Form& form) override;
    void HideForm(ui::Form& form) override;
    void ControlChanged(ui::Control& control) override;
    // Answers with the next scripted answer, else the box's first button. As on
    // Windows, closing the box makes its owner the active window again.
    int MessageBox(ui::Form* owner, const std::wstring& text, const std::wstring& caption, unsigned style) override;
    // Answers with the next scripted answer (kIdOk or kIdCancel), else OK.
    int ShowTextWindow(ui::Form* owner, ui::TextWindow& window) override;
    void RunLoop() override {}
    void ServePendingMessages() override { ++servedMessages_; }
    void Terminate() override { terminateAsked_ = true; }
    std::uintptr_t WindowHandle(const ui::Form& form) const override;

    void ScriptAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<MessageRecord>& Messages() const { return messages_; }
    std::vector<std::wstring> MessageTexts() const;
    const std::vector<ui::TextWindow>& TextWindows() const { return textWindows_; }
    bool TerminateAsked() const { return terminateAsked_; }
    // How often a running job let the windows paint.
    int ServedMessages() const { return servedMessages_; }
    // Every state a progress bar was put in, in order: "shown 250", "hidden 1000".
    const std::vector<std::wstring>& BarStates() const { return barStates_; }
    // Class names of the forms this backend made active, in order.
    const std::vector<std::wstring>& Activations() const { return activations_; }

private:
    void Activate(ui::Form& form);
    int NextAnswer(int unscripted);

    std::deque<int> answers_;
    std::vector<MessageRecord> messages_;
    std::vector<ui::TextWindow> textWindows_;
    std::vector<std::wstring> activations_;
    std::vector<std::wstring> barStates_;
    bool terminateAsked_ = false;
    int servedMessages_ = 0;
};

}  // namespace support
