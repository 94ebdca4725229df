/*
 * Loads .xls sheets from two sources that complete each other: freexl opens the file by its path
 * and gives the plain cells, while the formula results come from the bytes passed in as content.
 * The constructor opens the workbook, refuses one with a password, and notes the date system and
 * the sheet names. Loading a sheet selects it in freexl, copies its cells, turning date texts back
 * into serial numbers, and then adds the formula results found under the sheet's name.
 */
#include "batch/files/FreexlSpreadsheet.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include <freexl.h>

#include "batch/files/SheetError.h"

namespace valtriq::batch {

namespace {

using namespace std::chrono;

// Days of the serial number: from 30/12/1899, or from 1/1/1904 in the 1904 system. The 1900
// system counts a 29/2/1900 that never was, so dates before March 1900 count one day less.
double serialDays(int y, int m, int d, bool dates1904) {
    const sys_days date{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    if (dates1904) return static_cast<double>((date - sys_days{1904y / 1 / 1}).count());
    const auto days = (date - sys_days{1899y / 12 / 30}).count();
    // 1/1/1900 lies 2 days after 30/12/1899 and gives 1, and 28/2/1900 gives 59. From 1/3/1900,
    // which is 61, the plain difference is right.
    return static_cast<double>(date < sys_days{1900y / 3 / 1} && days > 1 ? days - 1 : days);
}

// freexl gives dates and times as "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" or "hh:mm:ss".
std::optional<double> serialOf(int type, const char* text, bool dates1904) {
    // A text counts only when all the parts its type calls for are read; otherwise the result is
    // empty and the caller keeps the cell as a text.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (type == FREEXL_CELL_DATE && std::sscanf(text, "%d-%d-%d", &y, &mo, &d) == 3)
        return serialDays(y, mo, d, dates1904);
    // The time is added as a fraction of the day: "1904-01-02 12:00:00" in the 1904 system gives 1
    // + 43200 / 86400 = 1.5.
    if (type == FREEXL_CELL_DATETIME &&
        std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6)
        return serialDays(y, mo, d, dates1904) + (h * 3600 + mi * 60 + s) / 86400.0;
    if (type == FREEXL_CELL_TIME && std::sscanf(text, "%d:%d:%d", &h, &mi, &s) == 3)
        return (h * 3600 + mi * 60 + s) / 86400.0;
    return std::nullopt;
}

std::string openFailure(int code) {
    switch (code) {
        case FREEXL_FILE_NOT_FOUND:
            return "o arquivo não pôde ser aberto";
        case FREEXL_INSUFFICIENT_MEMORY:
            return "memória insuficiente";
        case FREEXL_BIFF_OBFUSCATED:
            return "a planilha tem senha";
        default:
            return "o arquivo .xls está danificado ou não é uma planilha (código " +
                   std::to_string(code) + ")";
    }
}

}  // namespace

void FreexlSpreadsheet::Close::operator()(const void* handle) const {
    freexl_close(handle);
}

FreexlSpreadsheet::FreexlSpreadsheet(std::filesystem::path file, std::string content)
    : Spreadsheet(std::move(file)), content_(std::move(content)) {
    const void* handle = nullptr;
    const int rc = freexl_open(this->file().c_str(), &handle);
    // freexl may give no workbook without a failure (it does so for some files it cannot
    // read, e.g. with an empty text in the shared strings).
    if (rc != FREEXL_OK || handle == nullptr) {
        // The handle is not yet owned by handle_ here, so it must be closed by hand before
        // throwing.
        if (handle != nullptr) freexl_close(handle);
        throw SheetError(
            "Não foi possível ler a planilha " + this->file().string() + ": " +
            (rc != FREEXL_OK ? openFailure(rc) : std::string("o leitor de .xls não a aceita")));
    }
    // From here on the member owns the workbook, so a throw further down still closes it, although
    // the constructor has not finished.
    handle_.reset(handle);
    unsigned int info = 0;
    // The workbook can be open and still be reported as protected, so this is asked separately
    // from the result of opening it.
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED)
        throw SheetError("Não foi possível ler a planilha " + this->file().string() + ": " +
                         openFailure(FREEXL_BIFF_OBFUSCATED));
    if (freexl_get_info(handle, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK)
        dates1904_ = info == FREEXL_BIFF_DATEMODE_1904;
    unsigned int count = 0;
    // If the count cannot be read, the workbook has no sheets rather than failing.
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name);
        // A missing name is stored as an empty one, so that positions in names_ keep matching
        // freexl's sheet numbers.
        names_.emplace_back(name ? name : "");
    }
}

FreexlSpreadsheet::~FreexlSpreadsheet() = default;

Worksheet FreexlSpreadsheet::load(int index) {
    const void* h = handle_.get();
    // Only builds the error, with the sheet counted from 1; the callers throw it.
    const auto fail = [&](const std::string& why) {
        return SheetError("Não foi possível ler a aba " + std::to_string(index + 1) +
                          " da planilha " + file().string() + ": " + why);
    };
    // The size and cell calls below carry no sheet number and work on the active sheet, so this
    // selection has to come first.
    if (freexl_select_active_worksheet(h, static_cast<unsigned short>(index)) != FREEXL_OK)
        throw fail("a aba não pôde ser aberta");
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(h, &rows, &columns) != FREEXL_OK)
        throw fail("o tamanho da aba não pôde ser lido");

    Worksheet sheet(names_[static_cast<std::size_t>(index)]);
    sheet.reserveRows(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            const int rc = freexl_get_cell_value(h, r, c, &v);
            if (rc != FREEXL_OK) throw fail("célula ilegível (código " + std::to_string(rc) + ")");
            switch (v.type) {
                case FREEXL_CELL_INT:
                    sheet.put(r, c, SheetCell::number(v.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet.put(r, c, SheetCell::number(v.value.double_value));
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    sheet.put(r, c, SheetCell::text(v.value.text_value ? v.value.text_value : ""));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    // The date system of the workbook decides the number, so the same date gives
                    // different serials in 1900 and 1904 workbooks.
                    if (auto serial = serialOf(v.type, v.value.text_value, dates1904_))
                        sheet.put(r, c, SheetCell::number(*serial));
                    else
                        sheet.put(r, c, SheetCell::text(v.value.text_value));
                    break;
                // Cells of other types, such as empty ones, put nothing in the sheet.
                default:
                    break;
            }
        }
    }

    // One pass over the content gives the results for the whole workbook, so it is made on the
    // first load and kept for the other sheets. The flag is set only after success, so after a
    // failure the next load tries again.
    if (!formulasRead_) {
        try {
            formulas_ = xlsFormulaResults(content_);
        } catch (const std::exception& e) {
            throw fail(std::string("as fórmulas não puderam ser lidas (") + e.what() + ")");
        }
        formulasRead_ = true;
    }
    // The results are matched by sheet name, not by number. A sheet without an entry stays as
    // freexl gave it; for the others, the results are put after the plain cells.
    const auto found = formulas_.find(sheet.name());
    if (found != formulas_.end())
        for (const XlsFormulaResult& f : found->second) sheet.put(f.row, f.column, f.value);
    return sheet;
}

}  // namespace valtriq::batch
