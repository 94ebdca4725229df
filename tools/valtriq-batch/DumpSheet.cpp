/*
 * Writes a spreadsheet file's worksheets and cells as one JSON document. The text goes straight to
 * the stream while rows are pulled one at a time, so brackets and commas are placed by hand and
 * the JSON library only encodes single values. An exception midway therefore leaves a truncated
 * document in the stream.
 */
#include "DumpSheet.h"

#include <nlohmann/json.hpp>

#include "batch/files/CellAddress.h"
#include "batch/files/Spreadsheet.h"

namespace valtriq::batchtool {

namespace {

using batch::SheetCell;
using Json = nlohmann::json;

const char* formatName(batch::SheetFormat f) {
    switch (f) {
        case batch::SheetFormat::Xlsx:
            return "xlsx";
        case batch::SheetFormat::Ods:
            return "ods";
        case batch::SheetFormat::ExcelXml:
            return "xml";
        case batch::SheetFormat::Xls:
            return "xls";
        case batch::SheetFormat::Csv:
            break;
    }
    return "csv";
}

// Texts as valid UTF-8 whatever the file held.
std::string quoted(const std::string& text) {
    // The library's default handler throws on invalid UTF-8; this one puts U+FFFD in its place.
    // Other non-ASCII characters stay unescaped.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void writeCell(std::ostream& out, const std::string& address, const SheetCell& cell) {
    out << "{\"address\": " << quoted(address) << ", \"kind\": ";
    switch (cell.kind()) {
        case SheetCell::Kind::Number:
            out << "\"number\", \"value\": " << Json(cell.number()).dump();
            break;
        case SheetCell::Kind::Text:
            out << "\"text\", \"value\": " << quoted(cell.text());
            break;
        case SheetCell::Kind::Error:
            out << "\"error\", \"value\": " << quoted(cell.text());
            break;
        case SheetCell::Kind::Empty:
            out << "\"empty\", \"value\": null";
            break;
        default:
            // A cell still uncalculated after writeSheet tried it lands here: its text becomes the
            // reason, and the null value sets it apart from an error held as a value.
            out << "\"error\", \"value\": null, \"reason\": " << quoted(cell.text());
            break;
    }
    out << "}";
}

void writeSheet(std::ostream& out, batch::Spreadsheet& book, int number) {
    const std::unique_ptr<batch::SheetRows> rows = book.sheetRows(number);
    out << "{\"number\": " << number << ", \"name\": " << quoted(rows->name()) << ", \"cells\": [";
    bool first = true;
    batch::SheetRow row;
    while (rows->next(row)) {
        // Bound by reference, so a calculated result replaces the cell before writeCell sees its
        // kind.
        for (auto& [column, cell] : row.cells) {
            if (cell.kind() == SheetCell::Kind::Uncalculated)
                cell = rows->calculate(row.number, column);
            out << (first ? "\n  " : ",\n  ");
            first = false;
            writeCell(out, batch::columnLetters(column) + std::to_string(row.number), cell);
        }
    }
    out << "]}";
}

}  // namespace

void dumpSheet(const std::filesystem::path& file, std::optional<int> number, std::ostream& out) {
    const std::unique_ptr<batch::Spreadsheet> book = batch::openSpreadsheet(file);
    // Must stay ahead of the first write, so that a refusal leaves the stream untouched.
    if (number) book->sheetRows(*number);  // a worksheet the file lacks is refused first
    out << "{\"file\": " << quoted(file.filename().string())
        << ", \"format\": " << quoted(formatName(book->format())) << ",\n\"worksheets\": [";
    // Worksheets count from 1: number 3 gives 3 to 3, no number gives 1 to sheetCount().
    const int from = number.value_or(1);
    const int to = number.value_or(book->sheetCount());
    for (int n = from; n <= to; ++n) {
        if (n != from) out << ",\n";
        writeSheet(out, *book, n);
    }
    out << "]}\n";
}

}  // namespace valtriq::batchtool
