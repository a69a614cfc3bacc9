#pragma once
// The program's own forms, built here without windows, so a scenario can look
// up what the program asked of a control window (its font, say), which no
// other process can read from the window itself.
#include <windows.h>

#include <memory>

namespace ui { class Control; }

namespace e2e {

class ProgramModel {
public:
    ProgramModel();
    ~ProgramModel();
    ProgramModel(const ProgramModel&) = delete;
    ProgramModel& operator=(const ProgramModel&) = delete;

    // The model of a control window of the real program; null for windows of no form (message boxes).
    const ui::Control* ControlOf(HWND control) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace e2e
