/*
 * Loads a file into one string, decides its format from its leading bytes and builds the matching
 * reader. openSpreadsheet drives this: readWhole fetches the bytes, detectSheetFormat looks at
 * them through a view, and the same string is then moved into the reader. Refusals made here are
 * thrown as SheetError with a message in Portuguese. Once a reader exists, worksheet() checks the
 * number against sheetCount() and hands over to the format's own load().
 */
#include "batch/files/Spreadsheet.h"

#include <fstream>
#include <iterator>

#include <orcus/format_detection.hpp>

#include "batch/files/CsvSpreadsheet.h"
#include "batch/files/FreexlSpreadsheet.h"
#include "batch/files/OrcusSpreadsheet.h"
#include "batch/files/SheetError.h"

namespace valtriq::batch {

namespace {

std::string readWhole(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code passed in, a missing path makes this test false instead of throwing, so
    // it goes on to the open below and gets that message.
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
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters. The first UTF-8 byte of "ã", 0xC3, would be -61 and fail the test below
        // 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
        if (c == 0x7F) return false;
    }
    return true;
}

}  // namespace

Worksheet Spreadsheet::worksheet(int number) {
    const int count = sheetCount();
    if (number < 1 || number > count)
        throw SheetError("A planilha " + file_.filename().string() + " não tem a aba " +
                         std::to_string(number) + " (tem " + std::to_string(count) +
                         (count == 1 ? " aba)" : " abas)"));
    // Callers count from 1 and load() from 0: in a workbook of three sheets, 1 to 3 pass and
    // become 0 to 2.
    return load(number - 1);
}

SheetFormat detectSheetFormat(const std::filesystem::path& file, std::string_view content) {
    const auto notASheet = [&]() {
        return SheetError("O arquivo não é uma planilha: " + file.string());
    };
    if (content.empty()) throw SheetError("A planilha está vazia: " + file.string());
    // The signature of a compound file, the container that holds an .xls workbook.
    if (startsWith(content, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return SheetFormat::Xls;
    const bool zip = startsWith(content, "PK\x03\x04");
    std::string_view text = content;
    // A byte order mark may stand before the "<" of an XML file. It is dropped from this view
    // alone; orcus and the text test still get the full content.
    if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    const bool xml = startsWith(text, "<");
    // This branch ends in a return or a throw. A text that starts with "<" and that orcus does not
    // recognise is therefore refused, not read as CSV.
    if (zip || xml) {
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
        case SheetFormat::Xls:
            // The view given to detectSheetFormat is no longer in use here, so the string can be
            // moved.
            return std::make_unique<FreexlSpreadsheet>(file, std::move(content));
        case SheetFormat::Csv:
            return std::make_unique<CsvSpreadsheet>(file, std::move(content));
        case SheetFormat::Xlsx:
            return std::make_unique<OrcusSpreadsheet>(file, SheetFormat::Xlsx, std::move(content));
        case SheetFormat::Ods:
            return std::make_unique<OrcusSpreadsheet>(file, SheetFormat::Ods, std::move(content));
        case SheetFormat::ExcelXml:
            break;
    }
    return std::make_unique<OrcusSpreadsheet>(file, SheetFormat::ExcelXml, std::move(content));
}

}  // namespace valtriq::batch
