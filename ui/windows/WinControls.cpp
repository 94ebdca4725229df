#include "ui/windows/WinControls.h"

#include <windows.h>

#include <commctrl.h>  // after windows.h

namespace valtriq::win {

namespace {

HWND make(DWORD exStyle, const wchar_t* cls, DWORD style, HWND parent, int id) {
    const HWND w =
        CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), viewModule(), nullptr);
    // A control made later stands over the ones made before it (the list window's insert
    // panel over its grid), as in the form; the system puts a new child window under them.
    if (w != nullptr)
        SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return w;
}

DWORD labelStyle(const layout::Placement* p) {
    DWORD style = SS_NOTIFY | SS_NOPREFIX;
    if (p != nullptr && p->wrapped) return style | SS_LEFT;  // SS_LEFT breaks long lines
    if (p != nullptr && p->alignRight) return style | SS_RIGHT;
    return style | SS_LEFTNOWORDWRAP;
}

}  // namespace

HINSTANCE viewModule() {
    static const HINSTANCE module = [] {
        HMODULE m = nullptr;
        GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(&viewModule), &m);
        return m;
    }();
    return module;
}

void initControls() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS |
                                     ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)done;
}

ControlWindows createControlWindow(const Control& c, const layout::Placement* p, HWND parent,
                                   int id, const wchar_t* containerClassName) {
    initControls();
    ControlWindows w;
    switch (c.kind) {
        case ControlKind::Edit:
        case ControlKind::DateEdit:  // its text "dd/mm/yyyy", typed as the field's own
            w.hwnd = make(WS_EX_CLIENTEDGE, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, parent, id);
            break;
        case ControlKind::NumberEdit:
            w.hwnd = make(WS_EX_CLIENTEDGE, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT,
                          parent, id);
            break;
        case ControlKind::SpinEdit:
            w.hwnd = make(WS_EX_CLIENTEDGE, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT,
                          parent, id);
            w.spin =
                make(0, UPDOWN_CLASSW,
                     UDS_SETBUDDYINT | UDS_NOTHOUSANDS | UDS_ARROWKEYS | UDS_ALIGNRIGHT, parent, 0);
            SendMessageW(w.spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(w.hwnd), 0);
            SendMessageW(w.spin, UDM_SETRANGE32, static_cast<WPARAM>(-2147483647 - 1), 2147483647);
            break;
        case ControlKind::Label:
            w.hwnd = make(0, WC_STATICW, labelStyle(p), parent, id);
            break;
        case ControlKind::CheckBox:  // the check mark is the model's, so no automatic box
            w.hwnd = make(0, WC_BUTTONW, WS_TABSTOP | BS_CHECKBOX, parent, id);
            break;
        case ControlKind::RadioButton:
            w.hwnd = make(0, WC_BUTTONW, WS_TABSTOP | BS_RADIOBUTTON, parent, id);
            break;
        case ControlKind::ComboBox:  // a drop-down list: no free text
            w.hwnd = make(0, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, parent, id);
            break;
        case ControlKind::Button:
            w.hwnd = make(0, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, parent, id);
            break;
        case ControlKind::ProgressBar:
            w.hwnd = make(0, PROGRESS_CLASSW, 0, parent, id);
            break;
        case ControlKind::ListBox:
            w.hwnd = make(WS_EX_CLIENTEDGE, WC_LISTBOXW,
                          WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, parent, id);
            break;
        case ControlKind::Grid:  // rows asked of the grid's source as they come into sight
            w.hwnd =
                make(WS_EX_CLIENTEDGE, WC_LISTVIEWW,
                     WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                     parent, id);
            SendMessageW(w.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                         LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
            break;
        case ControlKind::Panel:
        case ControlKind::GroupBox:
            w.hwnd = make(WS_EX_CONTROLPARENT, containerClassName, WS_CLIPCHILDREN, parent, id);
            w.subclassed = false;
            break;
        case ControlKind::ScrollBox:
            w.hwnd = make(WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, containerClassName,
                          WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, parent, id);
            w.area = CreateWindowExW(WS_EX_CONTROLPARENT, containerClassName, L"",
                                     WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, w.hwnd,
                                     nullptr, viewModule(), nullptr);
            w.subclassed = false;
            break;
    }
    return w;
}

int scrollRequestPosition(const SCROLLINFO& si, WORD request, int line) {
    int pos = si.nPos;
    switch (request) {
        case SB_LINEUP:
            pos -= line;
            break;
        case SB_LINEDOWN:
            pos += line;
            break;
        case SB_PAGEUP:
            pos -= static_cast<int>(si.nPage);
            break;
        case SB_PAGEDOWN:
            pos += static_cast<int>(si.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            pos = si.nTrackPos;
            break;
        case SB_TOP:
            pos = 0;
            break;
        case SB_BOTTOM:
            pos = si.nMax;
            break;
        default:
            break;
    }
    return pos;
}

}  // namespace valtriq::win
