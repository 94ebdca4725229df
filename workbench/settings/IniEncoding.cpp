/*
 * Turns the raw bytes of a settings file into UTF-8 text and back again. decodeText picks the
 * encoding from the leading mark, strips the mark and sends UTF-16 through fromUtf16. The encoding
 * it returns is what encodeText needs to restore the same mark and byte order, with toUtf16
 * reading the text through codePoints. Broken UTF-16 is refused on reading and invalid UTF-8 on
 * conversion to UTF-16, while text that stays UTF-8 is copied unchecked.
 */
#include "workbench/settings/IniEncoding.h"

#include <cstdint>

#include "workbench/settings/IniError.h"

namespace valtriq::settings {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Writes one code point as one to four bytes; U+00E9 becomes C3 A9. It checks nothing itself, so
// the caller must have ruled out surrogates and values past U+10FFFF.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string fromUtf16(std::string_view bytes, bool littleEndian) {
    if (bytes.size() % 2 != 0) throw IniFileError("The UTF-16 text ends in half a character");
    const auto unit = [&](std::size_t i) {
        // Going through unsigned char keeps bytes from 0x80 up from turning negative and spoiling
        // the combined unit.
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(littleEndian ? a | (b << 8) : (a << 8) | b);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        if (u >= 0xDC00 && u <= 0xDFFF) throw IniFileError("The UTF-16 text is broken");
        if (u < 0xD800 || u > 0xDBFF) {
            appendUtf8(out, u);
            continue;
        }
        // A pair needs four bytes from i on. When they are not there, the 0 fails the range check
        // below, so a high surrogate at the end is refused like one followed by an ordinary
        // character.
        const char16_t low = i + 3 < bytes.size() ? unit(i + 2) : 0;
        if (low < 0xDC00 || low > 0xDFFF) throw IniFileError("The UTF-16 text is broken");
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
    }
    return out;
}

// The code points of well-formed UTF-8: no overlong forms, no surrogates, none past U+10FFFF.
std::u32string codePoints(std::string_view text) {
    const auto refuse = [] {
        throw IniFileError("The text is not UTF-8 and cannot be written as UTF-16");
    };
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Bytes 80 to BF cannot start a character, and C0 and C1 could only start overlong forms.
        // Refusing them here is why two-byte forms need no smallest value below.
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size()) refuse();
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) refuse();
            c = (c << 6) | (next & 0x3F);
        }
        // E0 80 AF would decode to 0x2F, which is below 0x800 and so refused as overlong.
        const char32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) refuse();
        out += c;
        i += length;
    }
    return out;
}

std::string toUtf16(std::string_view text, bool littleEndian) {
    std::string out;
    const auto put = [&](char32_t u) {
        const auto hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    };
    for (const char32_t c : codePoints(text)) {
        if (c < 0x10000) {
            put(c);
        } else {
            // The reverse of the pairing in fromUtf16: U+1F600 leaves 0xF600, which splits into
            // D83D and DE00.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace

DecodedText decodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        return {TextEncoding::Utf8WithMark, std::string(bytes.substr(kUtf8Mark.size()))};
    if (bytes.starts_with(kUtf16LeMark))
        return {TextEncoding::Utf16LittleEndian, fromUtf16(bytes.substr(2), true)};
    if (bytes.starts_with(kUtf16BeMark))
        return {TextEncoding::Utf16BigEndian, fromUtf16(bytes.substr(2), false)};
    // An empty file ends up here too, as empty UTF-8 text.
    return {TextEncoding::Utf8, std::string(bytes)};
}

std::string encodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return std::string(text);
        case TextEncoding::Utf8WithMark:
            return std::string(kUtf8Mark) + std::string(text);
        case TextEncoding::Utf16LittleEndian:
            return std::string(kUtf16LeMark) + toUtf16(text, true);
        case TextEncoding::Utf16BigEndian:
            return std::string(kUtf16BeMark) + toUtf16(text, false);
    }
    return std::string(text);
}

}  // namespace valtriq::settings
