#include "batch/files/CsvSpreadsheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <orcus/csv_parser.hpp>

#include "batch/files/SheetError.h"
#include "batch/list/Utf8Text.h"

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

// The fields of each of the first lines, for each candidate separator: quotes respected,
// blank lines left out.
std::vector<std::size_t> fieldCounts(std::string_view text, char separator, std::size_t lines) {
    std::vector<std::size_t> counts;
    std::size_t fields = 1;
    bool quoted = false, blank = true;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') {
            if (!blank) counts.push_back(fields);
            if (counts.size() == lines) return counts;
            fields = 1;
            blank = true;
            continue;
        }
        if (c != ' ' && c != '\t') blank = false;
        if (c == separator) {
            ++fields;
            blank = false;
        }
    }
    if (!blank) counts.push_back(fields);
    return counts;
}

// The separator of comma, semicolon and tab that splits the most of the first lines into
// the same number of fields (more than one): a title line above the header, which has none,
// and decimal commas in a semicolon file do not mislead it. Comma when none splits a line.
char separatorOf(std::string_view text) {
    constexpr std::size_t kLines = 100;
    char best = ',';
    std::size_t bestScore = 0;
    for (char separator : {';', '\t', ','}) {
        const std::vector<std::size_t> counts = fieldCounts(text, separator, kLines);
        std::map<std::size_t, std::size_t> lines;
        for (std::size_t n : counts)
            if (n > 1) ++lines[n];
        std::size_t score = 0;
        for (const auto& [fields, n] : lines) score = std::max(score, n);
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number written with `decimal` before its decimals: sign, digits, decimals, exponent;
// blanks around it allowed, nothing else.
std::optional<double> numberIn(std::string_view field, char decimal) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    std::string c;
    std::size_t i = 0, digits = 0;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        if (field[i] == '-') c.push_back('-');
        ++i;
    }
    for (; i < field.size() && isDigit(field[i]); ++i, ++digits) c.push_back(field[i]);
    // With comma decimals, full stops may group the thousands ("1.234,56"), as Brazilian
    // systems write amounts: groups of three digits after one to three.
    if (decimal == ',' && digits >= 1 && digits <= 3) {
        while (i + 3 < field.size() + 0 && field[i] == '.' && isDigit(field[i + 1]) &&
               isDigit(field[i + 2]) && isDigit(field[i + 3]) &&
               (i + 4 == field.size() || !isDigit(field[i + 4]))) {
            c.append(field.substr(i + 1, 3));
            digits += 3;
            i += 4;
        }
    }
    if (i < field.size() && field[i] == decimal) {
        c.push_back('.');
        for (++i; i < field.size() && isDigit(field[i]); ++i, ++digits) c.push_back(field[i]);
    }
    if (digits == 0) return std::nullopt;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < field.size() && (field[i] == '-' || field[i] == '+')) c.push_back(field[i++]);
        std::size_t exponent = 0;
        for (; i < field.size() && isDigit(field[i]); ++i, ++exponent) c.push_back(field[i]);
        if (exponent == 0) return std::nullopt;
    }
    if (i != field.size()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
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
    config.trim_cell_value = false;
    SheetFiller filler(sheet, config.delimiters[0] == ',' ? '.' : ',');
    try {
        orcus::csv_parser<SheetFiller> parser(content_.data(), content_.size(), filler, config);
        parser.parse();
    } catch (const std::exception& e) {
        throw SheetError("Não foi possível ler a planilha " + file().string() +
                         ": o texto não está separado em colunas como uma planilha CSV (" +
                         e.what() + "); abra-o numa planilha e salve-o como .xlsx");
    }
    return sheet;
}

}  // namespace valtriq::batch
