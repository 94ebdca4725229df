#include "ui/windows/Screen.h"

#include "platform/WideTextWindows.h"

namespace valtriq::win {

int dpiOf(HWND window) {
    // GetDpiForWindow came with Windows 10; on an older system the screen's dpi is everyone's.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = [] {
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        const FARPROC f = user32 ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
        return reinterpret_cast<DpiForWindow>(reinterpret_cast<void (*)()>(f));
    }();
    if (forWindow != nullptr && window != nullptr) {
        const UINT dpi = forWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

Fonts::~Fonts() {
    for (auto& [key, font] : made_) DeleteObject(font);
}

HFONT Fonts::get(bool bold, int pointSize) {
    const int size = pointSize > 0 ? pointSize : kPointSize;
    auto [it, inserted] = made_.try_emplace({bold, size}, nullptr);
    if (inserted) {
        LOGFONTW f{};
        f.lfHeight = -MulDiv(size, dpi_, 72);
        f.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        f.lfCharSet = DEFAULT_CHARSET;
        f.lfQuality = CLEARTYPE_QUALITY;
        lstrcpynW(f.lfFaceName, L"Tahoma", LF_FACESIZE);
        it->second = CreateFontIndirectW(&f);
    }
    return it->second;
}

std::wstring wide(const std::string& utf8) {
    return platform::wideFromUtf8(utf8);
}

std::wstring wideLines(const std::string& utf8) {
    const std::wstring w = platform::wideFromUtf8(utf8);
    std::wstring out;
    out.reserve(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == L'\r') {
            out += L"\r\n";
            if (i + 1 < w.size() && w[i + 1] == L'\n') ++i;
        } else if (w[i] == L'\n') {
            out += L"\r\n";
        } else {
            out += w[i];
        }
    }
    return out;
}

std::string utf8(const std::wstring& wide) {
    return platform::utf8FromWide(wide);
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

SIZE textSize(HFONT font, const std::wstring& text, int wrapWidth) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    const std::wstring shown = text.empty() ? std::wstring(L" ") : text;
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
    format |= wrapWidth > 0 ? DT_WORDBREAK : 0;
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &r, format);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return SIZE{text.empty() ? 0 : r.right - r.left, r.bottom - r.top};
}

}  // namespace valtriq::win
