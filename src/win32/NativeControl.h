#pragma once
// One control of the model as native windows on its form: creates them at the
// control's bounds, follows the model's state and turns notifications into
// the user actions of ui::Application. Images and panels have no window of
// their own; the form paints them.
#include <string>
#include <vector>

#include "ui/Control.h"
#include "win32/ViewContext.h"

namespace win32 {

class NativeControl {
public:
    // Each control owns the command ids firstId .. firstId + kIdsPerControl - 1;
    // control i of a form starts at FirstIdOf(i), clear of IDOK and IDCANCEL.
    static constexpr int kIdsPerControl = 16;
    static constexpr int FirstIdOf(int index) { return kFirstControlId + index * kIdsPerControl; }
    // The index of the control owning a command id, or -1.
    static constexpr int IndexOf(int id) { return id < kFirstControlId ? -1 : (id - kFirstControlId) / kIdsPerControl; }

    NativeControl(HWND form, ui::Control& model, int firstId, ViewContext& view);
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    ui::Control& Model() const { return model_; }
    int FirstId() const { return firstId_; }
    bool Shown() const;                 // visible together with every panel around it
    bool Painted() const;
    void Paint(HDC dc) const;
    bool IsClickableLabel(HWND window) const;
    bool IsDefaultButton() const;       // the button Enter presses, while it can be pressed

    void Sync();                        // brings the windows in line with the model
    void Command(int id, int code, bool inputBlocked);

private:
    static constexpr int kFirstControlId = 100;

    HWND Create(const wchar_t* windowClass, const std::wstring& text, DWORD style, const RECT& area, int id,
                DWORD exStyle = 0);
    void CreateRadioItems(const RECT& area);
    void CreateDirectoryEdit(const RECT& area);
    RECT Area() const;                  // bounds on the form's client area
    RECT LabelArea() const;
    bool EnabledWithParents() const;
    void SyncText();
    void SyncItems();                   // a drop-down list's items and selection
    void Browse();

    HWND form_;
    ui::Control& model_;
    int firstId_;
    ViewContext& view_;
    HWND main_ = nullptr;
    std::vector<HWND> items_;           // radio buttons of a group
    std::vector<std::wstring> shownItems_;  // what a drop-down list holds
    HWND browse_ = nullptr;             // the directory edit's "..." button
    bool settingText_ = false;          // the view itself is writing the edit's text
};

}  // namespace win32
