/*
 * Holds each control's state and reports every real change to its owning form, which passes it on
 * to the backend. The base constructor registers the control with its form before any derived
 * member is set, so the form's list follows creation order. Setters compare first and return
 * without a report when nothing changes.
 */
#include "ui/Control.h"

#include <utility>

#include "ui/Form.h"

namespace ui {

Control::Control(Form& form, Kind kind, std::wstring name, Bounds bounds, Control* parent)
    : form_(form), kind_(kind), name_(std::move(name)), parent_(parent), bounds_(bounds) {
    // Runs before the derived constructor body, so a control is already in Form::Controls when its
    // caption or items are set.
    form_.Register(*this);
}

void Control::Changed() { form_.ControlChanged(*this); }

void Control::SetCaption(const std::wstring& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    Changed();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}

// Unlike the other setters, this reports even when the font is unchanged.
void Control::SetFont(const Font& font) {
    font_ = font;
    Changed();
}

Label::Label(Form& form, std::wstring name, Bounds bounds, std::wstring caption, Control* parent)
    : Control(form, Kind::Label, std::move(name), bounds, parent) {
    // An empty caption equals the default and produces no report.
    SetCaption(caption);
}

Button::Button(Form& form, std::wstring name, Bounds bounds, std::wstring caption, bool isDefault)
    : Control(form, Kind::Button, std::move(name), bounds), default_(isDefault) {
    SetCaption(caption);
}

CheckBox::CheckBox(Form& form, std::wstring name, Bounds bounds, std::wstring caption, bool checked, bool enabled)
    : Control(form, Kind::CheckBox, std::move(name), bounds), checked_(checked) {
    SetCaption(caption);
    SetEnabled(enabled);
}

void CheckBox::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Changed();
}

RadioGroup::RadioGroup(Form& form, std::wstring name, Bounds bounds, std::wstring caption, std::vector<std::wstring> items)
    : Control(form, Kind::RadioGroup, std::move(name), bounds), items_(std::move(items)), itemEnabled_(items_.size(), true) {
    SetCaption(caption);
}

void RadioGroup::SetItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Changed();
}

void RadioGroup::SetItemEnabled(int index, bool enabled) {
    // at() throws std::out_of_range for an index outside the items.
    if (itemEnabled_.at(index) == enabled) return;
    itemEnabled_.at(index) = enabled;
    Changed();
}

ComboBox::ComboBox(Form& form, std::wstring name, Bounds bounds)
    : Control(form, Kind::ComboBox, std::move(name), bounds) {}

void ComboBox::SetItems(std::vector<std::wstring> items, int index) {
    // Only a change of the list or of the index reports, and a change of both reports once.
    if (items_ == items && itemIndex_ == index) return;
    items_ = std::move(items);
    itemIndex_ = index;
    Changed();
}

void ComboBox::SetItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Changed();
}

Edit::Edit(Form& form, Kind kind, std::wstring name, Bounds bounds, std::wstring text)
    : Control(form, kind, std::move(name), bounds) {
    SetCaption(text);
}

DirectoryEdit::DirectoryEdit(Form& form, std::wstring name, Bounds bounds, std::wstring text)
    : Edit(form, Kind::DirectoryEdit, std::move(name), bounds, std::move(text)) {}

Image::Image(Form& form, std::wstring name, Bounds bounds, Picture picture, bool visible, Control* parent)
    : Control(form, Kind::Image, std::move(name), bounds, parent), picture_(picture) {
    SetVisible(visible);
}

Panel::Panel(Form& form, std::wstring name, Bounds bounds) : Control(form, Kind::Panel, std::move(name), bounds) {}

ProgressBar::ProgressBar(Form& form, std::wstring name, Bounds bounds)
    : Control(form, Kind::ProgressBar, std::move(name), bounds) {}

void ProgressBar::SetRange(int max, int position) {
    // The two values are stored as given, with one report for both.
    if (max_ == max && position_ == position) return;
    max_ = max;
    position_ = position;
    Changed();
}

}  // namespace ui
