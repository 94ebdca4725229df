/*
 * Reads from an .xls file the results stored with its formulas, and its error constants, as lists
 * of cells by sheet name. xlsFormulaResults finds the workbook stream and walks the global records
 * at its start; a worksheet's entry there gives the offset from which sheetResults walks that
 * sheet's own records. Record data are views into the stream, so the stream must outlive them.
 * BIFF8 strings carry an option byte and may run on into CONTINUE records; in other versions text
 * is read as cp1252. Damage that is noticed ends the whole read with a runtime_error.
 */
#include "batch/files/XlsFormulaResults.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "batch/Utf8Text.h"
#include "batch/files/CompoundFile.h"

namespace valtriq::batch {

namespace {

// Matters for the number of a formula, which is copied into a double byte for byte; u16 and u32
// put their values together themselves and would work on either order.
static_assert(std::endian::native == std::endian::little, "results are read as stored");

constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kString = 0x0207;
constexpr std::uint16_t kBof = 0x0809;
// Not a record id like those above, but the version found in the first two bytes of a BOF record's
// data.
constexpr std::uint16_t kBiff8 = 0x0600;

[[noreturn]] void broken(const char* what) {
    throw std::runtime_error(std::string("workbook broken: ") + what);
}

// Low byte first: 09 08 gives 0x0809. A read past the end throws, so callers may pass offsets
// taken from the file without a check of their own.
std::uint16_t u16(std::string_view d, std::size_t at) {
    if (at + 2 > d.size()) broken("short record");
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) |
                                      static_cast<unsigned char>(d[at + 1]) << 8);
}

std::uint32_t u32(std::string_view d, std::size_t at) {
    return static_cast<std::uint32_t>(u16(d, at)) | static_cast<std::uint32_t>(u16(d, at + 2))
                                                        << 16;
}

struct Record {
    std::uint16_t id;
    std::string_view data;
};

class Records {
  public:
    Records(std::string_view stream, std::size_t at) : stream_(stream), at_(at) {}
    std::optional<Record> next() {
        // Fewer than four bytes left cannot hold a record header and count as the end. A start
        // offset beyond the stream therefore gives no records, while a header whose data would run
        // past the end throws.
        if (at_ + 4 > stream_.size()) return std::nullopt;
        const std::uint16_t id = u16(stream_, at_);
        const std::size_t size = u16(stream_, at_ + 2);
        if (at_ + 4 + size > stream_.size()) broken("record past the end");
        Record r{id, stream_.substr(at_ + 4, size)};
        at_ += 4 + size;
        return r;
    }
    // Advances a copy, so this reader stays where it is.
    std::optional<Record> peek() const { return Records(*this).next(); }

  private:
    std::string_view stream_;
    std::size_t at_;
};

// One-byte characters of a BIFF8 string are code points below 0x100, not cp1252, so two UTF-8
// bytes are enough: 0xE9 becomes C3 A9.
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
        // Two units that form a surrogate pair make one character: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. The extra increment keeps the low half from being written
        // again.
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

// Characters of a BIFF8 string whose option byte stands at `at`; returns the bytes used.
std::size_t appendBiff8Chars(std::string& out, std::string_view d, std::size_t at,
                             std::size_t chars) {
    if (at >= d.size()) broken("short string");
    const bool wide = (static_cast<unsigned char>(d[at]) & 0x01) != 0;
    // Takes no more characters than the record holds: with 10 wide ones asked for and 8 bytes
    // after the option byte, fit is 4. The result counts characters, not bytes, and a surrogate
    // pair counts as two, which is how stringResult keeps track of what is still due.
    const std::size_t fit = std::min(chars, (d.size() - at - 1) / (wide ? 2 : 1));
    if (wide)
        appendUtf16(out, d, at + 1, fit);
    else
        for (std::size_t i = 0; i < fit; ++i)
            appendLatin1(out, static_cast<unsigned char>(d[at + 1 + i]));
    return fit;
}

std::string sheetName(std::string_view d, bool biff8) {
    // The name's length is at byte 6. Once that byte is there, substr from 7 cannot throw, and it
    // cuts a length that runs past the record.
    if (d.size() < 7) broken("sheet without a name");
    const std::size_t chars = static_cast<unsigned char>(d[6]);
    std::string name;
    if (biff8)
        appendBiff8Chars(name, d, 7, chars);
    else
        name = cp1252ToUtf8(d.substr(7, chars));
    return name;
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
            return "#ERRO";
    }
}

// The STRING record that carries a text result, with its CONTINUE records.
std::string stringResult(Records& records, const Record& first, bool biff8) {
    // u16 throws when the record is shorter than its two-byte length, so the substr from 2 below
    // stays in range.
    const std::size_t chars = u16(first.data, 0);
    if (!biff8) return cp1252ToUtf8(first.data.substr(2, chars));
    std::string text;
    std::size_t got = appendBiff8Chars(text, first.data, 2, chars);
    while (got < chars) {
        const auto more = records.peek();
        // Peeked first, so that a record of another kind is left for sheetResults to read. The
        // text is then returned as far as it got.
        if (!more || more->id != kContinue) break;
        records.next();
        // Each CONTINUE record opens with an option byte of its own, so a text may change between
        // one and two bytes a character from piece to piece.
        got += appendBiff8Chars(text, more->data, 0, chars - got);
    }
    return text;
}

std::vector<XlsFormulaResult> sheetResults(std::string_view stream, std::size_t at, bool biff8) {
    std::vector<XlsFormulaResult> results;
    Records records(stream, at);
    int depth = 0;
    constexpr std::size_t kNoText = static_cast<std::size_t>(-1);
    // An index and not a pointer, since results may move its elements as it grows.
    std::size_t awaitingText = kNoText;  // the result whose STRING record comes next
    while (auto r = records.next()) {
        if (r->id == kBof) {
            ++depth;
            continue;
        }
        if (r->id == kEof) {
            // The sheet's own EOF brings depth to 0 and ends the walk before the next sheet's
            // records.
            if (--depth <= 0) break;
            continue;
        }
        // Depth 2 and more is a substream nested in the sheet, such as an embedded chart; its
        // records are not cells of this sheet.
        if (depth != 1) continue;
        // Row, column and format take bytes 0 to 5, and the eight bytes of the result end at 13,
        // hence the 14.
        if (r->id == kFormula && r->data.size() >= 14) {
            const std::string_view d = r->data;
            XlsFormulaResult result{u16(d, 0), u16(d, 2), SheetCell::text("")};
            // The last two result bytes set to 0xFFFF mean it is not a number. As the top of a
            // double they would be a NaN, so no ordinary number is mistaken for the mark. Byte 6
            // then tells the kind, and byte 8 holds the truth value or error code.
            if (u16(d, 12) != 0xFFFF) {
                double v = 0;
                std::memcpy(&v, d.data() + 6, sizeof v);
                result.value = SheetCell::number(v);
            } else {
                switch (static_cast<unsigned char>(d[6])) {
                    case 0:
                        // The text stands in a later STRING record. This is the index the result
                        // gets from the push_back below; until the text arrives the value is an
                        // empty text.
                        awaitingText = results.size();
                        break;
                    case 1:
                        result.value = SheetCell::number(d[8] != 0 ? 1 : 0);
                        break;
                    case 2:
                        result.value =
                            SheetCell::error(errorText(static_cast<unsigned char>(d[8])));
                        break;
                    default:
                        break;  // an empty text
                }
            }
            results.push_back(std::move(result));
        } else if (r->id == kBoolErr && r->data.size() >= 8 && r->data[7] != 0) {
            // An error constant, which freexl reads as the number of its code.
            results.push_back(
                {u16(r->data, 0), u16(r->data, 2),
                 SheetCell::error(errorText(static_cast<unsigned char>(r->data[6])))});
        } else if (r->id == kString && awaitingText != kNoText) {
            // stringResult may read on through CONTINUE records with the same reader, so the loop
            // resumes after the whole text.
            results[awaitingText].value = SheetCell::text(stringResult(records, *r, biff8));
            awaitingText = kNoText;
        }
    }
    return results;
}

}  // namespace

std::map<std::string, std::vector<XlsFormulaResult>> xlsFormulaResults(std::string_view file) {
    std::optional<std::string> stream = compoundFileStream(file, "Workbook");
    // BIFF8 files name the stream "Workbook", BIFF5 files "Book".
    if (!stream) stream = compoundFileStream(file, "Book");
    if (!stream) broken("no workbook stream");
    Records globals(*stream, 0);
    const auto bof = globals.next();
    if (!bof || bof->id != kBof) broken("no workbook header");
    const bool biff8 = u16(bof->data, 0) == kBiff8;
    std::map<std::string, std::vector<XlsFormulaResult>> bySheet;
    while (auto r = globals.next()) {
        // Ends the globals; the sheets' substreams follow and are reached by offset instead.
        if (r->id == kEof) break;
        if (r->id != kBoundSheet || r->data.size() < 6) continue;
        // Byte 5 is the sheet type; charts and macro sheets have other values and are left out.
        const bool worksheet = static_cast<unsigned char>(r->data[5]) == 0;
        if (!worksheet) continue;
        // The first four bytes are the offset of the sheet's BOF in this stream. sheetResults
        // reads with its own Records, so the walk over the globals keeps its place.
        bySheet[sheetName(r->data, biff8)] = sheetResults(*stream, u32(r->data, 0), biff8);
    }
    return bySheet;
}

}  // namespace valtriq::batch
