/*
 * Shows a ui::TextWindow as a modal dialog built in memory: a read-only multi-line text, a check
 * box, and OK and Cancel buttons. DialogTemplate writes the DLGTEMPLATE header and the item
 * records as 16-bit words, and ShowTextWindowDialog hands them to DialogBoxIndirectParamW together
 * with the TextWindow's address. DialogProc stores that address in DWLP_USER at WM_INITDIALOG to
 * fill the controls, and on OK or Cancel writes the check box back to window.checked before the
 * dialog ends.
 */
#include "win32/TextWindowDialog.h"

#include <string>
#include <vector>

#include "ui/Application.h"

namespace win32 {
namespace {

constexpr WORD kTextId = 100;
constexpr WORD kCheckId = 101;
// Predefined class atoms, written after a 0xFFFF marker in an item record in place of a class
// name.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;

// A DLGTEMPLATE and its items, laid out as DialogBoxIndirect reads them.
class DialogTemplate {
public:
    // After style and extended style come the item count, position 0,0 (DS_CENTER places the
    // dialog), and the size in dialog units. Then an empty menu and class, the caption, and,
    // because of DS_SETFONT, point size 8 and the face name. items must equal the number of Item
    // calls that follow.
    DialogTemplate(const std::wstring& caption, short width, short height, WORD items) {
        Dword(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Dword(0);
        words_.insert(words_.end(), {items, 0, 0, static_cast<WORD>(width), static_cast<WORD>(height), 0, 0});
        Text(caption);
        words_.push_back(8);
        Text(L"MS Shell Dlg");
    }

    void Item(DWORD style, short x, short y, short width, short height, WORD id, WORD windowClass,
              const std::wstring& text) {
        if (words_.size() % 2) words_.push_back(0);  // items start on a DWORD
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        // After position, size and id, 0xFFFF says the next word is a class atom rather than a
        // class name.
        words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
                                     static_cast<WORD>(height), id, 0xFFFF, windowClass});
        Text(text);
        words_.push_back(0);  // no creation data
    }

    // The pointer stays valid only while this object lives and no further Item call reallocates
    // the vector.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Dword(DWORD value) { words_.insert(words_.end(), {LOWORD(value), HIWORD(value)}); }
    void Text(const std::wstring& text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

// The edit control wants its lines ended by CR LF.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n') out += L'\r';
        if (c != L'\r') out += c;
    }
    return out;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* window = reinterpret_cast<ui::TextWindow*>(lParam);
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        ::SetDlgItemTextW(dialog, kTextId, WithCrLf(window->text).c_str());
        ::CheckDlgButton(dialog, kCheckId, window->checked ? BST_CHECKED : BST_UNCHECKED);
        ::SetFocus(::GetDlgItem(dialog, IDOK));  // not the text, which would come up selected
        // FALSE tells the dialog manager that focus was already set here, so it keeps that choice.
        return FALSE;
    }
    case WM_COMMAND:
        // Escape and the close box also arrive as IDCANCEL. Either way the check box state is
        // stored, and the id passed to EndDialog tells which button ended the dialog.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            auto* window = reinterpret_cast<ui::TextWindow*>(::GetWindowLongPtrW(dialog, DWLP_USER));
            window->checked = ::IsDlgButtonChecked(dialog, kCheckId) == BST_CHECKED;
            ::EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

int ShowTextWindowDialog(HINSTANCE instance, HWND owner, ui::TextWindow& window) {
    DialogTemplate dialog(window.caption, 260, 180, 4);
    dialog.Item(WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 7, 7, 246, 136,
                kTextId, kEditClass, L"");
    dialog.Item(WS_TABSTOP | BS_AUTOCHECKBOX, 7, 152, 135, 10, kCheckId, kButtonClass, window.checkCaption);
    dialog.Item(WS_TABSTOP | BS_DEFPUSHBUTTON, 146, 150, 50, 14, IDOK, kButtonClass, window.okCaption);
    dialog.Item(WS_TABSTOP | BS_PUSHBUTTON, 203, 150, 50, 14, IDCANCEL, kButtonClass, window.cancelCaption);
    const INT_PTR result =
        ::DialogBoxIndirectParamW(instance, dialog.Get(), owner, DialogProc, reinterpret_cast<LPARAM>(&window));
    // Any other result, including -1 when the dialog could not be created, is reported as
    // IDCANCEL.
    return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace win32
