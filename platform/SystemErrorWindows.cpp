/*
 * Turns an error code into one line of UTF-8 by asking the system for its message, trimming it and
 * appending the number.
 */
#include <windows.h>

#include "platform/SystemError.h"
#include "platform/WideTextWindows.h"

namespace valtriq::platform {

std::string systemErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of its own buffer in text, hence the cast
    // and the LocalFree below.
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n > 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
    if (text != nullptr) LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    const std::string codeText = "erro " + std::to_string(code);
    // A code the system has no message for still gives text, such as "erro 12345".
    return message.empty() ? codeText : utf8FromWide(message) + " (" + codeText + ")";
}

}  // namespace valtriq::platform
