#pragma once
// The project's texts are UTF-8. What comes from outside in another form is converted at the
// boundary: on Windows the host's 8-bit texts are in its ANSI code page (CP_ACP) and the
// system's own texts and paths are wide (UTF-16). Elsewhere 8-bit texts are UTF-8 already.

#include <filesystem>
#include <string>
#include <string_view>

namespace valtriq::platform {

// The host's 8-bit text as UTF-8: from the ANSI code page on Windows, unchanged elsewhere.
std::string utf8FromAnsi(std::string_view text);
// UTF-8 in the ANSI code page on Windows (a character the code page lacks becomes its
// default character, "?"); unchanged elsewhere.
std::string ansiFromUtf8(std::string_view text);

// Paths and UTF-8, both ways, whatever the platform's own form of a path is (wide on
// Windows, where std::filesystem would otherwise read a narrow text in the ANSI code page).
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace valtriq::platform
