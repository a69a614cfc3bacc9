/*
 * Builds and keeps up to date the native child windows behind one model control on a form. The
 * constructor picks a window class and style for each control kind and places the windows at the
 * control's bounds shifted by every parent's offset. Sync then pushes visibility, enabled state,
 * font, text, check marks, list items and progress into them. Command takes the form's forwarded
 * notifications back into ui::Application calls. Each control uses a block of command ids: firstId
 * for its main window, the ids after it for radio items, and the block's last id for a directory
 * edit's browse button.
 */
#include "win32/NativeControl.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "ui/Application.h"
#include "ui/Form.h"
#include "win32/FolderBrowser.h"

namespace win32 {

namespace {

// Space left at the top of a group box for its caption; radio items are laid out beneath it.
constexpr int kGroupCaptionHeight = 16;
// Horizontal inset of radio items from the group box's left and right sides.
constexpr int kGroupMargin = 8;
// Extra height given to a drop-down list's window, which is the room its opened list gets.
constexpr int kDroppedListHeight = 160;

// Turns model bounds (left, top, width, height) into a RECT moved by the given origin; e.g. bounds
// 10,20,100,30 at origin 5,5 give left 15, top 25, right 115, bottom 55.
RECT Offset(const ui::Bounds& bounds, int left, int top) {
    return {left + bounds.left, top + bounds.top, left + bounds.left + bounds.width, top + bounds.top + bounds.height};
}

int Width(const RECT& area) { return area.right - area.left; }
int Height(const RECT& area) { return area.bottom - area.top; }

// The buffer holds the reported length plus the terminator, then is cut to the count
// GetWindowTextW actually copied, so the result carries no trailing null.
std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Style bits that depend on the control's kind; images and panels get none, as no window is
// created for them.
DWORD KindStyle(const ui::Control& control) {
    switch (control.GetKind()) {
        case ui::Kind::Label:
            // SS_NOTIFY is added only when the model has a click handler, so only such labels send
            // the clicks that IsClickableLabel and Command deal with.
            return SS_NOPREFIX | (static_cast<const ui::Label&>(control).wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) |
                   (control.OnClick ? SS_NOTIFY : 0);
        case ui::Kind::Button:
            return WS_TABSTOP | (static_cast<const ui::Button&>(control).IsDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        case ui::Kind::CheckBox: return WS_TABSTOP | BS_CHECKBOX;  // the model toggles it, not the button
        case ui::Kind::RadioGroup: return BS_GROUPBOX;
        // CBS_DROPDOWNLIST allows picking from the list only, with no typed text.
        case ui::Kind::ComboBox: return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        case ui::Kind::Edit:
        case ui::Kind::DirectoryEdit:
            return WS_TABSTOP | ES_AUTOHSCROLL | (static_cast<const ui::Edit&>(control).readOnly ? ES_READONLY : 0);
        case ui::Kind::ProgressBar: return PBS_SMOOTH;
        case ui::Kind::Image:
        case ui::Kind::Panel: break;
    }
    return 0;
}

// Every control starts a keyboard group of its own; only radio items continue their group's.
DWORD StyleFor(const ui::Control& control) { return WS_GROUP | KindStyle(control); }

}  // namespace

// Windows are created without WS_VISIBLE and hold only the caption and font, so they stay hidden
// and stale until Sync runs; images and panels get no window and main_ stays null.
NativeControl::NativeControl(HWND form, ui::Control& model, int firstId, ViewContext& view)
    : form_(form), model_(model), firstId_(firstId), view_(view) {
    const std::wstring& caption = model.Caption();
    switch (model.GetKind()) {
        case ui::Kind::Label:  // sized to its text by Sync
            main_ = Create(L"STATIC", caption, StyleFor(model), Area(), firstId_);
            break;
        case ui::Kind::Button:
        case ui::Kind::CheckBox: main_ = Create(L"BUTTON", caption, StyleFor(model), Area(), firstId_); break;
        case ui::Kind::RadioGroup:
            // A group box paints only its frame: transparent, so the form paints the inside.
            main_ = Create(L"BUTTON", caption, StyleFor(model), Area(), firstId_, WS_EX_TRANSPARENT);
            CreateRadioItems(Area());
            break;
        case ui::Kind::ComboBox: {
            // A drop-down list's window reaches down over its opened list.
            RECT area = Area();
            // E.g. a box 21 high gets a window 181 high.
            area.bottom += kDroppedListHeight;
            main_ = Create(L"COMBOBOX", L"", StyleFor(model), area, firstId_);
            break;
        }
        case ui::Kind::Edit:
            main_ = Create(L"EDIT", caption, StyleFor(model), Area(), firstId_, WS_EX_CLIENTEDGE);
            break;
        case ui::Kind::DirectoryEdit: CreateDirectoryEdit(Area()); break;
        case ui::Kind::ProgressBar: main_ = Create(PROGRESS_CLASSW, L"", StyleFor(model), Area(), firstId_); break;
        case ui::Kind::Image:
        case ui::Kind::Panel: break;
    }
}

// The command id travels as the child's HMENU, which is how the form routes WM_COMMAND back to
// this control; a failed creation throws std::runtime_error.
HWND NativeControl::Create(const wchar_t* windowClass, const std::wstring& text, DWORD style, const RECT& area, int id,
                           DWORD exStyle) {
    HWND window = ::CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style, area.left, area.top,
                                    Width(area), Height(area), form_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), view_.instance, nullptr);
    if (!window) throw std::runtime_error("Cannot create a control window");
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(view_.fonts.Get(model_.GetFont())), FALSE);
    return window;
}

// Each radio button takes id firstId + 1 + i, hence at most kIdsPerControl - 1 items. E.g. a group
// 100 high with 4 items: slot (100 - 16 - 2) / 4 = 20, so item 2 spans top+56 to top+76.
void NativeControl::CreateRadioItems(const RECT& area) {
    const auto& group = static_cast<const ui::RadioGroup&>(model_);
    const int count = static_cast<int>(group.Items().size());
    if (count > kIdsPerControl - 1) throw std::length_error("Too many items in a radio group");
    // An empty group has only its frame; returning here also keeps the slot division from dividing
    // by zero.
    if (count == 0) return;
    const int slot = (Height(area) - kGroupCaptionHeight - 2) / count;
    for (int i = 0; i < count; ++i) {
        const int top = area.top + kGroupCaptionHeight + i * slot;
        const RECT item{area.left + kGroupMargin, top, area.right - kGroupMargin, top + slot};
        // Only the first item starts a keyboard group and is a tab stop, so Tab reaches the group
        // once and arrow keys move across its items.
        const DWORD style = BS_RADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        items_.push_back(Create(L"BUTTON", group.Items()[i], style, item, firstId_ + 1 + i));
    }
}

// The browse button is square, as wide as the area is high, with one pixel before it; e.g. an area
// 200 wide and 22 high gives the edit 0..177 and the button 178..200.
void NativeControl::CreateDirectoryEdit(const RECT& area) {
    const int side = Height(area);
    RECT edit = area;
    edit.right -= side + 1;
    main_ = Create(L"EDIT", model_.Caption(), StyleFor(model_), edit, firstId_, WS_EX_CLIENTEDGE);
    browse_ = Create(L"BUTTON", L"...", WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON, {area.right - side, area.top, area.right, area.bottom},
                     firstId_ + kIdsPerControl - 1);
}

// Model bounds are relative to the parent, so every ancestor's left and top are added to reach the
// form's client coordinates.
RECT NativeControl::Area() const {
    int left = 0;
    int top = 0;
    for (const ui::Control* parent = model_.Parent(); parent; parent = parent->Parent()) {
        left += parent->GetBounds().left;
        top += parent->GetBounds().top;
    }
    return Offset(model_.GetBounds(), left, top);
}

// A label sizes itself to its text in the font it is shown with, never
// smaller than its bounds: one line grows in width; a word-wrapped label
// keeps its width and grows in height.
RECT NativeControl::LabelArea() const {
    RECT area = Area();
    const ui::Bounds& bounds = model_.GetBounds();
    // With no width there is nothing to wrap to, so a zero-width wrapping label is measured as one
    // line.
    const bool wrap = static_cast<const ui::Label&>(model_).wordWrap && bounds.width > 0;
    SelectedObject font(view_.measuring.get(), view_.fonts.Get(model_.GetFont()));
    RECT needed{0, 0, wrap ? bounds.width : 0, 0};
    // An empty caption is measured as one space, so the label still gets one line's height and
    // text.back() below has a character.
    const std::wstring& text = model_.Caption().empty() ? L" " : model_.Caption();
    // As the static control draws it: tabs expanded, no prefix, wrapped where the label wraps.
    ::DrawTextW(view_.measuring.get(), text.c_str(), static_cast<int>(text.size()), &needed,
                DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : 0));
    int width = Width(needed);
    // One line ends with its last letter's ink: the blank after it may lie under the next control.
    ABC last{};
    if (!wrap && ::GetCharABCWidthsW(view_.measuring.get(), text.back(), text.back(), &last))
        width -= std::max(0, last.abcC);
    // E.g. bounds width 50 with text measured 80 wide give right = left + 80; text 30 wide keeps
    // the width at 50.
    if (!wrap) area.right = area.left + std::max(bounds.width, width);
    area.bottom = area.top + std::max(bounds.height, Height(needed));
    return area;
}

bool NativeControl::Shown() const {
    for (const ui::Control* c = &model_; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

// A control inside a disabled parent counts as disabled, whatever its own flag says.
bool NativeControl::EnabledWithParents() const {
    for (const ui::Control* c = &model_; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

bool NativeControl::Painted() const {
    return model_.GetKind() == ui::Kind::Image || model_.GetKind() == ui::Kind::Panel;
}

// Draws the kinds that have no window of their own; for any other kind it draws nothing.
void NativeControl::Paint(HDC dc) const {
    RECT area = Area();
    if (model_.GetKind() == ui::Kind::Image)
        view_.artwork.Draw(dc, static_cast<const ui::Image&>(model_).GetPicture(), area);
    else if (model_.GetKind() == ui::Kind::Panel)
        ::DrawEdge(dc, &area, EDGE_ETCHED, BF_RECT);
}

bool NativeControl::IsClickableLabel(HWND window) const {
    return window == main_ && model_.GetKind() == ui::Kind::Label && model_.OnClick;
}

bool NativeControl::IsDefaultButton() const {
    return model_.GetKind() == ui::Kind::Button && static_cast<const ui::Button&>(model_).IsDefault() && Shown() &&
           EnabledWithParents();
}

// Painted kinds have no window, so only their area on the form is invalidated and the form's
// painting redraws them.
void NativeControl::Sync() {
    if (Painted()) {
        RECT area = Area();
        ::InvalidateRect(form_, &area, TRUE);
        return;
    }
    // SW_SHOWNA shows a window without activating it, so a sync never takes activation from the
    // current window.
    const int show = Shown() ? SW_SHOWNA : SW_HIDE;
    const bool enabled = EnabledWithParents();
    const HFONT font = view_.fonts.Get(model_.GetFont());
    // browse_ is null except on a directory edit, and the check skips it.
    for (HWND window : {main_, browse_}) {
        if (!window) continue;
        ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ::EnableWindow(window, enabled);
        ::ShowWindow(window, show);
    }
    SyncText();

    switch (model_.GetKind()) {
        case ui::Kind::Label: {
            const RECT area = LabelArea();  // follows its text and font
            ::MoveWindow(main_, area.left, area.top, Width(area), Height(area), TRUE);
            break;
        }
        case ui::Kind::CheckBox:
            ::SendMessageW(main_, BM_SETCHECK, static_cast<const ui::CheckBox&>(model_).Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ui::Kind::RadioGroup: {
            const auto& group = static_cast<const ui::RadioGroup&>(model_);
            // Each radio item is enabled only when the whole control is and the model allows that
            // item.
            for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
                ::SendMessageW(items_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
                ::SendMessageW(items_[i], BM_SETCHECK, i == group.ItemIndex() ? BST_CHECKED : BST_UNCHECKED, 0);
                ::EnableWindow(items_[i], enabled && group.ItemEnabled(i));
                ::ShowWindow(items_[i], show);
            }
            break;
        }
        case ui::Kind::ComboBox: SyncItems(); break;
        case ui::Kind::ProgressBar: {
            const auto& bar = static_cast<const ui::ProgressBar&>(model_);
            ::SendMessageW(main_, PBM_SETRANGE32, 0, bar.Max());
            ::SendMessageW(main_, PBM_SETPOS, bar.Position(), 0);
            break;
        }
        default: break;
    }
    ::InvalidateRect(main_, nullptr, TRUE);
}

// The list is refilled only when the model's items differ from the copy last sent, so a sync that
// changes only the selection does not rebuild it.
void NativeControl::SyncItems() {
    const auto& list = static_cast<const ui::ComboBox&>(model_);
    if (list.Items() != shownItems_) {
        ::SendMessageW(main_, CB_RESETCONTENT, 0, 0);
        for (const std::wstring& item : list.Items())
            ::SendMessageW(main_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        shownItems_ = list.Items();
    }
    ::SendMessageW(main_, CB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()), 0);
}

// The caption is written only when it differs, so an edit's caret and selection are not reset
// while the user types. SetWindowTextW on an edit sends EN_CHANGE before it returns, so
// settingText_ stays set across the call and Command ignores that notification.
void NativeControl::SyncText() {
    // A drop-down list shows its selected item, not a caption.
    if (model_.GetKind() == ui::Kind::ProgressBar || model_.GetKind() == ui::Kind::ComboBox ||
        WindowText(main_) == model_.Caption())
        return;
    settingText_ = true;
    ::SetWindowTextW(main_, model_.Caption().c_str());
    settingText_ = false;
}

// Called for any id in this control's block. When inputBlocked is set, edits and drop-down lists
// get the model's state written back, because the native control has already changed; clicks are
// simply dropped.
void NativeControl::Command(int id, int code, bool inputBlocked) {
    ui::Application& app = model_.Owner().App();
    const bool isEdit = model_.GetKind() == ui::Kind::Edit || model_.GetKind() == ui::Kind::DirectoryEdit;
    if (isEdit && id == firstId_ && code == EN_CHANGE) {
        if (settingText_) return;
        // Text the model refuses (busy, or typed into a control the user cannot reach) is taken back.
        if (inputBlocked || !app.Type(static_cast<ui::Edit&>(model_), WindowText(main_))) SyncText();
        return;
    }
    if (model_.GetKind() == ui::Kind::ComboBox) {
        if (code != CBN_SELCHANGE) return;
        auto& list = static_cast<ui::ComboBox&>(model_);
        // CB_GETCURSEL gives -1 when nothing is selected, and that index is passed to the model as
        // it is.
        const int index = static_cast<int>(::SendMessageW(main_, CB_GETCURSEL, 0, 0));
        // A choice the model refuses (busy) is taken back.
        if (inputBlocked || !app.Select(list, index)) SyncItems();
        return;
    }
    if (inputBlocked || code != BN_CLICKED) return;  // STN_CLICKED for labels has the same value
    if (isEdit) {
        // On an edit only the block's last id, the browse button, opens the folder browser.
        if (id == firstId_ + kIdsPerControl - 1) Browse();
    } else if (model_.GetKind() == ui::Kind::RadioGroup) {
        // Radio ids start at firstId + 1, so id - firstId - 1 is the item index; a click on the
        // group frame itself selects nothing.
        if (id > firstId_) app.Select(static_cast<ui::RadioGroup&>(model_), id - firstId_ - 1);
    } else if (id == firstId_) {
        app.Click(model_);
    }
}

// The OpenBox lives only while the browser is open and is gone before the model gets the folder.
// The folder goes through Type like typed text, so the model can still refuse it; a cancelled
// browse changes nothing.
void NativeControl::Browse() {
    std::optional<std::wstring> folder;
    {
        OpenBox open(view_);
        folder = BrowseForFolder(form_);
    }
    if (folder) model_.Owner().App().Type(static_cast<ui::Edit&>(model_), *folder);
}

}  // namespace win32
