/*
 * Walks the records of a workbook stream and decodes the numbers and strings inside them. The
 * record walker yields views into the stream, and the number readers take little-endian values at
 * an offset, throwing BrokenWorkbook when the bytes end first. String decoding turns narrow or
 * UTF-16 characters into UTF-8 and carries on through CONTINUE records while characters are still
 * owed.
 */
#include "batch/files/BiffRecords.h"

#include <algorithm>
#include <bit>

#include "batch/files/Endian.h"
#include "batch/list/Utf8Text.h"

namespace valtriq::batch::biff {

namespace {

[[noreturn]] void broken(const char* what) {
    throw BrokenWorkbook(std::string("workbook broken: ") + what);
}

BrokenWorkbook shortRecord() {
    return BrokenWorkbook("workbook broken: short record");
}

void appendUtf16(std::string& out, std::string_view d, std::size_t at, std::size_t chars) {
    for (std::size_t i = 0; i < chars; ++i) {
        char32_t c = u16(d, at + 2 * i);
        // A high surrogate joins with the low one after it: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 1F600. One without a partner goes on as it stands.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < chars) {
            const char32_t low = u16(d, at + 2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        appendUtf8(out, c);
    }
}

}  // namespace

std::uint16_t u16(std::string_view d, std::size_t at) {
    return endian::readLittleOr<std::uint16_t>(d, at, shortRecord);
}

std::uint32_t u32(std::string_view d, std::size_t at) {
    return endian::readLittleOr<std::uint32_t>(d, at, shortRecord);
}

double f64(std::string_view d, std::size_t at) {
    return endian::readLittleOr<double>(d, at, shortRecord);
}

double rkNumber(std::uint32_t rk) {
    double v = 0;
    // Bit 1 marks a signed whole number in the upper 30 bits, and bit 0 a division by 100: 0xC0E7
    // shifts down to 12345 and gives 123.45.
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        v = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32);
    }
    return (rk & 0x01) ? v / 100 : v;
}

std::optional<Record> Records::next() {
    // Fewer than four bytes left end the walk quietly; a header whose data runs past the stream
    // throws.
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
    // Only whole characters count, so an odd last byte of wide text is left out.
    const std::size_t fit = std::min(chars, (d.size() - at - 1) / (wide ? 2 : 1));
    if (wide)
        appendUtf16(out, d, at + 1, fit);
    else
        for (std::size_t i = 0; i < fit; ++i)
            appendUtf8(out, static_cast<unsigned char>(d[at + 1 + i]));
    return fit;
}

std::string continuedText(Records& records, std::string text, std::size_t got, std::size_t chars) {
    while (got < chars) {
        const auto more = records.peek();
        if (!more || more->id != kContinue || more->data.empty()) break;
        // Taken only after the peek, so that a record of another kind stays for the caller. Each
        // CONTINUE has its own option byte, so a text may change between narrow and wide midway.
        records.next();
        got += appendBiff8Chars(text, more->data, 0, chars - got);
    }
    return text;
}

std::string codePageText(std::string_view bytes, unsigned /*codePage*/) {
    return cp1252ToUtf8(bytes);
}

}  // namespace valtriq::batch::biff
