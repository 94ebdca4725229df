// The model's modal windows (the batch's list window, the column and flags dialogs, the log
// window, the text query): a top-level window of their own over the window in front, which
// is disabled meanwhile, and a message loop of their own until the window closes, as Windows
// runs its dialogs.

#include <algorithm>

#include "layout/Layouts.h"
#include "model/ButtonRoles.h"
#include "ui/windows/WinControls.h"
#include "ui/windows/WinInteraction.h"
#include "ui/windows/WinView.h"

namespace valtriq::win {

namespace {

struct DialogState {
    WinView* view = nullptr;
    std::function<void(Answer)> close;
    SIZE minimum{};  // the smallest outer size, in pixels
    bool resizable = false;
};

LRESULT CALLBACK dialogProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (state != nullptr) {
        switch (m) {
            case WM_CLOSE:  // the close box: as Esc
                if (state->close) state->close(Answer::Cancel);
                return 0;
            case WM_SIZE:
                if (state->view != nullptr && state->resizable) {
                    const Scale& s = state->view->scale();
                    state->view->resize(SIZE{s.logical(LOWORD(l)), s.logical(HIWORD(l))});
                }
                return 0;
            case WM_GETMINMAXINFO:
                reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {state->minimum.cx,
                                                                    state->minimum.cy};
                return 0;
            case WM_ACTIVATE:
                if (LOWORD(w) != WA_INACTIVE && state->view != nullptr)
                    PostMessageW(h, WM_APP + 0x41, 0, 0);
                return 0;
            case WM_APP + 0x41:
                if (state->view != nullptr) state->view->showModelFocus();
                return 0;
            case WM_ERASEBKGND: {
                RECT r{};
                GetClientRect(h, &r);
                FillRect(reinterpret_cast<HDC>(w), &r, GetSysColorBrush(COLOR_BTNFACE));
                return 1;
            }
            default:
                break;
        }
    }
    return DefWindowProcW(h, m, w, l);
}

const wchar_t* dialogClass() {
    static const wchar_t* const name = [] {
        const wchar_t* cls = L"ValtriqDialog";
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = dialogProc;
        wc.hInstance = viewModule();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = cls;
        if (RegisterClassExW(&wc) == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
            UnregisterClassW(cls, viewModule());
            RegisterClassExW(&wc);
        }
        return cls;
    }();
    return name;
}

// The dialog's outer rectangle for a client area of this size, centred over the owner.
RECT placedOver(HWND owner, SIZE client, DWORD style, DWORD exStyle) {
    RECT r{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    RECT over{};
    if (owner == nullptr || !GetWindowRect(owner, &over))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    const int x = std::max(0L, over.left + (over.right - over.left - w) / 2);
    const int y = std::max(0L, over.top + (over.bottom - over.top - h) / 2);
    return RECT{x, y, x + w, y + h};
}

}  // namespace

Answer WinInteraction::showModal(Window& dialog) {
    const Refreshes::NestedLoop nested(refreshes_);
    if (errors_) dialog.setErrorHandler(errors_);
    const HWND owner = front();
    const layout::FormLayout* layout = layout::dialogLayout(dialog.name());
    const bool resizable = layout != nullptr && layout->resizable;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
                        (resizable ? WS_THICKFRAME | WS_MAXIMIZEBOX : 0);
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    const std::wstring caption = wide(dialog.caption);
    HWND popup = CreateWindowExW(exStyle, dialogClass(), caption.c_str(), style, 0, 0, 100, 100,
                                 owner, nullptr, viewModule(), nullptr);
    if (popup == nullptr) throw std::runtime_error("the window of " + dialog.name() + " failed");
    SetPropW(popup, kControlProperty, nullptr);
    DialogState state;
    SetWindowLongPtrW(popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    Answer answer = Answer::Cancel;
    bool done = false;
    {
        WinView view(dialog, popup, layout, refreshes_);
        addView(view);
        state.view = &view;
        state.resizable = resizable;
        const Scale& s = view.scale();
        const SIZE client{s.px(view.logicalSize().cx), s.px(view.logicalSize().cy)};
        const RECT outer = placedOver(owner, client, style, exStyle);
        state.minimum = {outer.right - outer.left, outer.bottom - outer.top};
        ShowWindow(view.root(), SW_SHOWNA);
        const auto close = [&answer, &done](Answer a) {
            answer = a;
            done = true;
        };
        state.close = close;  // the close box: as Esc, whatever the window decides
        if (dialog.genericButtonRoles) {
            view.afterClick = [&dialog, close](const std::string& name) {
                const Answer role = dialogButtonRole(dialog[name]);
                if (role != Answer::None) close(role);
            };
            view.afterKey = [close](const std::string&, const Key& key) {
                if (key.code == Key::Esc) close(Answer::Cancel);
            };
        }
        dialog.modalStarted(close);
        // The first control that takes the focus starts with it.
        if (dialog.focused().empty()) dialog.dispatch([&] { dialog.focusNext(true); });
        // A window that asked to close while it was being prepared does not show.
        if (dialog.modalResult() == Answer::None && !done) {
            SetWindowPos(popup, nullptr, outer.left, outer.top, outer.right - outer.left,
                         outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
            const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
            if (ownerWasEnabled) EnableWindow(owner, FALSE);
            dialogs_.push_back(popup);
            ShowWindow(popup, SW_SHOW);
            SetForegroundWindow(popup);
            view.showModelFocus();
            MSG msg;
            while (!done) {
                const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
                if (got == 0) {
                    PostQuitMessage(static_cast<int>(msg.wParam));  // for the host's own loop
                    break;
                }
                if (got == -1) break;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            dialogs_.pop_back();
            // The owner comes back before the dialog goes, so that it is activated again.
            if (ownerWasEnabled) EnableWindow(owner, TRUE);
            ShowWindow(popup, SW_HIDE);
            if (owner != nullptr) SetActiveWindow(owner);
        }
        state.view = nullptr;
        state.close = nullptr;
        removeView(view);
    }
    SetWindowLongPtrW(popup, GWLP_USERDATA, 0);
    DestroyWindow(popup);
    if (dialog.modalResult() != Answer::None) answer = dialog.modalResult();
    dialog.modalEnded(answer);
    return answer;
}

}  // namespace valtriq::win
