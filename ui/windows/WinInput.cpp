// What the user does in the view's windows goes to the model: keys (the model decides what
// Enter, Esc, Tab, F5, F6, Backspace and a typed character do), edits the model did not
// type (a paste), picks, clicks, presses and releases, and focus moved with the mouse.

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include <cwctype>

#include "ui/windows/WinGrid.h"
#include "ui/windows/WinView.h"

namespace valtriq::win {

namespace {

bool down(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

std::optional<Key::Code> keyCode(WPARAM vk) {
    switch (vk) {
        case VK_RETURN:
            return Key::Enter;
        case VK_BACK:
            return Key::Backspace;
        case VK_ESCAPE:
            return Key::Esc;
        case VK_TAB:
            return Key::Tab;
        case VK_F5:
            return Key::F5;
        case VK_F6:
            return Key::F6;
        default:
            return std::nullopt;
    }
}

// A date is typed into its field as the field's own; every other key is the model's.
bool modelHears(ControlKind kind, const Key& key) {
    if (kind == ControlKind::DateEdit) return key.code != Key::Char && key.code != Key::Backspace;
    return true;
}

bool modelOwns(ControlKind kind, const Key& key) {
    if (!modelHears(kind, key)) return false;
    if (key.code == Key::Char || key.code == Key::Backspace)
        return kind == ControlKind::Edit || kind == ControlKind::NumberEdit;
    return true;
}

// Labels, panels, groups, edits and progress bars send no click of their own: a left-button
// release over the control is its click.
bool clickedByRelease(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::Panel:
        case ControlKind::GroupBox:
        case ControlKind::Edit:
        case ControlKind::NumberEdit:
        case ControlKind::DateEdit:
        case ControlKind::ProgressBar:
            return true;
        default:
            return false;
    }
}

bool isInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE);
}

}  // namespace

LRESULT WinView::callDefault(const Item& item, HWND hwnd, UINT message, WPARAM wParam,
                             LPARAM lParam) {
    return item.systemProc != nullptr
               ? CallWindowProcW(item.systemProc, hwnd, message, wParam, lParam)
               : DefWindowProcW(hwnd, message, wParam, lParam);
}

// The hints see the pointer over a control through the moves it is told of.
void WinView::relayToTips(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
    if (tips_ == nullptr) return;
    MSG relayed{};
    relayed.hwnd = hwnd;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    relayed.time = static_cast<DWORD>(GetMessageTime());
    SendMessageW(tips_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

LRESULT WinView::controlMessage(Item& item, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                bool& handled) {
    if (isInputMessage(message) && onInput) onInput();
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        relayToTips(hwnd, message, wParam, lParam);
    if (item.grid) {
        const LRESULT r = item.grid->listMessage(message, wParam, lParam, handled);
        if (handled) return r;
    }
    const std::string name = item.name;  // the item may go with a window a handler closes
    const ControlKind kind = model_[name].kind;
    switch (message) {
        case WM_GETDLGCODE:
            handled = true;
            return callDefault(item, hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS |
                   DLGC_WANTCHARS;
        case WM_KEYDOWN:
            handled = keyDown(item, wParam);
            return 0;
        case WM_CHAR:
            if (item.swallowChar) {
                item.swallowChar = false;
                if (wParam == L'\r' || wParam == L'\t' || wParam == 0x1B || wParam == L'\b') {
                    handled = true;
                    return 0;
                }
            }
            handled = typed(item, static_cast<wchar_t>(wParam));
            return 0;
        case WM_SYSCHAR: {
            auto field =
                mnemonics_.find(static_cast<wchar_t>(towupper(static_cast<wint_t>(wParam))));
            if (field == mnemonics_.end()) return 0;
            handled = true;
            const std::string target = field->second;
            model_.userFocus(target, FocusBy::Keyboard);
            showModelFocus();
            return 0;
        }
        case WM_SETFOCUS: {
            handled = true;
            const LRESULT r = callDefault(item, hwnd, message, wParam, lParam);
            // Only a person moves the focus with the mouse; the system giving it back to a
            // window it activates is no event of the model's.
            if (mirroringFocus_ == 0 && model_.focused() != name &&
                (down(VK_LBUTTON) || down(VK_RBUTTON))) {
                model_.userFocus(name, FocusBy::Mouse);
                showModelFocus();
            }
            return r;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The focus of a click comes before the press, which then puts the caret.
            if (model_[name].canTakeFocus() && model_.focused() != name) {
                model_.userFocus(name, FocusBy::Mouse);
                if (model_.focused() != name) {
                    handled = true;  // the model kept the focus elsewhere
                    showModelFocus();
                    return 0;
                }
            }
            model_.userMouseDown(name);
            return 0;
        case WM_LBUTTONUP: {
            handled = true;
            const LRESULT r = callDefault(item, hwnd, message, wParam, lParam);
            if (!itemOf(hwnd)) return r;
            syncSelection(item);
            RECT client{};
            GetClientRect(hwnd, &client);
            const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            if (clickedByRelease(kind) && PtInRect(&client, at)) model_.userClick(name);
            if (model_.has(name)) model_.userMouseUp(name);
            showModelFocus();
            return r;
        }
        case WM_SETCURSOR:
            if (waitCursor) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                handled = true;
                return TRUE;
            }
            return 0;
        default:
            return 0;
    }
}

bool WinView::keyDown(Item& item, WPARAM vk) {
    const std::optional<Key::Code> code = keyCode(vk);
    if (!code) return false;
    const ControlKind kind = model_[item.name].kind;
    // An open list takes Enter and Esc to close itself.
    if (kind == ControlKind::ComboBox && (*code == Key::Enter || *code == Key::Esc) &&
        SendMessageW(item.hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return false;
    const Key key = Key::of(*code);
    if (!modelHears(kind, key)) return false;
    const bool owned = modelOwns(kind, key);
    // The character the key makes comes after it, to the same window.
    item.swallowChar = owned;
    keyPressed(item, key, down(VK_SHIFT));
    return owned;
}

bool WinView::typed(Item& item, wchar_t ch) {
    if (ch < 0x20 || ch == 0x7F) return false;  // Ctrl+V and the like are the window's own
    if (down(VK_CONTROL) && !down(VK_MENU)) return false;
    std::wstring text;
    if (ch >= 0xD800 && ch <= 0xDBFF) {
        item.pendingHigh = ch;
        return modelOwns(model_[item.name].kind, Key::character("x"));
    }
    if (ch >= 0xDC00 && ch <= 0xDFFF && item.pendingHigh != 0) text += item.pendingHigh;
    item.pendingHigh = 0;
    text += ch;
    const Key key = Key::character(utf8(text));
    const ControlKind kind = model_[item.name].kind;
    if (!modelHears(kind, key)) return false;
    const bool owned = modelOwns(kind, key);
    if (item.grid && !owned) {
        keyPressed(item, key, false);
        // A character typed into a grid starts the editing of its current cell.
        if (Item* still = itemOf(item.hwnd); still && still->grid) still->grid->startTyping(text);
        return true;
    }
    keyPressed(item, key, false);
    return owned;
}

void WinView::keyPressed(Item& item, const Key& key, bool backward) {
    const std::string name = item.name;
    syncSelection(item);
    model_.userKey(name, key);
    if (key.code == Key::Tab && model_.focused() == name)
        model_.dispatch([&] { model_.focusNext(!backward); });
    showModelFocus();
    if (afterKey) afterKey(name, key);
}

void WinView::syncSelection(Item& item) {
    const Control& c = model_[item.name];
    if (c.kind != ControlKind::Edit && c.kind != ControlKind::NumberEdit) return;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(item.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(item.hwnd));
    const bool all = length > 0 && start == 0 && end == length;
    if (all != c.allSelected) model_.modify(item.name, [all](Control& m) { m.allSelected = all; });
}

void WinView::command(HWND control, WORD code) {
    Item* item = itemOf(control);
    if (item == nullptr || applying_ > 0) return;
    const std::string name = item->name;
    switch (model_[name].kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (code != BN_CLICKED) return;
            model_.userClick(name);
            refresh(name);
            if (afterClick) afterClick(name);
            return;
        case ControlKind::ComboBox:
            if (code != CBN_SELCHANGE) return;
            model_.userSelectItem(name,
                                  static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
            refresh(name);
            return;
        case ControlKind::ListBox:
            if (code != LBN_SELCHANGE) return;
            model_.userSelectItem(name,
                                  static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0)));
            refresh(name);
            return;
        case ControlKind::Edit:
        case ControlKind::NumberEdit:
        case ControlKind::DateEdit:
        case ControlKind::SpinEdit:
            // What changed the text without a key the model took (a paste, Delete, the
            // arrows of a spin edit) is the model's to take or refuse.
            if (code != EN_CHANGE) return;
            model_.userText(name, utf8(windowText(control)));
            refresh(name);
            return;
        default:
            return;
    }
}

}  // namespace valtriq::win
