/*
 * Turns lists of typed cells into an .xlsx file through libxlsxwriter. The WrittenSheet helpers
 * only collect cells in memory; writeWorkbook then opens a workbook, adds the sheets in vector
 * order and picks the library call from the type each cell's variant holds. Closing the workbook
 * is what completes the file, so a failure can surface at either end, and both throw
 * std::runtime_error.
 */
#include "tests/batch/WrittenWorkbook.h"

#include <xlsxwriter.h>

#include <stdexcept>

namespace valtriq::test {

void WrittenSheet::number(int row, int column, double value) {
    WrittenCell& cell = cells.emplace_back();
    cell.row = row;
    cell.column = column;
    cell.value = value;
}

void WrittenSheet::text(int row, int column, std::string value) {
    WrittenCell& cell = cells.emplace_back();
    cell.row = row;
    cell.column = column;
    cell.value.emplace<std::string>(std::move(value));
}

void writeWorkbook(const std::string& file, const std::vector<WrittenSheet>& sheets,
                   bool inlineStrings) {
    lxw_workbook_options options{};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
    if (book == nullptr) throw std::runtime_error("cannot write " + file);
    // The workbook owns this format and the worksheets, and workbook_close releases them. One date
    // format serves all sheets.
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    for (const WrittenSheet& s : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, s.name.c_str());
        for (const WrittenCell& c : s.cells) {
            const auto row = static_cast<lxw_row_t>(c.row);
            const auto col = static_cast<lxw_col_t>(c.column);
            if (const auto* n = std::get_if<double>(&c.value)) {
                worksheet_write_number(sheet, row, col, *n, nullptr);
            } else if (const auto* t = std::get_if<std::string>(&c.value)) {
                worksheet_write_string(sheet, row, col, t->c_str(), nullptr);
            } else if (const auto* b = std::get_if<bool>(&c.value)) {
                worksheet_write_boolean(sheet, row, col, *b ? 1 : 0, nullptr);
            } else if (const auto* f = std::get_if<WrittenFormula>(&c.value)) {
                // The library does not calculate formulas, so the result given is stored as the
                // cached value: "=B2*2" with 39.8 reads as 39.8 even if B2 says otherwise.
                worksheet_write_formula_num(sheet, row, col, f->formula.c_str(), nullptr,
                                            f->result);
            } else {
                const auto& d = std::get<WrittenDate>(c.value);
                // A zero time keeps the serial number whole: 15/01/2024 becomes 45306.
                lxw_datetime when{d.year, d.month, d.day, 0, 0, 0};
                worksheet_write_datetime(sheet, row, col, &when, date);
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR) throw std::runtime_error("cannot write " + file);
}

}  // namespace valtriq::test
