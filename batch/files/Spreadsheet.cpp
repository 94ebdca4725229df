/*
 * Opens a spreadsheet file and picks its reader from the bytes. openSpreadsheet loads the whole
 * file, has detectSheetFormat classify it, and moves the bytes into the reader for that format.
 * Detection goes from firm signatures (compound file, old Excel, zip) to XML and last to plain
 * text, the loosest test. The base class methods then number worksheets from 1 for callers and
 * from 0 for the readers, and can load one whole by draining its row stream.
 */
#include "batch/files/Spreadsheet.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <orcus/format_detection.hpp>

#include "batch/files/CompoundFile.h"
#include "batch/files/CsvSpreadsheet.h"
#include "batch/files/ExcelXmlSpreadsheet.h"
#include "batch/files/OdsSpreadsheet.h"
#include "batch/files/SheetError.h"
#include "batch/files/XlsSpreadsheet.h"
#include "batch/files/XlsxSpreadsheet.h"
#include "batch/files/ZipArchive.h"

namespace valtriq::batch {

namespace {

std::string readWhole(const std::filesystem::path& file) {
    // The error code overload keeps a missing file from throwing a filesystem error here; it falls
    // through to the failed open below and gets the SheetError that names the file.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw SheetError("O arquivo não é uma planilha: " + file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SheetError("Não foi possível abrir a planilha: " + file.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SheetError("Não foi possível ler a planilha: " + file.string());
    return bytes;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Text a person could have typed: no NUL bytes and no control characters but tab, line
// feed, carriage return and form feed.
bool looksLikeText(std::string_view content) {
    for (char ch : content) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters, so any accented text would be refused.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
        if (c == 0x7F) return false;
    }
    return true;
}

// The workbook formats Excel 2.x to 4.x saved: a BOF record of BIFF2, BIFF3 or BIFF4 at the
// start of the file, with no container around it.
bool isOldExcel(std::string_view content) {
    // A record starts with a two-byte id and a two-byte length, low byte first: 09 04 06 00 is id
    // 0x0409 with 6 bytes of data. The size test comes first, as the four bytes are indexed
    // directly.
    if (content.size() < 4 || content[0] != '\x09' || content[3] != '\0') return false;
    const char version = content[1];
    return (version == '\x00' || version == '\x02' || version == '\x04') &&
           (content[2] == '\x04' || content[2] == '\x06');
}

// What the entries of a zip say it is: an OpenDocument file names its type in "mimetype",
// an Office Open XML package has its content types.
std::optional<SheetFormat> zipFormat(std::string_view content) {
    try {
        const ZipArchive zip(content);
        if (const ZipEntry* m = zip.find("mimetype")) {
            const std::string type = zip.read(*m, 256);
            // Only the start of the type is compared, so longer types with the same beginning,
            // such as the one for spreadsheet templates, pass too. Any other mimetype settles that
            // the zip is not a spreadsheet, whatever else it holds.
            if (type.rfind("application/vnd.oasis.opendocument.spreadsheet", 0) == 0)
                return SheetFormat::Ods;
            return std::nullopt;
        }
        if (zip.find("[Content_Types].xml") || zip.find("_rels/.rels")) return SheetFormat::Xlsx;
        if (zip.find("content.xml")) return SheetFormat::Ods;
    } catch (const std::exception&) {
    }
    // Reached when no known entry is found and also when reading the zip threw; the caller answers
    // both with the same refusal.
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SheetRows> Spreadsheet::sheetRows(int number) {
    const int count = sheetCount();
    if (number < 1 || number > count)
        throw SheetError("A planilha " + file_.filename().string() + " não tem a aba " +
                         std::to_string(number) + " (tem " + std::to_string(count) +
                         (count == 1 ? " aba)" : " abas)"));
    return rows(number - 1);
}

Worksheet Spreadsheet::worksheet(int number) {
    const std::unique_ptr<SheetRows> rows = sheetRows(number);
    Worksheet sheet(rows->name());
    SheetRow row;
    // The stream gives only rows that hold a cell, so each is stored under its own number; gaps
    // between rows are filled by Worksheet::put with empty rows.
    while (rows->next(row)) {
        for (auto& [column, cell] : row.cells) {
            // Calculated before the cell is stored, so the Worksheet gets a value or a failed
            // cell. calculate takes the row from 1, while put below takes it from 0.
            if (cell.kind() == SheetCell::Kind::Uncalculated)
                cell = rows->calculate(row.number, column);
            sheet.put(row.number - 1, column, std::move(cell));
        }
        row.cells.clear();
    }
    return sheet;
}

SheetFormat detectSheetFormat(const std::filesystem::path& file, std::string_view content) {
    const auto notASheet = [&]() {
        return SheetError("O arquivo não é uma planilha: " + file.string() +
                          " (o leitor lê .xlsx, .xlsm, .xls, .ods, XML do Excel 2003 e .csv; "
                          "abra-o no programa que o fez e salve-o como .xlsx)");
    };
    if (content.empty()) throw SheetError("A planilha está vazia: " + file.string());
    // This signature marks any compound file, not just a workbook. An encrypted Office package has
    // it too, which is why openSpreadsheet looks inside before it builds the reader.
    if (startsWith(content, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return SheetFormat::Xls;
    if (isOldExcel(content))
        throw SheetError("Não foi possível ler a planilha " + file.string() +
                         ": é uma planilha do Excel 2.x a 4.x, um formato antigo que o leitor não "
                         "lê; abra-a no Excel ou no LibreOffice e salve-a como .xlsx");
    // The second signature is the end record of a zip without entries. It goes the same way and is
    // refused, since zipFormat finds nothing in it.
    if (startsWith(content, "PK\x03\x04") || startsWith(content, "PK\x05\x06")) {
        if (const auto format = zipFormat(content)) return *format;
        throw notASheet();
    }
    std::string_view text = content;
    // The UTF-8 byte order mark is skipped only to see whether the text starts with a tag; orcus
    // is still given the content with the mark.
    if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    // Content starting with a tag never falls through to CSV: each branch below returns a format
    // or throws. Otherwise an HTML page or some other XML would be read as a sheet of text.
    const bool xml = startsWith(text, "<");
    if (xml) {
        orcus::format_t detected = orcus::format_t::unknown;
        try {
            detected = orcus::detect(reinterpret_cast<const unsigned char*>(content.data()),
                                     content.size());
        } catch (const std::exception&) {
            throw notASheet();
        }
        switch (detected) {
            case orcus::format_t::xlsx:
                return SheetFormat::Xlsx;
            case orcus::format_t::ods:
                return SheetFormat::Ods;
            case orcus::format_t::xls_xml:
                return SheetFormat::ExcelXml;
            default:
                throw notASheet();
        }
    }
    if (looksLikeText(content)) return SheetFormat::Csv;
    throw notASheet();
}

std::unique_ptr<Spreadsheet> openSpreadsheet(const std::filesystem::path& file) {
    std::string content = readWhole(file);
    switch (detectSheetFormat(file, content)) {
        case SheetFormat::Xls: {
            // An Office workbook with a password is kept encrypted in a compound file.
            bool encrypted = false;
            // A failure in this probe counts as not encrypted, and the file goes on to
            // XlsSpreadsheet.
            try {
                encrypted = compoundFileStream(content, "EncryptedPackage").has_value();
            } catch (const std::exception&) {
            }
            if (encrypted)
                throw SheetError("Não foi possível ler a planilha " + file.string() +
                                 ": a planilha está protegida por senha; abra-a no Excel, tire a "
                                 "senha e salve-a de novo");
            // The bytes are moved only now, after detection and the password probe have finished
            // reading them.
            return std::make_unique<XlsSpreadsheet>(file, std::move(content));
        }
        case SheetFormat::Csv:
            return std::make_unique<CsvSpreadsheet>(file, std::move(content));
        case SheetFormat::Xlsx:
            return std::make_unique<XlsxSpreadsheet>(file, std::move(content));
        case SheetFormat::Ods:
            return std::make_unique<OdsSpreadsheet>(file, std::move(content));
        case SheetFormat::ExcelXml:
            break;
    }
    return std::make_unique<ExcelXmlSpreadsheet>(file, std::move(content));
}

}  // namespace valtriq::batch
