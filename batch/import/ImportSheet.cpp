#include "batch/import/ImportSheet.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "batch/files/CellAddress.h"
#include "batch/import/FamilyLookup.h"
#include "batch/import/FamilyRows.h"
#include "batch/import/ImportPrices.h"
#include "batch/import/RowCells.h"
#include "batch/list/Utf8Text.h"
#include "model/NumberText.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

struct PlannedRow {
    SheetRow cells;
    long long code = 0;
    bool ours = false;  // of the batch's store
};

// A stretch of rows the import goes through, read from the sheet before any of them is
// handled so that their families can be read in bulk. A row whose code or store cannot be
// read ends the walk; the failure is kept for the moment the import reaches that row. The
// first row whose code cell is blank is the last of the walk.
struct Stretch {
    std::vector<PlannedRow> rows;
    std::exception_ptr failure;
    long long failedRow = 0;
    bool last = false;  // the walk ends with this stretch
};

Stretch planStretch(const ImportRequest& r, RowCursor& cursor, long long& next) {
    const ColumnLayout& layout = r.layout;
    Stretch plan;
    plan.rows.reserve(static_cast<std::size_t>(kRowsReadTogether));
    while (static_cast<long long>(plan.rows.size()) < kRowsReadTogether) {
        const long long row = next++;
        PlannedRow planned{cursor.take(row)};
        try {
            const RowCells cells(planned.cells, r.sheet);
            // The code first: a code that does not convert fails also on another store's row.
            planned.code = cells.code(layout.Codigo);
            const bool last = cells.textIsEmpty(layout.Codigo);
            // Without a store column every row is the batch store's, the blank one that ends
            // the sheet too: it is handled as a row of code 0, as with a store column whose
            // cell names the store.
            planned.ours = layout.Empresa.empty() ||
                           upperText(trim(cells.text(layout.Empresa))) == r.batchStore;
            plan.rows.push_back(std::move(planned));
            if (last) {
                plan.last = true;
                break;
            }
        } catch (...) {
            plan.failure = std::current_exception();
            plan.failedRow = row;
            plan.last = true;
            break;
        }
    }
    return plan;
}

ImportError failedAt(long long row, const std::exception& e) {
    if (dynamic_cast<const CellError*>(&e) != nullptr)
        return ImportError(std::string("Erro: ") + e.what());
    return ImportError("Erro: linha " + std::to_string(row) + ": " + e.what());
}

void addColumn(std::vector<int>& columns, const std::string& letters) {
    if (letters.empty()) return;
    try {
        columns.push_back(cellPosition(letters, 1).column);
    } catch (const std::exception&) {
        // Not a column: the import says so when it addresses the cell.
    }
}

}  // namespace

std::vector<int> importColumns(const ColumnLayout& layout) {
    std::vector<int> columns;
    for (const std::string* l :
         {&layout.Codigo, &layout.Empresa, &layout.Origem, &layout.ABC, &layout.Obs})
        addColumn(columns, *l);
    for (const std::string& l : layout.Flag) addColumn(columns, l);
    for (const std::string& l : layout.Compras) addColumn(columns, l);
    for (const TTabela& t : layout.Tabelas) {
        for (const std::string& l : t.Preco) addColumn(columns, l);
        addColumn(columns, t.EntraSaiTabela);
        addColumn(columns, t.Quantidade);
    }
    return columns;
}

std::string noItemsRead(const std::filesystem::path& file, const ColumnLayout& layout,
                        const std::string& sheetName) {
    return "Nenhum item lido da planilha " + file.filename().string() + ", aba " +
           std::to_string(layout.Aba) + " (" + sheetName + "), a partir da linha " +
           std::to_string(layout.Cabecalho + 1) +
           ": confira na planilha a aba e a linha do cabeçalho do leiaute";
}

ImportSheet openImportSheet(const std::filesystem::path& file, const ColumnLayout& layout) {
    ImportSheet sheet;
    sheet.book = openSpreadsheet(file);
    sheet.rows = sheet.book->sheetRows(layout.Aba);
    sheet.rows->keepOnly(importColumns(layout));
    return sheet;
}

ListRows rowsInto(BatchList& list) {
    return {[&list](std::size_t more) { list.reserve(list.size() + more); },
            [&list](BatchList::Row&& row) { list.append(std::move(row)); }};
}

ImportResult importSheetRows(TFormPrincipal& f, const ImportRequest& request, const ListRows& into,
                             const ImportProgress& progress) {
    const FamilyRowsContext context{
        request.layout, AnyPrevious(request.layout), request.batchStore, request.percent,
        [&f](const std::string& text) {
            f.io.showMessage({text, {}, MessageIcon::Warning, MessageButtons::Ok});
        }};
    const long long firstRow = static_cast<long long>(request.layout.Cabecalho) + 1;
    // The rows the import will handle, as far as the sheet tells before it is read.
    const long long told = request.sheet.lastRowHint() - firstRow + 2;
    RowCursor cursor(request.sheet);
    long long next = firstRow;
    FamilyLookup lookup(f.Qry_Geral, f.Tra_Geral, request.layout);
    ImportResult result;
    long long planned = 0;
    for (bool first = true;; first = false) {
        Stretch stretch = planStretch(request, cursor, next);
        planned += static_cast<long long>(stretch.rows.size()) + (stretch.failure ? 1 : 0);
        const long long total = stretch.last ? planned : std::max(told, planned + 1);

        // The families of the stretch, in bulk just before its first row is handled; a
        // failure there is the failure of the first row of the stretch that needed the store.
        std::vector<long long> codes;
        const PlannedRow* firstOurs = nullptr;
        for (const PlannedRow& r : stretch.rows) {
            if (!r.ours) continue;
            codes.push_back(r.code);
            if (firstOurs == nullptr) firstOurs = &r;
        }
        if (!codes.empty()) {
            try {
                lookup.forget();  // those of the stretch before
                lookup.read(codes);
            } catch (const std::exception& e) {
                throw failedAt(firstOurs->cells.number, e);
            }
            if (first && into.reserve && told > 0) {
                // Room for the list rows of the whole sheet at the first stretch's pace.
                std::size_t products = 0;
                for (long long code : codes) products += lookup.find(code)->size();
                const auto rows = static_cast<std::size_t>(
                    std::max<long long>(static_cast<long long>(stretch.rows.size()), told));
                into.reserve(products * rows / stretch.rows.size());
            }
        }

        for (PlannedRow& r : stretch.rows) {
            try {
                if (r.ours) {
                    const Family& family = *lookup.find(r.code);
                    if (family.empty() && progress.codeNotFound)
                        progress.codeNotFound(r.code);
                    else if (family.empty())
                        f.io.showMessage(
                            Message{"Código " + std::to_string(r.code) + " não encontrado",
                                    {},
                                    MessageIcon::Error,
                                    MessageButtons::Ok});
                    else
                        appendFamilyRows(context, RowCells(r.cells, request.sheet), r.code, family,
                                         into.append);
                }
            } catch (const std::exception& e) {
                throw failedAt(r.cells.number, e);
            }
            ++result.rowsHandled;
            if (progress.rowHandled) progress.rowHandled(result.rowsHandled, total);
            if (progress.stopRequested && progress.stopRequested()) {
                result.stopped = true;
                return result;
            }
        }
        if (stretch.failure) {
            try {
                std::rethrow_exception(stretch.failure);
            } catch (const std::exception& e) {
                throw failedAt(stretch.failedRow, e);
            }
        }
        if (stretch.last) return result;
    }
}

}  // namespace valtriq::batch
