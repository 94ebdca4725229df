/*
 * Turns a message of the window model into one MessageBoxW call. Its UTF-8 texts become wide
 * strings, its icon and buttons become style bits, and the button pressed is mapped back to an
 * Answer.
 */
#include "plugin/windows/MessageBox.h"

#include "platform/WideTextWindows.h"

namespace valtriq::plugin {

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
            // Yes is the first button and No the second, so a preselected No needs MB_DEFBUTTON2;
            // any other default answer selects Yes.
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
            // MessageBoxW returns 0 when it fails, which becomes None here.
            return Answer::None;
    }
}

}  // namespace

Answer showMessageBox(HWND owner, const Message& message) {
    const std::wstring text = platform::wideFromUtf8(message.text);
    const std::wstring caption =
        platform::wideFromUtf8(message.caption.empty() ? "Valtriq" : message.caption);
    // Without an owner MB_APPLMODAL would disable no window, so MB_TASKMODAL blocks the thread's
    // other top-level windows instead.
    return answerOf(MessageBoxW(owner, text.c_str(), caption.c_str(),
                                iconStyle(message.icon) | buttonStyle(message) |
                                    (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL)));
}

}  // namespace valtriq::plugin
