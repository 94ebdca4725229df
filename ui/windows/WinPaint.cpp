// The view's containers: what their controls report (commands, grid notices, colours), their
// own painting (a group's frame and caption, a panel's edge and caption, the model's colours
// behind them), scrolling a scroll box, the timers of passing messages.

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include "ui/windows/WinGrid.h"
#include "ui/windows/WinView.h"

namespace valtriq::win {

// Each colour gets one brush, kept until the view's destructor deletes it: a brush returned for a
// WM_CTLCOLOR message is still used after the call, and the system does not free it. Callers must
// not delete it either.
HBRUSH WinView::brush(int colour) {
    auto [it, inserted] = brushes_.try_emplace(colour, nullptr);
    if (inserted) it->second = CreateSolidBrush(colourRef(colour));
    return it->second;
}

// Walks outward to the first container whose model colour is set, else gives the dialog face
// colour. Windows without an item, such as the inside of a scroll box, are stepped over, so a
// label in an uncoloured group within a coloured panel gets the panel's brush.
HBRUSH WinView::backgroundOf(HWND container) {
    for (HWND w = container; w != nullptr && w != parent_; w = GetParent(w)) {
        const Item* item = itemOf(w);
        if (item != nullptr && model_[item->name].colour != colour::Default)
            return brush(model_[item->name].colour);
        if (w == root_) break;
    }
    return GetSysColorBrush(COLOR_BTNFACE);
}

// The returned brush fills the control's background while the colours set in dc go behind and into
// its text, so the two are always chosen together.
HBRUSH WinView::colours(HWND control, HDC dc) {
    const Item* item = itemOf(control);
    if (item == nullptr) {  // a caption or a fixed text: over its container
        SetBkMode(dc, TRANSPARENT);
        return backgroundOf(GetParent(control));
    }
    const Control& c = model_[item->name];
    // For black, the default or a disabled control the text colour already in the dc stays, which
    // leaves greyed text to the system.
    if (c.fontColour != colour::Black && c.fontColour != colour::Default && c.enabled)
        SetTextColor(dc, colourRef(c.fontColour));
    const bool input = c.isInput() || c.kind == ControlKind::SpinEdit ||
                       c.kind == ControlKind::ComboBox || c.kind == ControlKind::ListBox;
    // An input's own colours are those of its enabled state: disabled, it looks as the
    // system shows a disabled field.
    if (c.colour != colour::Default && (!input || c.enabled)) {
        SetBkColor(dc, colourRef(c.colour));
        return brush(c.colour);
    }
    if (input) {
        const bool plain = c.enabled && !c.readOnly;
        SetBkColor(dc, GetSysColor(plain ? COLOR_WINDOW : COLOR_BTNFACE));
        return GetSysColorBrush(plain ? COLOR_WINDOW : COLOR_BTNFACE);
    }
    SetBkMode(dc, TRANSPARENT);
    return backgroundOf(GetParent(control));
}

// BeginPaint may first send WM_ERASEBKGND, which fills the background, so only frame and caption
// are drawn here. It runs even for a window without an item, such as the root: an area never
// validated would bring WM_PAINT again and again.
bool WinView::paintContainer(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const Item* item = itemOf(hwnd);
    if (item != nullptr) {
        const Control& c = model_[item->name];
        RECT r{};
        GetClientRect(hwnd, &r);
        const HGDIOBJ oldFont = SelectObject(dc, item->font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, c.enabled ? (c.fontColour >= 0 ? colourRef(c.fontColour)
                                                        : GetSysColor(COLOR_WINDOWTEXT))
                                   : GetSysColor(COLOR_GRAYTEXT));
        const std::wstring text = wideLines(c.text.str());
        if (c.kind == ControlKind::GroupBox) {
            TEXTMETRICW tm{};
            GetTextMetricsW(dc, &tm);
            RECT frame = r;
            // The frame starts half a text line down, so that the caption sits across its top
            // edge: a text height of 16 puts the edge at 8.
            frame.top += tm.tmHeight / 2;
            DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
            if (!text.empty()) {
                RECT t{scale_.px(8), 0, r.right - scale_.px(8), tm.tmHeight};
                // This call draws nothing, it only shrinks t to the text. Widened and filled, t
                // then cuts a gap into the frame for the caption: with px(8) = 8, px(2) = 2 and a
                // text 40 wide, it goes from 8..48 to 6..50.
                DrawTextW(dc, text.c_str(), -1, &t, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
                InflateRect(&t, scale_.px(2), 0);
                FillRect(dc, &t, backgroundOf(hwnd));
                DrawTextW(dc, text.c_str(), -1, &t,
                          DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            }
        } else if (c.kind == ControlKind::Panel) {
            // A panel shows its caption in the middle, under whatever it holds.
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
            if (!text.empty())
                DrawTextW(dc, text.c_str(), -1, &r,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
    return true;
}

// While handled stays false, containerProc drops the result and calls DefWindowProcW, so a case
// may do its work and still return 0 unhandled, as WM_SIZE does.
LRESULT WinView::containerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  bool& handled) {
    Item* self = itemOf(hwnd);
    if (hwnd == root_ && message >= WM_APP && onOwnMessage && onOwnMessage(message)) {
        handled = true;
        return 0;
    }
    if (self != nullptr && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        relayToTips(hwnd, message, wParam, lParam);
    Item* box = self;  // the scroll box of its inside
    // The inside of a scroll box has no item of its own; it is known by being its parent's area.
    if (box == nullptr && GetParent(hwnd) != nullptr) {
        Item* outer = itemOf(GetParent(hwnd));
        if (outer != nullptr && outer->area == hwnd) box = outer;
    }
    switch (message) {
        case WM_COMMAND:
            // Only a control's notification carries a window here; menus and accelerators send 0.
            if (lParam != 0) {
                command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
                handled = true;
            }
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == TTN_GETDISPINFOW) {
                auto* tip = reinterpret_cast<NMTTDISPINFOW*>(lParam);
                Item* of = itemOf(reinterpret_cast<HWND>(header->idFrom));
                // Kept in a member because the tooltip reads the text through the pointer after
                // this call has returned.
                tipText_ = of != nullptr ? wide(model_[of->name].hint) : std::wstring();
                tip->lpszText = tipText_.data();
                handled = true;
                return 0;
            }
            Item* from = itemOf(header->hwndFrom);
            if (from != nullptr && from->grid) return from->grid->notify(header, handled);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            handled = true;
            return reinterpret_cast<LRESULT>(
                colours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, backgroundOf(hwnd));
            handled = true;
            return 1;
        }
        case WM_PAINT:
            handled = paintContainer(hwnd);
            return 0;
        case WM_TIMER:
            if (hwnd == root_) {
                expired(wParam);
                handled = true;
            }
            return 0;
        case WM_SIZE:
            if (self != nullptr && self->area != nullptr) layoutScrollBox(*self);
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            // A zero lParam means the window's own scroll bars, not a scroll bar control inside
            // it.
            if (self != nullptr && self->area != nullptr && lParam == 0) {
                scrollBox(*self, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
                handled = true;
            }
            return 0;
        case WM_MOUSEWHEEL:
            // One line per message, whatever the size of the delta. Unhandled, the wheel goes
            // through DefWindowProcW to the parent, so over a panel inside a scroll box it still
            // reaches the box.
            if (box != nullptr && box->area != nullptr) {
                const short delta = static_cast<short>(HIWORD(wParam));
                scrollBox(*box, SB_VERT, delta > 0 ? SB_LINEUP : SB_LINEDOWN);
                handled = true;
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_SETCURSOR:
            if (self != nullptr)
                return controlMessage(*self, hwnd, message, wParam, lParam, handled);
            // For the root and a scroll box's inside, which have no item. TRUE ends the cursor's
            // processing, or the class arrow would replace the wait cursor.
            if (message == WM_SETCURSOR && waitCursor) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                handled = true;
                return TRUE;
            }
            return 0;
        default:
            return 0;
    }
}

}  // namespace valtriq::win
