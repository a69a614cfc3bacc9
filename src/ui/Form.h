#pragma once
// A window of the program: caption, client size, visibility, its controls in
// creation order (which is also the tab order) and its two events.
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Application;
class Control;

enum class FrameStyle {
    Wizard,      // system menu and minimise button
    Dialog,      // dialog border, system menu
    SystemMenu,  // title bar with system menu only
};

class Form {
public:
    Form(Application& app, std::wstring className, std::wstring caption, int clientWidth, int clientHeight,
         FrameStyle style = FrameStyle::Wizard);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& App() const { return app_; }
    const std::wstring& ClassName() const { return className_; }
    const std::wstring& Caption() const { return caption_; }
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    FrameStyle Style() const { return style_; }
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* Find(const std::wstring& name) const;

    bool Visible() const { return visible_; }
    // Showing makes the form visible and, through the backend, the active window.
    void Show();
    void Hide();

    std::function<void()> OnActivate;
    std::function<void()> OnClose;

    // Called by controls and backends.
    void Register(Control& control);
    void ControlChanged(Control& control);
    void SetVisibleState(bool visible) { visible_ = visible; }

private:
    Application& app_;
    std::wstring className_;
    std::wstring caption_;
    int width_;
    int height_;
    FrameStyle style_;
    bool visible_ = false;
    std::vector<Control*> controls_;
};

}  // namespace ui
