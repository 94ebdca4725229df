/*
 * Answers from /proc/self/exe, the C environment and mkdtemp; the functions call none of each
 * other and keep no state of their own between calls.
 */
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/Process.h"

namespace valtriq::platform {

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, not an exception.
    if (ec) return {};
    return exe.parent_path();
}

std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::string> environmentText(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void setEnvironmentPath(const char* name, const std::filesystem::path& path) {
    ::setenv(name, path.c_str(), 1);
}

std::filesystem::path newTemporaryFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
    // the real name: prefix "vt" may become /tmp/vtA1b2C3.
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp", base,
                                                std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace valtriq::platform
