/*
 * Holds a form's view inside a host window, either one passed in or a top-level window made here.
 * A frame child fills the host and contains a viewport, in which the form scrolls or is centred,
 * and, once hold has found the status line's window, a strip along the bottom for it. Subclass
 * procedures on the host and its top-level window report size, DPI, activation and destruction;
 * frameProc handles the messages of the frame and the viewport. Size changes run through fillHost,
 * layout and followViewport, which do little until hold has supplied the view.
 */
#include "ui/windows/FormFrame.h"

#include <windows.h>

#include <commctrl.h>  // after windows.h

#include <algorithm>

#include "ui/windows/WinControls.h"
#include "ui/windows/WinView.h"

#ifndef WM_DPICHANGED_AFTERPARENT
// Headers set for an older Windows target leave this message undefined.
#define WM_DPICHANGED_AFTERPARENT 0x02E3
#endif

namespace valtriq::win {

namespace {

constexpr UINT_PTR kHostSubclass = 0x56514846;  // "VQHF"
// A second id lets hostProc tell the top-level window's messages from the host's.
constexpr UINT_PTR kTopSubclass = 0x56515446;

// Registers the class on the first call only; later calls return the same name and ignore proc.
const wchar_t* frameClass(WNDPROC proc) {
    static const wchar_t* const name = [proc] {
        const wchar_t* cls = L"ValtriqFrame";
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = proc;
        wc.hInstance = viewModule();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = cls;
        // A class already registered under this name keeps the procedure it was registered with,
        // so it is removed and registered again with the one given here.
        if (RegisterClassExW(&wc) == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
            UnregisterClassW(cls, viewModule());
            RegisterClassExW(&wc);
        }
        return cls;
    }();
    return name;
}

}  // namespace

FormFrame::FormFrame(HWND host) : host_(host), top_(nullptr) {
    initControls();
    const wchar_t* cls = frameClass(&FormFrame::frameProc);
    if (host_ == nullptr) {
        host_ = CreateWindowExW(0, cls, L"Valtriq", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                CW_USEDEFAULT, CW_USEDEFAULT, 1040, 860, nullptr, nullptr,
                                viewModule(), nullptr);
        if (host_ == nullptr) throw std::runtime_error("the workbench's window failed");
        // Remembers that the destructor has to destroy the host. This host shares the frame's
        // class but gets no object pointer, so frameProc gives its messages the default handling.
        ownHost_ = true;
    }
    top_ = GetAncestor(host_, GA_ROOT);
    // Created without WS_VISIBLE: the form stays out of sight until show(). WS_EX_CONTROLPARENT
    // lets Tab navigation pass into the children.
    frame_ = CreateWindowExW(WS_EX_CONTROLPARENT, cls, L"TFormPrincipal_frame",
                             WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, host_,
                             nullptr, viewModule(), nullptr);
    if (frame_ == nullptr) throw std::runtime_error("the workbench's window failed");
    // Messages sent during creation come before this pointer is set and so get the default
    // handling.
    SetWindowLongPtrW(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    viewport_ = CreateWindowExW(WS_EX_CONTROLPARENT, cls, L"TFormPrincipal_scroll",
                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
                                0, 0, 0, 0, frame_, nullptr, viewModule(), nullptr);
    SetWindowLongPtrW(viewport_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowSubclass(host_, &FormFrame::hostProc, kHostSubclass,
                      reinterpret_cast<DWORD_PTR>(this));
    // When the host is itself the top-level window, the first subclass already sees its activation
    // messages.
    if (top_ != nullptr && top_ != host_)
        SetWindowSubclass(top_, &FormFrame::hostProc, kTopSubclass,
                          reinterpret_cast<DWORD_PTR>(this));
    fillHost();
}

FormFrame::~FormFrame() {
    // The subclasses go first, so that nothing from the host reaches an object being destroyed.
    RemoveWindowSubclass(host_, &FormFrame::hostProc, kHostSubclass);
    if (top_ != nullptr && top_ != host_)
        RemoveWindowSubclass(top_, &FormFrame::hostProc, kTopSubclass);
    if (frame_ != nullptr && IsWindow(frame_)) {
        // With the pointers cleared, destroying the frame runs neither onClosing nor onGone, and
        // the strip no longer reaches the view. If the frame is already gone, frame_ is null and
        // this is skipped.
        SetWindowLongPtrW(frame_, GWLP_USERDATA, 0);
        SetWindowLongPtrW(viewport_, GWLP_USERDATA, 0);
        if (strip_ != nullptr) SetWindowLongPtrW(strip_, GWLP_USERDATA, 0);
        DestroyWindow(frame_);
    }
    // A host whose own destruction has begun must not be destroyed a second time.
    if (ownHost_ && !hostClosing_ && IsWindow(host_)) DestroyWindow(host_);
}

void FormFrame::show() {
    if (ownHost_ && view_ != nullptr) {
        // The window of its own takes the form's size.
        const Scale& s = view_->scale();
        // hold took the strip's height off the form, so it is added back here. AdjustWindowRectEx
        // then turns this client area into the outer size; left and top become negative, hence the
        // differences below.
        RECT r{0, 0, s.px(view_->logicalSize().cx),
               s.px(view_->logicalSize().cy + (strip_ != nullptr ? kStripHeight : 0))};
        AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
        SetWindowPos(host_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(frame_, SW_SHOW);
    if (ownHost_) ShowWindow(host_, SW_SHOW);
    layout();
}

void FormFrame::hold(WinView& view, id::Label statusLine) {
    view_ = &view;
    statusLine_ = std::string(statusLine.name());
    HWND line = view.window(statusLine);
    // Without a window for the status line there is no strip, and the form keeps its full height.
    if (line == nullptr) return;
    strip_ = CreateWindowExW(0, containerClass(), L"TFormPrincipal_strip",
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, frame_, nullptr,
                             viewModule(), nullptr);
    // The strip's line reports its colours to the view, as in the form.
    SetWindowLongPtrW(strip_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&view));
    SetParent(line, strip_);
    SetWindowLongPtrW(line, GWL_EXSTYLE, GetWindowLongPtrW(line, GWL_EXSTYLE) | WS_EX_STATICEDGE);
    // Windows applies a changed frame style only after SWP_FRAMECHANGED.
    SetWindowPos(line, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Positions now count from the strip, no longer from the form.
    view.model().modify(statusLine, [](Control& c) { c.left = c.top = 0; });
    // The form gives up the line's room.
    const SIZE size = view.logicalSize();
    view.resize(SIZE{size.cx, size.cy - kStripHeight});
    layout();
}

void FormFrame::fillHost() {
    RECT r{};
    GetClientRect(host_, &r);
    SetWindowPos(frame_, nullptr, 0, 0, r.right, r.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    // Setting an unchanged size sends no WM_SIZE, so the layout is run explicitly.
    layout();
}

// Reached from several messages for one change of monitor; the callback runs only while the view's
// scale differs from the host's DPI.
void FormFrame::checkDpi() {
    if (view_ == nullptr) return;
    const int dpi = dpiOf(host_);
    if (dpi != view_->scale().dpi && onDpiChanged) onDpiChanged(dpi);
}

void FormFrame::layout() {
    RECT r{};
    GetClientRect(frame_, &r);
    const int strip = strip_ != nullptr && view_ != nullptr ? view_->scale().px(kStripHeight) : 0;
    if (strip_ != nullptr) {
        SetWindowPos(strip_, nullptr, 0, r.bottom - strip, r.right, strip,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The view takes logical units, so the pixel width is converted back.
        if (view_ != nullptr)
            view_->setSize(statusLine_, SIZE{view_->scale().logical(r.right), kStripHeight});
    }
    // A host lower than the strip would give a negative height; the viewport then gets 0.
    SetWindowPos(viewport_, nullptr, 0, 0, r.right, std::max(0L, r.bottom - strip),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    followViewport();
}

void FormFrame::followViewport() {
    if (view_ == nullptr) return;
    const Scale& s = view_->scale();
    const int fw = s.px(view_->logicalSize().cx);
    const int fh = s.px(view_->logicalSize().cy);
    RECT c{};
    GetClientRect(viewport_, &c);
    // Keeps the offset valid after a resize: a form 1000 wide in a viewport of 800 scrolls to 200
    // at most. If the viewport grows to 1100, the offset drops to 0 and the form is centred at x
    // 50.
    scrolled_.x = std::clamp<LONG>(scrolled_.x, 0, std::max(0L, fw - c.right));
    scrolled_.y = std::clamp<LONG>(scrolled_.y, 0, std::max(0L, fh - c.bottom));
    // The range is inclusive, hence fw - 1. With 1000 and a page of 800 the last position is 999 -
    // 800 + 1 = 200, the same limit as the clamp. Windows hides a bar whose page covers the whole
    // range.
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                  fw - 1,    static_cast<UINT>(c.right),     scrolled_.x,
                  0};
    SetScrollInfo(viewport_, SB_HORZ, &si, TRUE);
    si.nMax = fh - 1;
    si.nPage = static_cast<UINT>(c.bottom);
    si.nPos = scrolled_.y;
    SetScrollInfo(viewport_, SB_VERT, &si, TRUE);
    GetClientRect(viewport_, &c);  // the bars may have come or gone
    const int x = fw < c.right ? (c.right - fw) / 2 : -scrolled_.x;
    const int y = fh < c.bottom ? (c.bottom - fh) / 2 : -scrolled_.y;
    SetWindowPos(view_->root(), nullptr, x, y, fw, fh, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormFrame::scroll(int bar, WORD request) {
    // SIF_ALL also fetches the 32-bit track position, while the message itself carries only 16
    // bits.
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(viewport_, bar, &si);
    const int line = view_ != nullptr ? view_->scale().px(24) : 24;
    const int pos = scrollRequestPosition(si, request, line);
    (bar == SB_HORZ ? scrolled_.x : scrolled_.y) = pos;
    // Limits the new offset and moves the form to it.
    followViewport();
}

void FormFrame::bringIntoSight(HWND window) {
    if (view_ == nullptr || !IsChild(view_->root(), window)) return;
    RECT w{};
    GetWindowRect(window, &w);
    // Brings the screen rectangle into the form's own coordinates, the ones scrolled_ is counted
    // in.
    MapWindowPoints(nullptr, view_->root(), reinterpret_cast<POINT*>(&w), 2);
    RECT c{};
    GetClientRect(viewport_, &c);
    const int margin = view_->scale().px(8);
    POINT want = scrolled_;
    // Right is tested before left and bottom before top, so a window larger than the viewport
    // shows its top left corner. With a viewport of 800 and a margin of 8, a control from 900 to
    // 1000 moves the offset from 0 to 208; followViewport then limits it to the form.
    if (w.right + margin > want.x + c.right) want.x = w.right + margin - c.right;
    if (w.left - margin < want.x) want.x = w.left - margin;
    if (w.bottom + margin > want.y + c.bottom) want.y = w.bottom + margin - c.bottom;
    if (w.top - margin < want.y) want.y = w.top - margin;
    if (want.x == scrolled_.x && want.y == scrolled_.y) return;
    scrolled_ = want;
    followViewport();
}

// Leaving handled false lets frameProc go on to the default procedure. The frame and the viewport
// share this code, so h decides which of them is meant.
LRESULT FormFrame::message(HWND h, UINT m, WPARAM w, LPARAM l, bool& handled) {
    switch (m) {
        case WM_SIZE:
            if (h == frame_) layout();
            if (h == viewport_) followViewport();
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (h == viewport_) {
                scroll(m == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(w));
                handled = true;
            }
            return 0;
        case WM_MOUSEWHEEL:
            // HIWORD is unsigned: a turn of -120 arrives as 65416, and without the cast every turn
            // would scroll up. Each message moves one line, whatever the size of the turn.
            scroll(SB_VERT, static_cast<short>(HIWORD(w)) > 0 ? SB_LINEUP : SB_LINEDOWN);
            handled = true;
            return 0;
        case WM_DPICHANGED_AFTERPARENT:
            if (h == frame_) checkDpi();
            return 0;
        case WM_DESTROY:
            // A window gets WM_DESTROY before its children are destroyed, so the form's windows
            // still exist during this call.
            if (h == frame_ && onClosing) onClosing();
            return 0;
        default:
            (void)l;
            return 0;
    }
}

LRESULT CALLBACK FormFrame::frameProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<FormFrame*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (self != nullptr) {
        if (m == WM_NCDESTROY && h == self->frame_) {
            // The host destroyed its window with the frame in it: the form goes with it.
            SetWindowLongPtrW(h, GWLP_USERDATA, 0);
            // Tells the destructor, which the callback may run, that there is no frame left to
            // destroy.
            self->frame_ = nullptr;
            // Moved into a local so that the function being called survives if it deletes the
            // object that held it.
            const auto gone = std::move(self->onGone);
            if (gone) gone();  // may delete the frame: nothing of it after this
            return DefWindowProcW(h, m, w, l);
        }
        bool handled = false;
        const LRESULT r = self->message(h, m, w, l, handled);
        if (handled) return r;
    }
    return DefWindowProcW(h, m, w, l);
}

LRESULT CALLBACK FormFrame::hostProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR ref) {
    auto* self = reinterpret_cast<FormFrame*>(ref);
    // The host handles the message first, so the steps below see its new size and state.
    const LRESULT r = DefSubclassProc(h, m, w, l);
    switch (m) {
        case WM_SIZE:
            if (id == kHostSubclass && self->frame_ != nullptr) {
                // The scale is checked before the layout, which computes in that scale.
                self->checkDpi();
                self->fillHost();
            }
            break;
        case WM_DPICHANGED:
            if (self->frame_ != nullptr) self->checkDpi();
            break;
        case WM_DESTROY:
            // Set before the host's children are destroyed, so it is already true if the frame's
            // end leads to the destructor.
            if (id == kHostSubclass) self->hostClosing_ = true;
            break;
        case WM_ACTIVATEAPP:
            // Acts in just one of the two subclasses, so one activation is reported once.
            if (id == kTopSubclass || self->top_ == self->host_)
                if (self->onAppActivated) self->onAppActivated(w != FALSE);
            break;
        case WM_NCDESTROY:
            // A subclass has to be removed before its window is gone. Only h and id are used here,
            // as the object may no longer exist.
            RemoveWindowSubclass(h, &FormFrame::hostProc, id);
            break;
        default:
            break;
    }
    return r;
}

}  // namespace valtriq::win
