#pragma once
// The toolkit's controls as plain state plus click events. A backend renders
// them; every change is reported to the form so the backend can follow it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Form;

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::wstring face = L"Tahoma";
    int height = 11;             // pixels
    bool bold = false;
    bool underline = false;
    std::uint32_t color = 0;     // 0x00BBGGRR, as COLORREF
};

constexpr std::uint32_t kNavy = 0x00800000;
constexpr std::uint32_t kBlue = 0x00FF0000;

enum class Kind { Label, Button, CheckBox, RadioGroup, ComboBox, DirectoryEdit, Edit, Image, Panel, ProgressBar };

// Our own artwork, stored as resources of the program.
enum class Picture { None, BannerIntro, BannerIE, BannerFirefox, BannerOpera, BannerChrome, BannerSafari, BannerSafe, BottomBand, Tick, Logo };

class Control {
public:
    Control(Form& form, Kind kind, std::wstring name, Bounds bounds, Control* parent = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Owner() const { return form_; }
    Kind GetKind() const { return kind_; }
    const std::wstring& Name() const { return name_; }
    Control* Parent() const { return parent_; }  // a panel, or none for the form itself
    const Bounds& GetBounds() const { return bounds_; }

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);

    std::function<void()> OnClick;

protected:
    void Changed();

private:
    Form& form_;
    Kind kind_;
    std::wstring name_;
    Control* parent_;
    Bounds bounds_;
    std::wstring caption_;
    bool visible_ = true;
    bool enabled_ = true;
    Font font_;
};

class Label : public Control {
public:
    Label(Form& form, std::wstring name, Bounds bounds, std::wstring caption, Control* parent = nullptr);
    bool wordWrap = false;
};

class Button : public Control {
public:
    Button(Form& form, std::wstring name, Bounds bounds, std::wstring caption, bool isDefault = false);
    bool IsDefault() const { return default_; }

private:
    bool default_;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::wstring name, Bounds bounds, std::wstring caption, bool checked = true, bool enabled = true);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

private:
    bool checked_;
};

class RadioGroup : public Control {
public:
    RadioGroup(Form& form, std::wstring name, Bounds bounds, std::wstring caption, std::vector<std::wstring> items);
    const std::vector<std::wstring>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }  // -1 while nothing is selected
    void SetItemIndex(int index);
    bool ItemEnabled(int index) const { return itemEnabled_.at(index); }
    void SetItemEnabled(int index, bool enabled);

private:
    std::vector<std::wstring> items_;
    std::vector<bool> itemEnabled_;
    int itemIndex_ = -1;
};

// A drop-down list: the user picks one of its items, nothing else.
class ComboBox : public Control {
public:
    ComboBox(Form& form, std::wstring name, Bounds bounds);
    const std::vector<std::wstring>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }  // -1 while nothing is selected
    // New items with one of them selected (-1: none).
    void SetItems(std::vector<std::wstring> items, int index);
    void SetItemIndex(int index);

private:
    std::vector<std::wstring> items_;
    int itemIndex_ = -1;
};

// A one-line edit; the directory edit adds a browse button for the folder browser.
class Edit : public Control {
public:
    Edit(Form& form, Kind kind, std::wstring name, Bounds bounds, std::wstring text);
    const std::wstring& Text() const { return Caption(); }
    void SetText(const std::wstring& text) { SetCaption(text); }
    bool readOnly = false;   // the user may select and copy the text, not change it
};

class DirectoryEdit : public Edit {
public:
    DirectoryEdit(Form& form, std::wstring name, Bounds bounds, std::wstring text);
};

class Image : public Control {
public:
    Image(Form& form, std::wstring name, Bounds bounds, Picture picture, bool visible = true, Control* parent = nullptr);
    Picture GetPicture() const { return picture_; }

private:
    Picture picture_;
};

class Panel : public Control {
public:
    Panel(Form& form, std::wstring name, Bounds bounds);
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& form, std::wstring name, Bounds bounds);
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetRange(int max, int position);

private:
    int max_ = 100;
    int position_ = 0;
};

}  // namespace ui
