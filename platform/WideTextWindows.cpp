/*
 * Two converters do the work, one into UTF-16 and one out of it, and the other functions only
 * choose code pages or chain them. Each converter measures first, then fills a string of exactly
 * that size.
 */
#include <windows.h>

#include "platform/WideText.h"
#include "platform/WideTextWindows.h"

namespace valtriq::platform {

std::wstring wideFrom(std::string_view text, unsigned codePage) {
    // The system call treats a length of 0 as an error, so empty text returns early.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), n);
    return wide;
}

std::string narrowFrom(std::wstring_view wide, unsigned codePage) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // The last two arguments must be null for CP_UTF8; for other code pages null means the default
    // character is used.
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
    return text;
}

std::wstring wideFromUtf8(std::string_view utf8) {
    return wideFrom(utf8, CP_UTF8);
}

std::string utf8FromWide(std::wstring_view wide) {
    return narrowFrom(wide, CP_UTF8);
}

std::string utf8FromAnsi(std::string_view text) {
    // There is no direct conversion, so the text goes through UTF-16: in code page 1252 the byte
    // E7 becomes U+00E7, then C3 A7.
    return utf8FromWide(wideFrom(text, CP_ACP));
}

std::string ansiFromUtf8(std::string_view text) {
    return narrowFrom(wideFromUtf8(text), CP_ACP);
}

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(wideFromUtf8(utf8));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return utf8FromWide(path.native());
}

}  // namespace valtriq::platform
