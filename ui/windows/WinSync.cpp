// The windows brought in line with their model controls: text, items, check marks, state,
// place; once per event (Refreshes), or at once outside any event.

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include "ui/windows/WinGrid.h"
#include "ui/windows/WinView.h"

namespace valtriq::win {

namespace {

constexpr UINT_PTR kFirstExpiry = 0x5100;

bool isEdit(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::NumberEdit ||
           kind == ControlKind::DateEdit || kind == ControlKind::SpinEdit;
}

void setItems(HWND w, const std::vector<std::string>& items, UINT reset, UINT add) {
    SendMessageW(w, WM_SETREDRAW, FALSE, 0);
    SendMessageW(w, reset, 0, 0);
    for (const std::string& i : items) {
        const std::wstring text = wide(i);
        SendMessageW(w, add, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(w, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(w, nullptr, TRUE);
}

}  // namespace

void WinView::dispatchStarted() {
    if (inEvent_) return;
    inEvent_ = true;
    refreshes_.eventStarted();
}

void WinView::dispatchEnded() {
    if (!inEvent_) return;
    inEvent_ = false;
    refreshes_.eventEnded();
}

void WinView::controlChanged(const Control& control) {
    if (control.transient && !control.text.empty()) expireLater(control);
    if (!refreshes_.holding() || atOnce_.count(control.name) > 0) {
        refresh(control.name);
        return;
    }
    if (pendingNames_.insert(control.name).second) pending_.push_back(control.name);
}

void WinView::focusChanged(const std::string&) {
    if (refreshes_.holding()) {
        focusPending_ = true;
        return;
    }
    showModelFocus();
}

void WinView::refreshPending() {
    while (!pending_.empty()) {
        std::vector<std::string> names;
        names.swap(pending_);
        pendingNames_.clear();
        for (const std::string& name : names) refresh(name);
    }
    if (focusPending_) {
        focusPending_ = false;
        showModelFocus();
    }
}

void WinView::refreshAll() {
    for (const std::string& name : model_.controlNames()) refresh(name);
}

void WinView::showModelFocus() {
    HWND w = window(model_.focused());
    if (w == nullptr) return;
    const HWND now = GetFocus();
    // The focus inside the control (a grid's cell editor) is the control's.
    if (now == w || (now != nullptr && IsChild(w, now))) return;
    // Only within the view's own top-level window: a window in front of it keeps the focus.
    if (GetAncestor(w, GA_ROOT) != GetActiveWindow()) return;
    ++mirroringFocus_;
    SetFocus(w);
    --mirroringFocus_;
    if (onFocusShown) onFocusShown(w);
}

void WinView::expireLater(const Control& control) {
    UINT_PTR timer = 0;
    for (const auto& [id, name] : expiries_)
        if (name == control.name) timer = id;
    if (timer == 0) {
        timer = kFirstExpiry + expiries_.size();
        expiries_[timer] = control.name;
    }
    SetTimer(root_, timer, static_cast<UINT>(messageLifetimeMs_), nullptr);
}

void WinView::expired(UINT_PTR timer) {
    KillTimer(root_, timer);
    auto it = expiries_.find(timer);
    if (it == expiries_.end()) return;
    const std::string name = it->second;
    model_.dispatch([&] { model_.modify(name, [](Control& c) { c.text.clear(); }); });
}

void WinView::refresh(const std::string& name) {
    auto it = items_.find(name);
    if (it == items_.end()) return;
    apply(it->second, model_[name]);
}

void WinView::applyText(Item& item, const Control& c) {
    HWND w = item.hwnd;
    if (isEdit(c.kind)) {
        const std::wstring text = wide(c.text.str());
        // Asked only when needed: under Wine the focus is the server's to tell.
        const auto focused = [w] { return GetFocus() == w; };
        if (windowText(w) != text) {
            ++applying_;
            SetWindowTextW(w, text.c_str());
            --applying_;
            // What is typed goes at the end (the model keeps no caret); a field without the
            // focus shows its text from the start, as the edit puts it.
            if (focused()) {
                const auto end = static_cast<WPARAM>(text.size());
                SendMessageW(w, EM_SETSEL, end, static_cast<LPARAM>(end));
            }
        }
        // The whole-text selection is the model's: a key that used it up ends it here too.
        if (c.allSelected != item.allShown || (c.allSelected && focused())) {
            if (c.allSelected) {
                SendMessageW(w, EM_SETSEL, 0, -1);
            } else {
                const auto end = static_cast<WPARAM>(text.size());
                SendMessageW(w, EM_SETSEL, end, static_cast<LPARAM>(end));
            }
        }
        item.allShown = c.allSelected;
        if (item.readOnlyShown != c.readOnly) {
            SendMessageW(w, EM_SETREADONLY, c.readOnly, 0);
            item.readOnlyShown = c.readOnly;
        }
        if (const int limit = c.maxLength > 0 ? c.maxLength : 0; limit != item.limitShown) {
            SendMessageW(w, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
            item.limitShown = limit;
        }
        // A code shown right-aligned, as a right-to-left reading order shows it.
        const bool right = c.rightToLeft || c.kind != ControlKind::Edit;
        if (right != item.rightShown && c.kind == ControlKind::Edit) {
            const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
            SetWindowLongPtrW(w, GWL_STYLE, right ? (style | ES_RIGHT) : (style & ~ES_RIGHT));
            InvalidateRect(w, nullptr, TRUE);
        }
        item.rightShown = right;
        return;
    }
    switch (c.kind) {
        case ControlKind::ComboBox:
        case ControlKind::ListBox: {
            const bool combo = c.kind == ControlKind::ComboBox;
            if (item.items != c.items || item.itemsShown < 0) {
                setItems(w, c.items, combo ? CB_RESETCONTENT : LB_RESETCONTENT,
                         combo ? CB_ADDSTRING : LB_ADDSTRING);
                item.items = c.items;
                item.itemsShown = 0;
            }
            const UINT get = combo ? CB_GETCURSEL : LB_GETCURSEL;
            if (SendMessageW(w, get, 0, 0) != c.itemIndex)
                SendMessageW(w, combo ? CB_SETCURSEL : LB_SETCURSEL,
                             static_cast<WPARAM>(c.itemIndex), 0);
            return;
        }
        case ControlKind::ProgressBar:
            SendMessageW(w, PBM_SETRANGE32, 0, c.maxPosition);
            SendMessageW(w, PBM_SETPOS, static_cast<WPARAM>(c.position), 0);
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            const WPARAM check = c.checked ? BST_CHECKED : BST_UNCHECKED;
            if (static_cast<WPARAM>(SendMessageW(w, BM_GETCHECK, 0, 0)) != check)
                SendMessageW(w, BM_SETCHECK, check, 0);
            break;
        }
        default:
            break;
    }
    const std::wstring text =
        c.kind == ControlKind::Label ? wideLines(c.text.str()) : wide(c.text.str());
    if (text == item.text) return;
    item.text = text;
    SetWindowTextW(w, text.c_str());
    if (c.isContainer()) InvalidateRect(w, nullptr, TRUE);
    if (item.autoWidth) {
        const SIZE size = textSize(item.font, text);
        item.size.cx = scale_.logical(size.cx) + 1;
        place(item, c);
    }
}

void WinView::apply(Item& item, const Control& c) {
    applyText(item, c);
    HWND w = item.hwnd;
    // What the windows last showed is kept in the item, and only a change goes to them: each
    // call is a round trip to the Wine server.
    // Inside a disabled container a control takes no input, and looks it.
    const bool enabled = model_.isEnabledChain(c.name);
    if (item.enabledShown != static_cast<int>(enabled)) {
        const bool changed = (IsWindowEnabled(w) != FALSE) != enabled;
        item.enabledShown = enabled;
        EnableWindow(w, enabled);
        if (item.spin) EnableWindow(item.spin, enabled);
        if (item.caption != nullptr) EnableWindow(item.caption, enabled);
        if (changed && c.isContainer())
            for (const std::string& inside : model_.controlNames())
                if (model_[inside].parent == c.name) refresh(inside);
    }
    if (c.colour != item.colour || c.fontColour != item.fontColour) {
        item.colour = c.colour;
        item.fontColour = c.fontColour;
        InvalidateRect(w, nullptr, TRUE);
    }
    if (item.placedAt.x != c.left || item.placedAt.y != c.top || item.placedDpi != scale_.dpi)
        place(item, c);
    if (item.visibleShown != static_cast<int>(c.visible)) {
        item.visibleShown = c.visible;
        const int show = c.visible ? SW_SHOWNA : SW_HIDE;
        ShowWindow(w, show);
        if (item.spin) ShowWindow(item.spin, show);
        // A field's caption comes and goes with the field.
        if (item.caption != nullptr) ShowWindow(item.caption, show);
    }
}

}  // namespace valtriq::win
