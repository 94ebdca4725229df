/*
 * Turns the record stream of an .xls file into worksheets, in two passes over the same bytes. The
 * constructor takes the workbook stream out of the compound file and reads its globals: format
 * version, code page, sheet names with their offsets, and shared strings. Later, rows() has load()
 * start a second pass at one sheet's offset, and load() relies on the version, code page and
 * strings found by the first. Failures other than SheetError are wrapped with the file's name on
 * both paths.
 */
#include "batch/files/XlsSpreadsheet.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "batch/files/BiffRecords.h"
#include "batch/files/CompoundFile.h"
#include "batch/files/SheetError.h"
#include "batch/files/XlsxSpreadsheet.h"

namespace valtriq::batch {

namespace {

using namespace biff;

constexpr std::uint16_t kMergedCells = 0x00E5;

// The shared-strings table: the SST record and its CONTINUE records read as one, each string
// whose characters go on in the next record taking that record's new option byte.
class SstCursor {
  public:
    // Each piece is the body of one record. The cursor is the pair of piece_ and at_, and at_ may
    // rest at the end of a piece until the next read moves it on.
    explicit SstCursor(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}

    // Steps over used-up and empty pieces first, so an empty record at the end of the table does
    // not start one more string.
    bool atEnd() {
        skipEmpty();
        return piece_ >= pieces_.size();
    }
    unsigned char byte() {
        skipEmpty();
        if (piece_ >= pieces_.size()) throw BrokenWorkbook("workbook broken: shared strings end");
        return static_cast<unsigned char>(pieces_[piece_][at_++]);
    }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t dword() { return word() | static_cast<std::uint32_t>(word()) << 16; }
    // Passes record boundaries without expecting an option byte, which only continued characters
    // have. Unlike byte(), it stops quietly when the pieces run out.
    void skip(std::size_t n) {
        while (n > 0) {
            skipEmpty();
            if (piece_ >= pieces_.size()) return;
            const std::size_t step = std::min(n, pieces_[piece_].size() - at_);
            at_ += step;
            n -= step;
        }
    }

    std::string text() {
        const std::size_t chars = word();
        const unsigned char options = byte();
        // The two optional counts stand before the characters, the run count first, while what
        // they count stands after them. Both must be read here to know how much to skip at the
        // end.
        const std::size_t runs = (options & 0x08) ? word() : 0;
        const std::size_t extra = (options & 0x04) ? dword() : 0;
        bool wide = (options & 0x01) != 0;
        std::string out;
        for (std::size_t got = 0; got < chars;) {
            // This boundary is tested here and not left to skipEmpty(), which would step into the
            // next record without noticing that its first byte is an option byte and not a
            // character.
            if (piece_ < pieces_.size() && at_ >= pieces_[piece_].size()) {
                // The characters go on in the next record, after an option byte of its own.
                ++piece_;
                at_ = 0;
                if (piece_ >= pieces_.size()) break;
                wide = (byte() & 0x01) != 0;
                continue;
            }
            if (piece_ >= pieces_.size()) break;
            const std::string_view piece = pieces_[piece_];
            // Takes what this record still holds. With 10 characters to read and 12 bytes left in
            // UTF-16, fit is 6; the next record's option byte may then switch to one byte each for
            // the remaining 4.
            const std::size_t fit = std::min(chars - got, (piece.size() - at_) / (wide ? 2 : 1));
            // Half a UTF-16 unit left at the end of a record gives 0; without this the loop would
            // never advance.
            if (fit == 0) break;
            // appendBiff8Chars expects an option byte ahead of the characters, so one is made up
            // for this stretch from the current width.
            std::string raw(1, wide ? '\x01' : '\x00');
            raw.append(piece.substr(at_, fit * (wide ? 2 : 1)));
            appendBiff8Chars(out, raw, 0, fit);
            at_ += fit * (wide ? 2 : 1);
            got += fit;
        }
        // Formatting runs take 4 bytes each. They must be passed over even though nothing uses
        // them, or the next string would start in the middle of them.
        skip(runs * 4 + extra);
        return out;
    }

  private:
    void skipEmpty() {
        while (piece_ < pieces_.size() && at_ >= pieces_[piece_].size()) {
            ++piece_;
            at_ = 0;
        }
    }
    std::vector<std::string_view> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
};

// The text of a LABEL or RSTRING record, or of a STRING record (a formula's text result),
// from `at` on.
std::string recordText(std::string_view d, std::size_t at, bool biff8, Records& records,
                       const std::function<std::string(std::string_view)>& text8) {
    const std::size_t chars = u16(d, at);
    // The min keeps substr from throwing when the record ends before its text; a text cut short
    // gives the characters that are there.
    if (!biff8) return text8(d.substr(std::min(d.size(), at + 2), chars));
    std::string text;
    const std::size_t got = appendBiff8Chars(text, d, at + 2, chars);
    // A long text may go on in the records that follow, so this takes the caller's own Records:
    // what is read here is not seen again by the caller's loop.
    return continuedText(records, std::move(text), got, chars);
}

// A cell held back with its position until the whole sheet is read, since only then are all merged
// ranges known.
struct Placed {
    std::uint16_t row;
    std::uint16_t column;
    SheetCell cell;
};

}  // namespace

XlsSpreadsheet::XlsSpreadsheet(std::filesystem::path file, std::string content)
    : Spreadsheet(std::move(file)) {
    try {
        // BIFF8 workbooks name their stream "Workbook", older ones "Book"; a file with both is
        // read from the first.
        std::optional<std::string> stream = compoundFileStream(content, "Workbook");
        if (!stream) stream = compoundFileStream(content, "Book");
        if (!stream)
            throw SheetError("O arquivo não é uma planilha: " + this->file().string() +
                             " (um documento do Office que não é uma pasta de trabalho do Excel)");
        // Must come before readGlobals(), which reads stream_; load() goes back to it for each
        // sheet.
        stream_ = std::move(*stream);
        readGlobals();
    } catch (const SheetError&) {
        throw;
    } catch (const std::exception& e) {
        throw unreadableWorkbook(this->file(), e);
    }
}

std::string XlsSpreadsheet::text8(std::string_view bytes) const {
    return codePageText(bytes, codePage_);
}

void XlsSpreadsheet::readGlobals() {
    Records records(stream_, 0);
    const auto bof = records.next();
    if (!bof || bof->id != kBof || bof->data.size() < 2)
        throw BrokenWorkbook("workbook broken: no workbook header");
    biff8_ = u16(bof->data, 0) == kBiff8;
    std::vector<std::string_view> sst;
    bool inSst = false;
    while (auto r = records.next()) {
        if (r->id == kEof) break;
        // Only CONTINUE records directly after the table belong to it. Any other record clears
        // inSst, so a later CONTINUE of something else is not taken for strings.
        if (inSst && r->id == kContinue) {
            sst.push_back(r->data);
            continue;
        }
        inSst = false;
        switch (r->id) {
            case kFilePass:
                throw SheetError("Não foi possível ler a planilha " + file().string() +
                                 ": a planilha está protegida por senha; abra-a no Excel, tire a "
                                 "senha e salve-a de novo");
            case kCodePage:
                // Takes effect for the BIFF5 names decoded after this record and for the cell
                // texts load() decodes later.
                codePage_ = u16(r->data, 0);
                break;
            case kBoundSheet: {
                const std::string_view d = r->data;
                // The fixed part is 7 bytes: the offset in 0 to 3, the sheet type in 5 and the
                // name's length in 6. The name starts at 7, in BIFF8 with an option byte.
                if (d.size() < 7) throw BrokenWorkbook("workbook broken: a sheet without a name");
                if (static_cast<unsigned char>(d[5]) != 0) break;  // charts, macros: no cells
                const std::size_t chars = static_cast<unsigned char>(d[6]);
                std::string name;
                if (biff8_)
                    appendBiff8Chars(name, d, 7, chars);
                else
                    name = text8(d.substr(7, chars));
                sheets_.push_back({std::move(name), u32(d, 0)});
                break;
            }
            case kSst:
                // Leaves out the two counts at the start of the table. The strings are read until
                // the data ends, not by those counts.
                if (r->data.size() >= 8) sst.push_back(r->data.substr(8));
                inSst = true;
                break;
            default:
                break;
        }
    }
    // Decoded only now, because a string can run across pieces and all of them must have been
    // gathered. The order is kept, as LABELSST cells refer to strings by position.
    SstCursor cursor(std::move(sst));
    while (!cursor.atEnd()) strings_.push_back(cursor.text());
    if (sheets_.empty())
        throw SheetError("Não foi possível ler a planilha " + file().string() +
                         ": a pasta de trabalho não tem abas com células");
}

// The sheet is read whole here, so a broken record shows up in this call and not while the rows
// are being walked.
std::unique_ptr<SheetRows> XlsSpreadsheet::rows(int index) {
    try {
        return std::make_unique<LoadedRows>(load(index));
    } catch (const SheetError&) {
        throw;
    } catch (const std::exception& e) {
        throw unreadableWorkbook(file(), e);
    }
}

Worksheet XlsSpreadsheet::load(int index) const {
    // The index must lie between 0 and sheetCount() - 1; it counts only the tabs kept by
    // readGlobals(), not charts or macro sheets.
    const Sheet& s = sheets_[static_cast<std::size_t>(index)];
    const auto text8 = [this](std::string_view bytes) { return this->text8(bytes); };
    std::vector<Placed> cells;
    std::vector<std::tuple<int, int, int, int>> merged;  // first row, last row, first, last col
    Records records(stream_, s.offset);
    // The sheet's own BOF makes this 1. A chart embedded in the sheet opens with another BOF,
    // making it 2, and its records are passed over until its EOF; the EOF that brings it to 0 ends
    // the sheet.
    int depth = 0;
    constexpr std::size_t kNoText = static_cast<std::size_t>(-1);
    std::size_t awaitingText = kNoText;  // the formula whose STRING record comes next
    while (auto r = records.next()) {
        if (r->id == kBof) {
            ++depth;
            continue;
        }
        if (r->id == kEof) {
            if (--depth <= 0) break;
            continue;
        }
        if (depth != 1) continue;
        const std::string_view d = r->data;
        switch (r->id) {
            case kNumber:
                // Cell records share a start: row at 0, column at 2, format at 4, and the content
                // from 6.
                cells.push_back({u16(d, 0), u16(d, 2), SheetCell::number(f64(d, 6))});
                break;
            case kRk:
                cells.push_back({u16(d, 0), u16(d, 2), SheetCell::number(rkNumber(u32(d, 6)))});
                break;
            case kMulRk: {
                const std::uint16_t row = u16(d, 0);
                const std::uint16_t first = u16(d, 2);
                // Entries of 6 bytes, a format and an RK number, lie between the first column and
                // a closing 2-byte last column. Three cells make 24 bytes: at takes 4, 10 and 16,
                // and stops at 22.
                for (std::size_t at = 4, c = first; at + 6 <= d.size() - 2; at += 6, ++c)
                    cells.push_back({row, static_cast<std::uint16_t>(c),
                                     SheetCell::number(rkNumber(u32(d, at + 2)))});
                break;
            }
            case kLabelSst: {
                const std::uint32_t i = u32(d, 6);
                cells.push_back({u16(d, 0), u16(d, 2),
                                 i < strings_.size()
                                     ? SheetCell::text(strings_[i])
                                     : SheetCell::failed("o texto " + std::to_string(i) +
                                                         " não está na planilha")});
                break;
            }
            case kLabel:
            case kRString:
                cells.push_back({u16(d, 0), u16(d, 2),
                                 SheetCell::text(recordText(d, 6, biff8_, records, text8))});
                break;
            case kBoolErr:
                if (d.size() < 8) break;
                // Byte 7 tells which kind byte 6 holds: an error code when it is not 0, otherwise
                // true or false.
                cells.push_back({u16(d, 0), u16(d, 2),
                                 d[7] != 0
                                     ? SheetCell::error(errorText(static_cast<unsigned char>(d[6])))
                                     : SheetCell::number(d[6] != 0 ? 1 : 0)});
                break;
            case kFormula: {
                if (d.size() < 14) break;
                Placed p{u16(d, 0), u16(d, 2), SheetCell::text("")};
                // The result fills bytes 6 to 13. 0xFFFF in its last two marks a result that is no
                // number, whose kind is then in byte 6 and whose value, for true/false and errors,
                // is in byte 8.
                if (u16(d, 12) != 0xFFFF) {
                    p.cell = SheetCell::number(f64(d, 6));
                } else {
                    switch (static_cast<unsigned char>(d[6])) {
                        case 0:
                            // This is the index the cell gets from the push_back below, so nothing
                            // may be added in between. An index stays good when the vector grows;
                            // a pointer would not.
                            awaitingText = cells.size();
                            break;
                        case 1:
                            p.cell = SheetCell::number(d[8] != 0 ? 1 : 0);
                            break;
                        case 2:
                            p.cell = SheetCell::error(errorText(static_cast<unsigned char>(d[8])));
                            break;
                        default:
                            break;  // an empty text
                    }
                }
                cells.push_back(std::move(p));
                break;
            }
            case kString:
                // Other records may stand between the formula and its text, so the wait goes on
                // until a STRING record comes. Without one, the cell keeps its empty text.
                if (awaitingText != kNoText) {
                    cells[awaitingText].cell =
                        SheetCell::text(recordText(d, 0, biff8_, records, text8));
                    awaitingText = kNoText;
                }
                break;
            case kMergedCells: {
                const std::size_t n = u16(d, 0);
                // Each range takes 8 bytes after the 2-byte count. The second test stops at the
                // last whole range when the count promises more than the record holds.
                for (std::size_t i = 0; i < n && 2 + 8 * (i + 1) <= d.size(); ++i) {
                    const std::size_t at = 2 + 8 * i;
                    merged.emplace_back(u16(d, at), u16(d, at + 2), u16(d, at + 4), u16(d, at + 6));
                }
                break;
            }
            default:
                break;
        }
    }
    Worksheet sheet(s.name);
    for (Placed& p : cells) {
        // Only the top left cell of a range keeps its value. With B2:C3 merged (rows 1 to 2,
        // columns 1 to 2), the cell at 1,1 stays, and those at 1,2, 2,1 and 2,2 are dropped.
        const bool covered = std::any_of(merged.begin(), merged.end(), [&](const auto& m) {
            const auto& [r0, r1, c0, c1] = m;
            return p.row >= r0 && p.row <= r1 && p.column >= c0 && p.column <= c1 &&
                   !(p.row == r0 && p.column == c0);
        });
        if (!covered) sheet.put(p.row, p.column, std::move(p.cell));
    }
    return sheet;
}

}  // namespace valtriq::batch
