/*
 * Reads workbooks saved as Excel's XML text, giving each worksheet's rows one at a time. Opening
 * the workbook goes through the whole document once to collect the sheet names, so malformed XML
 * is reported there. Each request for rows then starts a new reader over the same text, moves it
 * to the wanted sheet's table and turns Row and Cell elements into cells as the caller asks for
 * them. Values of formulas come from the workbook's calculation, reached through a callback.
 */
#include "batch/files/ExcelXmlSpreadsheet.h"

#include <charconv>

#include "batch/files/CellAddress.h"
#include "batch/files/SerialDate.h"
#include "batch/files/SheetError.h"
#include "batch/files/XlsxSpreadsheet.h"
#include "batch/files/XmlReader.h"

namespace valtriq::batch {

namespace {

// The whole text must be the number: an empty text, "12x" or a value too large for the type gives
// `otherwise`.
long long numberOf(std::string_view text, long long otherwise) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : otherwise;
}

class ExcelXmlRows : public SheetRows {
  public:
    using Calculate = std::function<SheetCell(long long row, int column)>;

    // Leaves the reader just after the Table start tag, where next() goes on. When no table is
    // found, ended_ is set and the first next() returns false.
    ExcelXmlRows(std::string name, std::string_view content, int index, Calculate calculate)
        : SheetRows(std::move(name)), reader_(content), calculate_(std::move(calculate)) {
        // Up to the table of the index-th worksheet.
        for (int seen = 0;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) {
                ended_ = true;
                return;
            }
            if (e != XmlReader::Event::Start) continue;
            if (reader_.name() == "Worksheet") {
                if (seen++ == index) inSheet_ = true;
            } else if (inSheet_ && reader_.name() == "Table") {
                return;
            }
        }
    }

    bool next(SheetRow& row) override {
        row.cells.clear();
        // Counts the open elements other than Row, such as column descriptions, so that an end tag
        // at depth 0 is the table's own. Row ends are not seen here, because readCells() consumes
        // them.
        int depth = 0;
        while (!ended_) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) break;
            if (e == XmlReader::Event::End) {
                if (depth-- == 0) break;  // the table's end
                continue;
            }
            if (e != XmlReader::Event::Start) continue;
            if (reader_.name() != "Row") {
                ++depth;
                continue;
            }
            // A row without an Index follows the one before. After row 3, Index 7 gives row 7 and
            // the next plain row is 8; another Index 7 throws, as row numbers must rise.
            const long long number = numberOf(reader_.attribute("Index"), row_ + 1);
            if (number <= row_ || number > kMaxRows) throw XmlError("rows out of order");
            row_ = number;
            row.number = number;
            readCells(row);
            // Rows without cells to give are passed over, but they have already moved row_ on, so
            // later numbers stay right.
            if (!row.cells.empty()) return true;
        }
        ended_ = true;
        return false;
    }

    SheetCell calculate(long long row, int column) override {
        return calculate_ ? calculate_(row, column) : SheetRows::calculate(row, column);
    }

  private:
    void readCells(SheetRow& row) {
        long long column = 0;  // the next cell's, from 1
        for (;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) throw XmlError("the sheet ends in a row");
            if (e == XmlReader::Event::End) return;
            if (e != XmlReader::Event::Start) continue;
            if (reader_.name() != "Cell") {
                skip();
                continue;
            }
            // Index jumps over columns left out of the file; without it the cell stands right
            // after the previous one and the columns that one covers.
            column = numberOf(reader_.attribute("Index"), column + 1);
            const long long across = numberOf(reader_.attribute("MergeAcross"), 0);
            const bool formula = reader_.hasAttribute("Formula");
            // Read before the column is checked, because the reader must get past the cell even
            // when it is not wanted.
            SheetCell cell = readCell(formula);
            if (column >= 1 && column <= kMaxColumns && !cell.isEmpty() &&
                wanted(static_cast<int>(column - 1)))
                row.put(static_cast<int>(column - 1), std::move(cell));
            // A cell in column 2 with MergeAcross 2 covers 3 and 4, so column becomes 4 and the
            // next cell is 5.
            column += across > 0 ? across : 0;  // the covered cells read empty
        }
    }

    // The cell whose start was just read, up to its end: its Data.
    SheetCell readCell(bool formula) {
        std::string type, text;
        bool data = false;
        // depth counts the elements open inside the cell, and dataDepth is nonzero only within
        // Data. Text in formatting elements nested in Data is therefore gathered too, while blanks
        // between the cell's children are not.
        for (int depth = 0, dataDepth = 0;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) throw XmlError("the sheet ends in a cell");
            if (e == XmlReader::Event::End) {
                if (depth == dataDepth) dataDepth = 0;
                if (depth-- == 0) break;
                continue;
            }
            if (e == XmlReader::Event::Start) {
                ++depth;
                if (depth == 1 && reader_.name() == "Data") {
                    data = true;
                    dataDepth = depth;
                    type = std::string(reader_.attribute("Type"));
                } else if (depth == 1) {
                    skip();
                    // skip() has consumed the end tag as well, so the level counted for this
                    // element is taken back here.
                    --depth;
                }
                continue;
            }
            if (dataDepth != 0) text += reader_.text();
        }
        // A formula saved without a value is marked as uncalculated, to tell it from a cell that
        // is really empty.
        if (!data) return formula ? SheetCell::uncalculated() : SheetCell();
        if (type == "Number") {
            double v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc() && end == text.data() + text.size()) return SheetCell::number(v);
            // Spoils this cell alone; the rest of the sheet can still be read.
            return SheetCell::failed("o valor \"" + text + "\" não é um número");
        }
        if (type == "DateTime") {
            // Dates become serial numbers, as in other number cells; one that cannot be converted
            // keeps its text.
            if (const auto serial = isoDateSerial(text)) return SheetCell::number(*serial);
            return SheetCell::text(text);
        }
        if (type == "Boolean") return SheetCell::number(text == "1" || text == "true" ? 1 : 0);
        if (type == "Error") return SheetCell::error(text);
        return SheetCell::text(text);
    }

    // Called right after a start tag, it reads up to the matching end tag. Nested elements raise
    // the depth, so their ends do not stop it.
    void skip() {
        for (int depth = 0;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) return;
            if (e == XmlReader::Event::Start) ++depth;
            if (e == XmlReader::Event::End && depth-- == 0) return;
        }
    }

    XmlReader reader_;
    Calculate calculate_;
    // The number of the last row read, from 1; 0 before the first.
    long long row_ = 0;
    bool inSheet_ = false;
    bool ended_ = false;
};

}  // namespace

ExcelXmlSpreadsheet::ExcelXmlSpreadsheet(std::filesystem::path file, std::string content)
    : Spreadsheet(std::move(file)),
      content_(std::move(content)),
      calculation_(this->file(), SheetFormat::ExcelXml, content_) {
    // Uses this->file() below, since the parameter has been moved into the base by now.
    try {
        XmlReader reader{std::string_view(content_)};
        for (auto e = reader.next(); e != XmlReader::Event::End_Of_Document; e = reader.next())
            if (e == XmlReader::Event::Start && reader.name() == "Worksheet")
                names_.emplace_back(reader.attribute("Name"));
    } catch (const std::exception& e) {
        throw unreadableWorkbook(this->file(), e);
    }
    if (names_.empty())
        throw SheetError("Não foi possível ler a planilha " + this->file().string() +
                         ": o arquivo não tem abas");
}

ExcelXmlSpreadsheet::~ExcelXmlSpreadsheet() = default;

std::unique_ptr<SheetRows> ExcelXmlSpreadsheet::rows(int index) {
    // Row numbers count from 1 here and from 0 in the calculation, so row 12 is asked for as 11;
    // columns count from 0 in both. The callback holds `this` and the reader views content_, so
    // the rows must not outlive the spreadsheet.
    auto calculate = [this, index](long long row, int column) {
        return calculation_.value(index, row - 1, column);
    };
    return std::make_unique<ExplainedRows>(
        file(), std::make_unique<ExcelXmlRows>(names_[static_cast<std::size_t>(index)], content_,
                                               index, std::move(calculate)));
}

}  // namespace valtriq::batch
