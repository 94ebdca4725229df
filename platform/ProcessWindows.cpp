/*
 * Asks Windows through its wide functions, so that a path with characters outside the ANSI code
 * page survives. The environment readers call twice, first for the size and then for the text, and
 * must allow for a change between the calls. The temporary folder comes from trying random names
 * until one can be created.
 */
#include <windows.h>

#include <random>
#include <string>
#include <system_error>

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
        // On a buffer that is too small the call returns the full buffer size, so only a smaller n
        // is a whole name: 260 of 260 means cut off, and the next try has 520.
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::filesystem::path> environmentPath(const char* name) {
    // Each char is widened by itself, so the name must be ASCII.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const DWORD n = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    // This count includes the terminator: 0 is unset and 1 is an empty value.
    if (n <= 1) return std::nullopt;
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(wideName.c_str(), value.data(), n);
    // On success the count now leaves the terminator out, so it is below n; n or more means that
    // the value grew since it was measured.
    if (got == 0 || got >= n) return std::nullopt;
    value.resize(got);
    return std::filesystem::path(value);
}

std::optional<std::string> environmentText(const char* name) {
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const DWORD n = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    // Only 0 is refused here: an empty variable measures 1, then reads 0 characters and gives an
    // empty string.
    if (n == 0) return std::nullopt;
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(wideName.c_str(), value.data(), n);
    if (got >= n) return std::nullopt;
    value.resize(got);
    return utf8FromWide(value);
}

void setEnvironmentPath(const char* name, const std::filesystem::path& path) {
    // _wputenv_s sets the C runtime's copy and the process's own (GetEnvironmentVariableW).
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    _wputenv_s(wideName.c_str(), path.c_str());
}

std::filesystem::path newTemporaryFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0;; ++attempt) {
        const std::filesystem::path folder = base / (prefix + std::to_string(random() % 100000000));
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        const DWORD error = GetLastError();
        // Only a name already taken is worth another draw, up to 101 in all (attempts 0 to 100);
        // any other error throws at once.
        if (error != ERROR_ALREADY_EXISTS || attempt == 100)
            throw std::filesystem::filesystem_error(
                "CreateDirectoryW", folder,
                std::error_code(static_cast<int>(error), std::system_category()));
    }
}

}  // namespace valtriq::platform
