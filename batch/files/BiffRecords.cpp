#include "batch/files/BiffRecords.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "batch/Utf8Text.h"

namespace valtriq::batch::biff {

static_assert(std::endian::native == std::endian::little, "numbers are read as stored");

namespace {

[[noreturn]] void broken(const char* what) {
    throw BrokenWorkbook(std::string("workbook broken: ") + what);
}

void appendLatin1(std::string& out, unsigned char c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void appendUtf16(std::string& out, std::string_view d, std::size_t at, std::size_t chars) {
    for (std::size_t i = 0; i < chars; ++i) {
        char32_t c = u16(d, at + 2 * i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < chars) {
            const char32_t low = u16(d, at + 2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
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
}

}  // namespace

std::uint16_t u16(std::string_view d, std::size_t at) {
    if (at + 2 > d.size()) broken("short record");
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) |
                                      static_cast<unsigned char>(d[at + 1]) << 8);
}

std::uint32_t u32(std::string_view d, std::size_t at) {
    return static_cast<std::uint32_t>(u16(d, at)) | static_cast<std::uint32_t>(u16(d, at + 2))
                                                        << 16;
}

double f64(std::string_view d, std::size_t at) {
    if (at + 8 > d.size()) broken("short record");
    double v = 0;
    std::memcpy(&v, d.data() + at, sizeof v);
    return v;
}

double rkNumber(std::uint32_t rk) {
    double v = 0;
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

std::optional<Record> Records::next() {
    if (at_ + 4 > stream_.size()) return std::nullopt;
    const std::uint16_t id = u16(stream_, at_);
    const std::size_t size = u16(stream_, at_ + 2);
    if (at_ + 4 + size > stream_.size()) broken("record past the end");
    Record r{id, stream_.substr(at_ + 4, size)};
    at_ += 4 + size;
    return r;
}

const char* errorText(unsigned char code) {
    switch (code) {
        case 0x00:
            return "#NULL!";
        case 0x07:
            return "#DIV/0!";
        case 0x0F:
            return "#VALUE!";
        case 0x17:
            return "#REF!";
        case 0x1D:
            return "#NAME?";
        case 0x24:
            return "#NUM!";
        case 0x2A:
            return "#N/A";
        default:
            return "#N/A";
    }
}

std::size_t appendBiff8Chars(std::string& out, std::string_view d, std::size_t at,
                             std::size_t chars) {
    if (at >= d.size()) broken("short string");
    const bool wide = (static_cast<unsigned char>(d[at]) & 0x01) != 0;
    const std::size_t fit = std::min(chars, (d.size() - at - 1) / (wide ? 2 : 1));
    if (wide)
        appendUtf16(out, d, at + 1, fit);
    else
        for (std::size_t i = 0; i < fit; ++i)
            appendLatin1(out, static_cast<unsigned char>(d[at + 1 + i]));
    return fit;
}

std::string continuedText(Records& records, std::string text, std::size_t got, std::size_t chars) {
    while (got < chars) {
        const auto more = records.peek();
        if (!more || more->id != kContinue || more->data.empty()) break;
        records.next();
        got += appendBiff8Chars(text, more->data, 0, chars - got);
    }
    return text;
}

std::string codePageText(std::string_view bytes, unsigned /*codePage*/) {
    return cp1252ToUtf8(bytes);
}

}  // namespace valtriq::batch::biff
