/*
 * Converts, checks, measures and upper-cases texts by working directly on their UTF-8 bytes.
 * Lengths and cuts rest on one fact: each character has exactly one byte that is not a
 * continuation byte. Those functions and outsideCp1252 do not check the encoding themselves, so
 * bytes of unknown origin go through isValidUtf8 first, or through cp1252ToUtf8 when they are in
 * the code page. The kCp1252High table serves both directions, for converting and for testing what
 * the code page holds.
 */
#include "batch/list/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace valtriq::batch {

namespace {

bool continuation(unsigned char c) {
    // Continuation bytes have 10 as their top two bits, 0x80 to 0xBF.
    return (c & 0xC0) == 0x80;
}

// 0x80 to 0x9F, where the code page differs from Latin-1.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Splits 16 bits into 4, 6 and 6: the euro sign U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t extra = 0;
        char32_t cp = 0;
        // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII. A
        // continuation byte in the lead's place falls through to the last branch and is refused.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // end - p counts the lead byte too, so it must exceed extra. This keeps p[i] below inside
        // the text.
        if (static_cast<std::size_t>(end - p) <= extra) return false;
        for (std::size_t i = 1; i <= extra; ++i) {
            if (!continuation(p[i])) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        p += extra + 1;
    }
    return true;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string_view cutToChars(std::string_view text, std::size_t chars) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts at the lead byte of the next character, so the last one kept has all its bytes:
        // "aéb" cut to 2 stops at byte 3, after both bytes of é. The result borrows from the text
        // given.
        if (seen == chars) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out.push_back(ch);
        else if (c < 0xA0)
            appendUtf8(out, kCp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string upperText(std::string_view text) {
    // Changed in place, which works because every letter handled here has an upper case of the
    // same number of bytes.
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        // A last byte has no partner, so no two-byte letter can start here.
        if (i + 1 >= out.size()) break;
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            out[i + 1] = static_cast<char>(next - 0x20);  // à..þ to À..Þ, ÷ kept
        } else if (c == 0xC3 && next == 0xBF) {
            out[i] = static_cast<char>(0xC5);  // ÿ to Ÿ (U+0178)
            out[i + 1] = static_cast<char>(0xB8);
        } else if (c == 0xC5 && (next == 0xA1 || next == 0x93 || next == 0xBE)) {
            out[i + 1] = static_cast<char>(next - 1);  // š, œ, ž
        }
        // Without the skip a continuation byte would be taken as a lead. In longer characters the
        // bytes left over are below 0xC0 and match no branch above.
        if (c >= 0xC0) ++i;  // the continuation byte is done
    }
    return out;
}

std::optional<std::pair<std::size_t, std::string>> outsideCp1252(std::string_view text) {
    std::size_t at = 0;
    // i counts bytes and at counts characters, so at rises once per pass whatever the length.
    for (std::size_t i = 0; i < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t cp = c;
        if (c >= 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            length = 2;
            cp = c & 0x1F;
        }
        // Keeps the reads below within the text when its last character is cut short.
        if (i + length > text.size()) length = text.size() - i;
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // U+0080 to U+009F are held only where the table lists them: U+0081 is, U+0080 is not. In
        // "a€→" the euro sign is found in the table and the arrow is not, so the result is
        // position 2 and the arrow's three bytes.
        const bool held =
            cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) ||
            std::find(kCp1252High.begin(), kCp1252High.end(), cp) != kCp1252High.end();
        if (!held) return std::pair{at, std::string(text.substr(i, length))};
        i += length;
    }
    return std::nullopt;
}

}  // namespace valtriq::batch
