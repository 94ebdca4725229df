#include "ui/windows/MessageBox.h"

#include "platform/WideTextWindows.h"
#include "ui/windows/Screen.h"

namespace valtriq::win {

namespace {

UINT iconStyle(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::Warning:
            return MB_ICONWARNING;
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::Question:
            return MB_ICONQUESTION;
        case MessageIcon::None:
            break;
    }
    return 0;
}

UINT buttonStyle(const Message& m) {
    switch (m.buttons) {
        case MessageButtons::YesNo:
            return MB_YESNO | (m.defaultAnswer == Answer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
        case MessageButtons::OkCancel:
            return MB_OKCANCEL |
                   (m.defaultAnswer == Answer::Cancel ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
        case MessageButtons::Ok:
            break;
    }
    return MB_OK;
}

Answer answerOf(int result) {
    switch (result) {
        case IDOK:
            return Answer::Ok;
        case IDCANCEL:
            return Answer::Cancel;
        case IDYES:
            return Answer::Yes;
        case IDNO:
            return Answer::No;
        default:
            return Answer::None;
    }
}

// The box's buttons take the workbench's captions as it comes up: a hook on the thread for
// the time of one box (the system's boxes offer no other way), removed by the box's first
// activation or when the box returns.
struct CaptionHook {
    CaptionHook() {
        current() = SetWindowsHookExW(WH_CBT, &CaptionHook::cbt, nullptr, GetCurrentThreadId());
    }
    ~CaptionHook() { release(); }
    CaptionHook(const CaptionHook&) = delete;
    CaptionHook& operator=(const CaptionHook&) = delete;

    static HHOOK& current() {
        thread_local HHOOK hook = nullptr;
        return hook;
    }
    static void release() {
        if (current() != nullptr) UnhookWindowsHookEx(current());
        current() = nullptr;
    }
    static LRESULT CALLBACK cbt(int code, WPARAM wParam, LPARAM lParam) {
        const HHOOK hook = current();
        if (code == HCBT_ACTIVATE) {
            const auto box = reinterpret_cast<HWND>(wParam);
            SetDlgItemTextW(box, IDYES, L"Sim");
            SetDlgItemTextW(box, IDNO, L"N\u00e3o");
            SetDlgItemTextW(box, IDOK, L"Ok");
            SetDlgItemTextW(box, IDCANCEL, L"Cancelar");
            release();
        }
        return CallNextHookEx(hook, code, wParam, lParam);
    }
};

}  // namespace

Answer showMessageBox(HWND owner, const Message& message) {
    const std::wstring text = wideLines(message.text);
    const std::wstring caption = wide(message.caption.empty() ? "Valtriq" : message.caption);
    const CaptionHook hook;
    return answerOf(MessageBoxW(owner, text.c_str(), caption.c_str(),
                                iconStyle(message.icon) | buttonStyle(message) |
                                    (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL)));
}

}  // namespace valtriq::win
