#pragma once
// The bytes of a settings file and its text. Windows editors save INI files as UTF-8 with or
// without a byte-order mark, or as UTF-16 ("Unicode" in Notepad) with one; the text is read
// as UTF-8 and written back in the encoding the file had.

#include <string>
#include <string_view>

namespace valtriq::settings {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string text;  // UTF-8 without the byte-order mark
};

// Throws IniFileError for UTF-16 that is cut short or has an unpaired surrogate. Bytes
// without a mark are taken as they stand.
DecodedText decodeText(std::string_view bytes);

// The bytes of the text in the encoding, its mark first. Throws IniFileError when the text
// is to become UTF-16 and is not valid UTF-8.
std::string encodeText(std::string_view text, TextEncoding encoding);

}  // namespace valtriq::settings
