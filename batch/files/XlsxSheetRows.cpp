/*
 * Reads a worksheet part as a stream, one row at a time, without holding the sheet in memory. The
 * constructor advances the XML reader to the start of the cells, and each next() goes on from
 * there to the next row that has any, with readCells() gathering the content and valueOf() turning
 * it into a cell. All of them share the one reader, so each must leave it exactly where the next
 * expects it. Formulas are collected on the way when formulas_ is set.
 */
#include "batch/files/XlsxSheetRows.h"

#include <charconv>
#include <cmath>

#include "batch/files/CellAddress.h"
#include "batch/files/SerialDate.h"

namespace valtriq::batch {

namespace {

// "AB12" as column 27 (from 0) and row 12 (from 1); false when it is not a reference.
bool parseReference(std::string_view r, int& column, long long& row) {
    // Column letters count in base 26 without a zero: for "AB", A gives 1 and B gives 1 * 26 + 2 =
    // 28, so column 27 from 0. A fourth letter, a lower-case one or a $ fails in the row number.
    // The outputs are written only on success.
    std::size_t i = 0;
    int c = 0;
    for (; i < r.size() && r[i] >= 'A' && r[i] <= 'Z' && i < 3; ++i) c = c * 26 + (r[i] - 'A' + 1);
    if (i == 0 || c > kMaxColumns) return false;
    long long n = 0;
    const auto [end, ec] = std::from_chars(r.data() + i, r.data() + r.size(), n);
    if (ec != std::errc() || end != r.data() + r.size() || n < 1 || n > kMaxRows) return false;
    column = c - 1;
    row = n;
    return true;
}

// Needed because from_chars takes no leading space and the callers demand that the whole text is
// used up.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool parseNumber(std::string_view s, double& v) {
    s = trimmed(s);
    // from_chars refuses a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number, so "12abc" is refused; isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() && std::isfinite(v);
}

}  // namespace

XlsxSheetRows::XlsxSheetRows(std::string name, ZipEntryReader part, const SharedStrings& strings,
                             Calculate calculate)
    : SheetRows(std::move(name)),
      part_(std::move(part)),
      reader_([this](char* out, std::size_t size) { return part_.read(out, size); }),
      strings_(strings),
      calculate_(std::move(calculate)) {
    // Up to the cells: the used area on the way, when the file tells it.
    for (;;) {
        const auto e = reader_.next();
        if (e == XmlReader::Event::End_Of_Document) {
            // A part without sheetData has no rows, and next() then returns false at once.
            ended_ = true;
            return;
        }
        if (e != XmlReader::Event::Start) continue;
        if (reader_.name() == "dimension") {
            const std::string_view ref = reader_.attribute("ref");
            // "A1:D20" gives "D20". For a single cell find() returns npos, and npos + 1 is 0, so
            // the whole reference is used.
            const std::string_view last = ref.substr(ref.find(':') + 1);
            int column = 0;
            if (!parseReference(last, column, lastRow_)) lastRow_ = 0;
        } else if (reader_.name() == "sheetData") {
            return;
        }
    }
}

SheetCell XlsxSheetRows::calculate(long long row, int column) {
    return calculate_ ? calculate_(row, column) : SheetRows::calculate(row, column);
}

// Rows left without cells are skipped, so row.number can jump between calls; the caller must go by
// it and not count calls.
bool XlsxSheetRows::next(SheetRow& row) {
    row.cells.clear();
    while (!ended_) {
        const auto e = reader_.next();
        if (e == XmlReader::Event::End_Of_Document) break;
        if (e == XmlReader::Event::End && reader_.name() == "sheetData") break;
        if (e != XmlReader::Event::Start || reader_.name() != "row") continue;
        // A row without a number follows the one before it.
        long long number = row_ + 1;
        if (reader_.hasAttribute("r")) {
            const std::string_view r = trimmed(reader_.attribute("r"));
            const auto [end, ec] = std::from_chars(r.data(), r.data() + r.size(), number);
            if (ec != std::errc() || end != r.data() + r.size())
                throw XmlError("a row without a number");
        }
        // Rows must strictly ascend, so a repeated number is refused as well as a smaller one.
        if (number <= row_ || number > kMaxRows) throw XmlError("rows out of order");
        row_ = number;
        row.number = number;
        readCells(row);
        if (!row.cells.empty()) return true;
    }
    ended_ = true;
    return false;
}

// The cells of the row whose start was just read, up to its end.
void XlsxSheetRows::readCells(SheetRow& row) {
    // One before the first column, so that a first cell without a reference lands in column 0.
    int column = -1;
    for (;;) {
        const auto e = reader_.next();
        if (e == XmlReader::Event::End_Of_Document) throw XmlError("the sheet ends inside a row");
        if (e == XmlReader::Event::End && reader_.name() == "row") return;
        if (e != XmlReader::Event::Start || reader_.name() != "c") continue;
        int at = column + 1;
        if (reader_.hasAttribute("r")) {
            long long r = 0;
            // A missing or unreadable reference means the place after the previous cell. The row
            // in the reference is not compared with the current one.
            if (!parseReference(reader_.attribute("r"), at, r)) at = column + 1;
        }
        column = at;
        const std::string type(reader_.attribute("t"));
        bool formula = false, hasValue = false, hasInline = false;
        value_.clear();
        inline_.clear();
        // The cell's content, up to its end.
        bool inValue = false, inFormula = false;
        XlsxFormula* kept = nullptr;
        // Depth counts the elements open inside the cell. Only its direct children are looked at,
        // and an end at depth 0 is the end of the cell itself.
        for (int depth = 0;;) {
            const auto ce = reader_.next();
            if (ce == XmlReader::Event::End_Of_Document)
                throw XmlError("the sheet ends inside a cell");
            if (ce == XmlReader::Event::Start) {
                ++depth;
                if (depth != 1) continue;
                if (reader_.name() == "v") {
                    inValue = hasValue = true;
                } else if (reader_.name() == "f") {
                    formula = true;
                    if (formulas_ != nullptr && at < kMaxColumns) {
                        // Stays -1 unless the formula is shared and its index reads as a number.
                        // The pointer holds only until the next emplace_back, which is enough for
                        // this formula's text. Formulas are collected even in columns the caller
                        // does not want.
                        kept = &formulas_->emplace_back(XlsxFormula{row.number, at, {}, -1});
                        if (reader_.attribute("t") == "shared") {
                            const std::string_view si = reader_.attribute("si");
                            std::from_chars(si.data(), si.data() + si.size(), kept->shared);
                        }
                        inFormula = true;
                    }
                } else if (reader_.name() == "is") {
                    hasInline = true;
                    readRichText(reader_, inline_);
                    // readRichText() reads through the end of the element, so that end never
                    // reaches this loop and its start must be taken back here.
                    --depth;
                }
            } else if (ce == XmlReader::Event::End) {
                if (depth == 0) break;
                if (depth == 1) inValue = inFormula = false;
                --depth;
            } else if (ce == XmlReader::Event::Text && inValue) {
                // Appended, since the reader may give one text in several events.
                value_ += reader_.text();
            } else if (ce == XmlReader::Event::Text && inFormula) {
                kept->text += reader_.text();
            }
        }
        // Decided only after the content is consumed, because the reader has to be past the cell
        // either way.
        if (column >= kMaxColumns || !wanted(column)) continue;
        // The inline text counts only when the cell's type says so; otherwise the value decides.
        SheetCell cell = hasInline && type == "inlineStr"
                             ? SheetCell::text(std::move(inline_))
                             : valueOf(type, formula, hasValue, value_);
        if (!cell.isEmpty()) row.put(column, std::move(cell));
    }
}

// The type decides how the value is read. Except for shared strings, a formula without a value
// becomes an uncalculated cell, while a plain cell without one is empty.
SheetCell XlsxSheetRows::valueOf(std::string_view type, bool formula, bool hasValue,
                                 std::string_view value) {
    if (type == "s") {
        if (!hasValue) return {};
        std::size_t i = 0;
        const std::string_view v = trimmed(value);
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), i);
        // The index must be a whole number within the table; otherwise the cell fails on its own
        // and the rest of the sheet is still read.
        if (ec != std::errc() || end != v.data() + v.size() || i >= strings_.size())
            return SheetCell::failed("o texto " + std::string(v) + " não está na planilha");
        return SheetCell::text(std::string(strings_.at(i)));
    }
    if (type == "str" || type == "inlineStr") {
        if (!hasValue) return formula ? SheetCell::uncalculated() : SheetCell();
        // Not trimmed, as spaces belong to a text; a value that is present but empty gives an
        // empty text.
        return SheetCell::text(std::string(value));
    }
    if (type == "e") {
        if (!hasValue || trimmed(value).empty())
            return formula ? SheetCell::uncalculated() : SheetCell();
        return SheetCell::error(std::string(trimmed(value)));
    }
    const bool missing = !hasValue || trimmed(value).empty();
    if (missing) return formula ? SheetCell::uncalculated() : SheetCell();
    double v = 0;
    if (type == "b")
        return SheetCell::number(trimmed(value) == "1" || trimmed(value) == "true" ? 1 : 0);
    if (type == "d") {
        if (const auto serial = isoDateSerial(trimmed(value))) return SheetCell::number(*serial);
        // A value that is no ISO date is kept as the text it is.
        return SheetCell::text(std::string(value));
    }
    if (parseNumber(value, v)) return SheetCell::number(v);
    return SheetCell::failed("o valor \"" + std::string(value) + "\" não é um número");
}

}  // namespace valtriq::batch
