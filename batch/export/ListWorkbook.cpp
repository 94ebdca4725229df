/*
 * Writes a batch list to an xlsx file, with a bold heading row and one sheet row for each list
 * row. writeListWorkbook opens a temporary file beside the target, fills it through writeText,
 * writeCell or writeFigure, closes the workbook and then renames the temporary over the target.
 * Errors of the temporary file, of a data cell or of the close go to fail, which throws
 * WorkbookError naming the target, so they leave before the rename takes effect.
 */
#include "batch/export/ListWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/ReplacingFile.h"
#include "platform/WideText.h"

namespace valtriq::batch {

namespace fs = std::filesystem;

namespace {

const char* const kSheetName = "Lista";

[[noreturn]] void fail(const fs::path& file, const std::string& reason) {
    throw WorkbookError("A planilha não pôde ser gravada: " + platform::utf8FromPath(file) + " (" +
                        reason + ")");
}

// Closes the workbook whatever happens to the writing of its cells.
class Workbook {
  public:
    explicit Workbook(const std::string& name) : book_(workbook_new(name.c_str())) {}
    // Covers the way out by an exception; after close() book_ is null, so nothing is closed twice.
    // An error here is dropped, as a destructor must not throw.
    ~Workbook() {
        if (book_ != nullptr) workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    lxw_error close() {
        // workbook_close frees the workbook even when it reports an error, so the pointer is given
        // up first.
        lxw_workbook* book = std::exchange(book_, nullptr);
        return workbook_close(book);
    }

  private:
    lxw_workbook* book_;
};

// Widths are in characters: a text field 60 wide is cut to 40 and gets 42, a number column with a
// short title gets 12 + 2 = 14. A longer title widens the column; its size is in bytes, so an
// accented letter in UTF-8 counts as two.
double columnWidth(const ExportColumn& c) {
    const bool text = c.field && spec(*c.field).type == FieldType::Text;
    const int content = text ? std::min(spec(*c.field).width, 40) : c.text ? 40 : 12;
    return static_cast<double>(std::max(content, static_cast<int>(c.title.size())) + 2);
}

// The cell formats of the workbook: a number with decimals, filled or not.
class Formats {
  public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    // Makes a format at its first use and returns the same one after that: 2 decimals give the
    // mask "0.00", 0 decimals give "0". The workbook owns the formats, so they may not be used
    // after it closes.
    lxw_format* number(int decimals, bool filled) {
        lxw_format*& f =
            made_[filled ? 1 : 0][static_cast<std::size_t>(std::clamp(decimals, 0, 4))];
        if (f == nullptr) {
            f = workbook_add_format(book_);
            std::string mask = "0";
            if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(f, mask.c_str());
            if (filled) format_set_bg_color(f, kFill);
        }
        return f;
    }

  private:
    static constexpr lxw_color_t kFill = 0xFFFF99;  // the light yellow of the screen
    lxw_workbook* book_;
    std::array<std::array<lxw_format*, 5>, 2> made_{};
};

lxw_error writeFigure(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const ExportColumn& column,
                      std::size_t row, Formats& formats) {
    const std::optional<double> v = column.figure(row);
    // A row without a figure leaves its cell empty rather than showing 0.
    if (!v) return LXW_NO_ERROR;
    const bool filled = column.highlighted && column.highlighted(row);
    return worksheet_write_number(sheet, r, c, *v, formats.number(column.decimals, filled));
}

lxw_error writeText(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const std::string& text) {
    if (text.empty()) return LXW_NO_ERROR;
    return worksheet_write_string(sheet, r, c, text.c_str(), nullptr);
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const ListValue& value,
                    lxw_format* cents) {
    // A whole number gets no format, so codes show without the two decimals of cents.
    if (const auto* i = std::get_if<long long>(&value))
        return worksheet_write_number(sheet, r, c, static_cast<double>(*i), nullptr);
    if (const auto* d = std::get_if<double>(&value))
        return worksheet_write_number(sheet, r, c, *d, cents);
    if (const auto* t = std::get_if<std::string>(&value); t != nullptr && !t->empty())
        return worksheet_write_string(sheet, r, c, t->c_str(), nullptr);
    return LXW_NO_ERROR;
}

}  // namespace

std::vector<ExportColumn> withGridTitles(std::span<const Field> fields) {
    std::vector<ExportColumn> columns;
    columns.reserve(fields.size());
    for (Field f : fields) columns.push_back({f, std::string(spec(f).title)});
    return columns;
}

void writeListWorkbook(const BatchList& list, std::span<const ExportColumn> columns,
                       const fs::path& file) {
    fs::path target = file;
    // A bare name such as lista.xlsx becomes ./lista.xlsx, so the path names a directory for the
    // temporary file.
    if (target.parent_path().empty()) target = fs::path(".") / target;
    // Written beside the file and renamed over it, so an existing file is replaced whole.
    std::optional<platform::ReplacingFile> temporary;
    try {
        temporary.emplace(target);
    } catch (const platform::ReplacingFileError& e) {
        fail(target, e.what());
    }
    {
        // The enclosing block ends the workbook's life before replace() renames the file it wrote.
        Workbook book(temporary->narrowName());
        if (book.get() == nullptr) fail(target, "o arquivo não pôde ser criado");
        lxw_worksheet* sheet = workbook_add_worksheet(book.get(), kSheetName);
        Formats formats(book.get());
        lxw_format* cents = formats.number(2, false);
        lxw_format* heading = workbook_add_format(book.get());
        format_set_bold(heading);

        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            worksheet_set_column(sheet, col, col, columnWidth(columns[c]), nullptr);
            worksheet_write_string(sheet, 0, col, columns[c].title.c_str(), heading);
        }
        for (std::size_t r = 0; r < list.size(); ++r) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Sheet row 0 holds the headings, so list row 0 goes to sheet row 1; an empty list
                // gives headings only.
                const auto row = static_cast<lxw_row_t>(r + 1);
                const auto col = static_cast<lxw_col_t>(c);
                const ExportColumn& column = columns[c];
                // text comes before field, and field before figure; a column with neither text nor
                // field must have a figure.
                const lxw_error e =
                    column.text    ? writeText(sheet, row, col, column.text(r))
                    : column.field ? writeCell(sheet, row, col, list.value(r, *column.field), cents)
                                   : writeFigure(sheet, row, col, column, r, formats);
                if (e != LXW_NO_ERROR) fail(target, lxw_strerror(e));
            }
        }
        // The library assembles the file on closing, so an error such as a full disk can first
        // show here, after every cell was accepted.
        if (const lxw_error e = book.close(); e != LXW_NO_ERROR) fail(target, lxw_strerror(e));
    }
    try {
        temporary->replace();
    } catch (const platform::ReplacingFileError& e) {
        fail(target, e.what());
    }
}

}  // namespace valtriq::batch
