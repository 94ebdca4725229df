#include "host/windows/MessageBoxCloser.h"

#include <algorithm>
#include <cstdio>

#include "platform/WideTextWindows.h"

namespace valtriq::host {

namespace {

constexpr const wchar_t* kTimerClass = L"QzvHostBoxCloser";
constexpr UINT_PTR kTimer = 1;
constexpr UINT kEveryMs = 100;

}  // namespace

MessageBoxCloser::MessageBoxCloser() {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = &MessageBoxCloser::windowProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = kTimerClass;
    RegisterClassExW(&c);  // refused, harmlessly, when registered before
    // A window of messages only: never shown, it only takes the timer.
    timerWindow_ = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    if (timerWindow_ == nullptr) return;
    SetWindowLongPtrW(timerWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(timerWindow_, kTimer, kEveryMs, nullptr);
}

MessageBoxCloser::~MessageBoxCloser() {
    if (timerWindow_ == nullptr) return;
    KillTimer(timerWindow_, kTimer);
    DestroyWindow(timerWindow_);
}

LRESULT CALLBACK MessageBoxCloser::windowProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimer) {
        auto* self = reinterpret_cast<MessageBoxCloser*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr) self->closeBoxes();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL CALLBACK MessageBoxCloser::look(HWND window, LPARAM self) {
    auto& closer = *reinterpret_cast<MessageBoxCloser*>(self);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window) ||
        std::find(closer.answered_.begin(), closer.answered_.end(), window) !=
            closer.answered_.end())
        return TRUE;
    wchar_t text[4096] = {};
    GetDlgItemTextW(window, 0xFFFF, text, 4096);  // a message box's text
    closer.closed_.emplace_back(text);
    std::fprintf(stderr, "qzv-host: message: %s\n", platform::utf8FromWide(text).c_str());
    std::fflush(stderr);
    closer.answered_.push_back(window);
    for (const int button : {IDCANCEL, IDNO, IDOK}) {
        const HWND control = GetDlgItem(window, button);
        if (control != nullptr && IsWindowVisible(control)) {
            PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(control));
            break;
        }
    }
    return TRUE;
}

void MessageBoxCloser::closeBoxes() {
    // Windows gone since may come back with the same handle: only the living are kept.
    answered_.erase(std::remove_if(answered_.begin(), answered_.end(),
                                   [](HWND w) { return !IsWindow(w) || !IsWindowVisible(w); }),
                    answered_.end());
    EnumThreadWindows(GetCurrentThreadId(), &MessageBoxCloser::look,
                      reinterpret_cast<LPARAM>(this));
}

void pumpMessages(DWORD milliseconds) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= until) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_ALLINPUT);
    }
}

}  // namespace valtriq::host
