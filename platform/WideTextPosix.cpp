/*
 * Text passes through byte for byte, with no check that it is valid UTF-8, because paths and 8-bit
 * texts share one form here.
 */
#include "platform/WideText.h"

namespace valtriq::platform {

std::string utf8FromAnsi(std::string_view text) {
    return std::string(text);
}

std::string ansiFromUtf8(std::string_view text) {
    return std::string(text);
}

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::string(utf8));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return path.string();
}

}  // namespace valtriq::platform
