/*
 * Reads separated text into a worksheet, deciding from the text itself how it is encoded,
 * separated and how its numbers are written. The constructor brings the content to UTF-8 with
 * plain line feeds, on which the later steps rely. Loading then picks the separator from the first
 * line and lets the orcus parser call SheetFiller, which places each field as a number or a text.
 */
#include "batch/files/CsvSpreadsheet.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <orcus/csv_parser.hpp>

#include "batch/Utf8Text.h"
#include "batch/files/SheetError.h"

namespace valtriq::batch {

namespace {

std::string normalizedText(std::string content) {
    // The byte order mark goes first, or it would stay attached to the first cell.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    if (!isValidUtf8(content)) content = cp1252ToUtf8(content);
    std::string out;
    out.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        // Both "\r\n" and a lone "\r" become one line feed, inside quoted fields too.
        if (content[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            out.push_back(content[i]);
        }
    }
    return out;
}

char separatorOf(std::string_view text) {
    std::size_t semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (char c : text) {
        // Separators and line ends inside quotes do not count. A doubled quote flips the state
        // twice and so leaves it unchanged.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        if (c == ';') ++semicolons;
        if (c == ',') ++commas;
        if (c == '\t') ++tabs;
    }
    // A tie with the comma goes to the comma, and one between semicolon and tab to the semicolon.
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number written with `decimal` before its decimals: sign, digits, decimals, exponent;
// blanks around it allowed, nothing else.
std::optional<double> numberIn(std::string_view field, char decimal) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    // The number rewritten as from_chars takes it, without a leading plus and with a point:
    // "+12,5" becomes "12.5".
    std::string c;
    std::size_t i = 0, digits = 0;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        if (field[i] == '-') c.push_back('-');
        ++i;
    }
    for (; i < field.size() && isDigit(field[i]); ++i, ++digits) c.push_back(field[i]);
    if (i < field.size() && field[i] == decimal) {
        c.push_back('.');
        for (++i; i < field.size() && isDigit(field[i]); ++i, ++digits) c.push_back(field[i]);
    }
    // Digits on either side of the decimal mark are enough, so ",5" is a number but "-" and ","
    // are not.
    if (digits == 0) return std::nullopt;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < field.size() && (field[i] == '-' || field[i] == '+')) c.push_back(field[i++]);
        std::size_t exponent = 0;
        for (; i < field.size() && isDigit(field[i]); ++i, ++exponent) c.push_back(field[i]);
        if (exponent == 0) return std::nullopt;
    }
    // Anything left over makes the field a text: with a decimal comma, "1.234,5" stops at the
    // point and is no number.
    if (i != field.size()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
    // A value too large for a double, such as 1e999, also stays a text.
    if (ec != std::errc() || end != c.data() + c.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

class SheetFiller {
  public:
    SheetFiller(Worksheet& sheet, char decimal) : sheet_(sheet), decimal_(decimal) {}

    void begin_parse() {}
    void end_parse() {}
    void begin_row() { column_ = 0; }
    void end_row() { ++row_; }
    // The text is copied before the call returns, so it does not matter whether the parser's
    // buffer is transient.
    void cell(const char* p, std::size_t n, bool /*transient*/) {
        const std::string_view field(p, p == nullptr ? 0 : n);
        if (!field.empty()) {
            if (auto v = numberIn(field, decimal_))
                sheet_.put(row_, column_, SheetCell::number(*v));
            else
                sheet_.put(row_, column_, SheetCell::text(std::string(field)));
        }
        // Empty fields advance the column as well, so in "a;;b" the b lands in column 2, counted
        // from 0.
        ++column_;
    }

  private:
    Worksheet& sheet_;
    char decimal_;
    long long row_ = 0;
    int column_ = 0;
};

}  // namespace

CsvSpreadsheet::CsvSpreadsheet(std::filesystem::path file, std::string content)
    : Spreadsheet(std::move(file)), content_(normalizedText(std::move(content))) {}

Worksheet CsvSpreadsheet::load(int /*index*/) {
    Worksheet sheet(file().stem().string());
    orcus::csv::parser_config config;
    config.delimiters = std::string(1, separatorOf(content_));
    config.text_qualifier = '"';
    // Blanks around a text are kept; numberIn skips them itself when it tries a number.
    config.trim_cell_value = false;
    SheetFiller filler(sheet, config.delimiters[0] == ',' ? '.' : ',');
    try {
        orcus::csv_parser<SheetFiller> parser(content_.data(), content_.size(), filler, config);
        parser.parse();
    } catch (const std::exception& e) {
        throw SheetError("Não foi possível ler a planilha " + file().string() + ": " + e.what());
    }
    return sheet;
}

}  // namespace valtriq::batch
