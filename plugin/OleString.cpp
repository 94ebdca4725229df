/*
 * Converts UTF-8 text to UTF-16 inside one malloc block and hands out a pointer just past the
 * length prefix. Only freeWideString can release such a pointer, because it steps back to the
 * start of the block.
 */
#include "plugin/OleString.h"

#include <cstdlib>
#include <cstring>

#include <QString>

namespace valtriq::plugin {

namespace {
constexpr std::size_t kPrefix = sizeof(uint32_t);
}

ValtriqWideChar* allocWideString(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const auto units = static_cast<std::size_t>(text.size());
    const std::size_t bytes = units * sizeof(ValtriqWideChar);
    auto* block = static_cast<char*>(std::malloc(kPrefix + bytes + sizeof(ValtriqWideChar)));
    if (!block) return nullptr;
    // The count is in bytes and leaves out the terminator: "Valtriq" stores 14.
    const auto length = static_cast<uint32_t>(bytes);
    std::memcpy(block, &length, kPrefix);
    auto* chars = reinterpret_cast<ValtriqWideChar*>(block + kPrefix);
    std::memcpy(chars, text.utf16(), bytes);
    chars[units] = 0;
    return chars;
}

void freeWideString(ValtriqWideChar* text) {
    if (text) std::free(reinterpret_cast<char*>(text) - kPrefix);
}

}  // namespace valtriq::plugin
