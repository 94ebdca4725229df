#pragma once
// Importing a supplier sheet into the batch list: the rows from the one below the header
// line down to the first row whose code cell is blank (that row included), each row's
// family read from the store the form is connected to, and a list row for every product
// the sheet sets something for.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/files/SheetRows.h"
#include "batch/files/Spreadsheet.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"
#include "model/Errors.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

// An error while a sheet row was handled: "Erro: " and what failed, naming the cell
// ("Erro: célula B7: ...") or the row.
class ImportError : public Error {
  public:
    using Error::Error;
};

struct ImportRequest {
    const ColumnLayout& layout;
    SheetRows& sheet;        // read from its first row on, as far as the import goes
    std::string batchStore;  // rows of other stores are skipped; every list row gets it
    long long percent = 0;   // into Perc (which refuses what 32 bits do not hold)
};

// Where the import's list rows go: the batch list itself, or the list window, which shows
// each row as it comes.
struct ListRows {
    std::function<void(std::size_t more)> reserve{};  // room for up to `more` rows to come
    std::function<void(BatchList::Row&&)> append{};
};
ListRows rowsInto(BatchList& list);

struct ImportProgress {
    // After each sheet row: the rows handled so far and the rows the import will handle.
    std::function<void(long long handled, long long total)> rowHandled{};
    // Asked after each row; true ends the import there, keeping the rows read so far.
    std::function<bool()> stopRequested{};
    // A code of the batch's store without products, as the import meets it; unset, each
    // such code is told in a box of its own.
    std::function<void(long long code)> codeNotFound{};
};

// The families of this many sheet rows are read together, as the import reaches them: the
// window tells how far the import is and hears "Parar" between two such reads.
inline constexpr long long kRowsReadTogether = 500;

struct ImportResult {
    long long rowsHandled = 0;
    bool stopped = false;
};

// The worksheet the layout names, opened to be read row by row, only the columns the layout
// reads kept.
struct ImportSheet {
    std::unique_ptr<Spreadsheet> book;
    std::unique_ptr<SheetRows> rows;  // of `book`, which outlives it

    const std::string& name() const { return rows->name(); }
};
// SheetError when the file cannot be read, is not a spreadsheet, or has no such worksheet.
ImportSheet openImportSheet(const std::filesystem::path& file, const ColumnLayout& layout);
// What the import says when the sheet gave the list no row: the file, the worksheet and the
// first line read, so that a layout pointing at the wrong worksheet or line shows itself.
std::string noItemsRead(const std::filesystem::path& file, const ColumnLayout& layout,
                        const std::string& sheetName);
// The columns (from 0) the layout reads: code, store, origin, flags, ABC class, purchase
// notes, remark, and each group's prices, in/out mark and quantity.
std::vector<int> importColumns(const ColumnLayout& layout);

// Hands the list rows of the sheet to `into`. Codes without products go to
// `progress.codeNotFound`, or else each in a box of its own ("Código 1234567 não
// encontrado") through the form's interaction, and the import goes on. The families are read on the
// form's connection, on the pair Qry_Geral/Tra_Geral. Throws ImportError at the first row that
// fails; what the rows before it gave stays.
ImportResult importSheetRows(TFormPrincipal& f, const ImportRequest& request, const ListRows& into,
                             const ImportProgress& progress = {});

}  // namespace valtriq::batch
