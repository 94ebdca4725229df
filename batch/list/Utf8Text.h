#pragma once
// Texts are UTF-8 everywhere in the batch; field widths count characters, not bytes. Old
// list files and spreadsheet exports may come in the single-byte Windows code page.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace valtriq::batch {

// A character (code point) appended as UTF-8: one byte to four. The spreadsheet readers
// build their texts with it from UTF-16, Latin-1 and character references.
void appendUtf8(std::string& out, char32_t c);

bool isValidUtf8(std::string_view text);
// Characters (code points) of a valid UTF-8 text.
std::size_t utf8Length(std::string_view text);
// The first `chars` characters of a valid UTF-8 text (all of it when it is shorter).
std::string_view cutToChars(std::string_view text, std::size_t chars);
// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined become the
// control characters of the same number, as Windows converts them.
std::string cp1252ToUtf8(std::string_view bytes);
// Upper case of the letters the Windows code page has (a-z, à-þ, ÿ, š, œ, ž), as the buyers'
// upper-casing works; every other character stays as it is.
std::string upperText(std::string_view text);
// The first character of a valid UTF-8 text that the Windows code page does not hold (the
// stores' databases keep their texts in it): its position in characters, from 0, and the
// character itself; none when the code page holds them all.
std::optional<std::pair<std::size_t, std::string>> outsideCp1252(std::string_view text);

}  // namespace valtriq::batch
