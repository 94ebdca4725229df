#include <windows.h>

#include <string>

#include "platform/Process.h"
#include "platform/WideTextWindows.h"

namespace valtriq::platform {

std::filesystem::path executableFolder() {
    // A long path may not fit the first buffer; the size doubles until it does.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::filesystem::path> environmentPath(const char* name) {
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const DWORD n = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (n <= 1) return std::nullopt;
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(wideName.c_str(), value.data(), n);
    if (got == 0 || got >= n) return std::nullopt;
    value.resize(got);
    return std::filesystem::path(value);
}

std::optional<std::string> environmentText(const char* name) {
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const DWORD n = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(wideName.c_str(), value.data(), n);
    if (got >= n) return std::nullopt;
    value.resize(got);
    return utf8FromWide(value);
}

}  // namespace valtriq::platform
