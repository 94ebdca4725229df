#pragma once
// What the tests that run a Windows build's program under Wine share: the settings its CTest
// hands them, and a Linux path written as the program names it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace valtriq::test {

inline std::string required(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) +
                                 " is not set: this test is run by a Windows build's CTest");
    return value;
}

// A Linux path as the Windows program names it: Wine's drive Z: is the root.
inline std::string windowsPath(const std::filesystem::path& path) {
    std::string p = "Z:" + std::filesystem::absolute(path).string();
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

}  // namespace valtriq::test
