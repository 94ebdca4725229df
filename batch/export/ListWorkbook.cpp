#include "batch/export/ListWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <optional>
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
    ~Workbook() {
        if (book_ != nullptr) workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    lxw_error close() {
        lxw_workbook* book = std::exchange(book_, nullptr);
        return workbook_close(book);
    }

  private:
    lxw_workbook* book_;
};

double columnWidth(const ExportColumn& c) {
    const FieldSpec& s = spec(c.field);
    const int content = s.type == FieldType::Text ? std::min(s.width, 40) : 12;
    return static_cast<double>(std::max(content, static_cast<int>(c.title.size())) + 2);
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const ListValue& value,
                    lxw_format* cents) {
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
    if (target.parent_path().empty()) target = fs::path(".") / target;
    // Written beside the file and renamed over it, so an existing file is replaced whole.
    std::optional<platform::ReplacingFile> temporary;
    try {
        temporary.emplace(target);
    } catch (const platform::ReplacingFileError& e) {
        fail(target, e.what());
    }
    {
        Workbook book(temporary->narrowName());
        if (book.get() == nullptr) fail(target, "o arquivo não pôde ser criado");
        lxw_worksheet* sheet = workbook_add_worksheet(book.get(), kSheetName);
        lxw_format* cents = workbook_add_format(book.get());
        format_set_num_format(cents, "0.00");
        lxw_format* heading = workbook_add_format(book.get());
        format_set_bold(heading);

        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            worksheet_set_column(sheet, col, col, columnWidth(columns[c]), nullptr);
            worksheet_write_string(sheet, 0, col, columns[c].title.c_str(), heading);
        }
        for (std::size_t r = 0; r < list.size(); ++r) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const lxw_error e =
                    writeCell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c),
                              list.value(r, columns[c].field), cents);
                if (e != LXW_NO_ERROR) fail(target, lxw_strerror(e));
            }
        }
        if (const lxw_error e = book.close(); e != LXW_NO_ERROR) fail(target, lxw_strerror(e));
    }
    try {
        temporary->replace();
    } catch (const platform::ReplacingFileError& e) {
        fail(target, e.what());
    }
}

}  // namespace valtriq::batch
