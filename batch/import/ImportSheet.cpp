#include "batch/import/ImportSheet.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "batch/Utf8Text.h"
#include "batch/files/Spreadsheet.h"
#include "batch/import/FamilyLookup.h"
#include "batch/import/FamilyRows.h"
#include "batch/import/ImportPrices.h"
#include "batch/import/RowCells.h"
#include "model/NumberText.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

struct SheetRow {
    long long row;
    long long code;
    bool ours;  // of the batch's store
};

// The rows the import goes through, found before any is handled so that their families can
// be read in bulk. A row whose code or store cannot be read ends the walk; the failure is
// kept for the moment the import reaches that row.
struct RowPlan {
    std::vector<SheetRow> rows;
    std::exception_ptr failure;
    long long failedRow = 0;
};

RowPlan planRows(const ImportRequest& r) {
    const ColumnLayout& layout = r.layout;
    RowPlan plan;
    for (long long row = static_cast<long long>(layout.Cabecalho) + 1;; ++row) {
        const RowCells cells(r.sheet, row);
        try {
            // The code first: a code that does not convert fails also on another store's row.
            const long long code = cells.code(layout.Codigo);
            const bool last = cells.textIsEmpty(layout.Codigo);
            // Without a store column every row is the batch store's, but for the blank one
            // that ends the sheet: it names no product (with a store column its store cell
            // is blank as well, and it is skipped).
            const bool ours = layout.Empresa.empty()
                                  ? !last
                                  : upperText(trim(cells.text(layout.Empresa))) == r.batchStore;
            plan.rows.push_back({row, code, ours});
            if (last) break;
        } catch (...) {
            plan.failure = std::current_exception();
            plan.failedRow = row;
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

}  // namespace

Worksheet openImportSheet(const std::filesystem::path& file, const ColumnLayout& layout) {
    return openSpreadsheet(file)->worksheet(layout.Aba);
}

ListRows rowsInto(BatchList& list) {
    return {[&list](std::size_t more) { list.reserve(list.size() + more); },
            [&list](BatchList::Row&& row) { list.append(std::move(row)); }};
}

ImportResult importSheetRows(TFormPrincipal& f, const ImportRequest& request, const ListRows& into,
                             const ImportProgress& progress) {
    const RowPlan plan = planRows(request);
    const auto total = static_cast<long long>(plan.rows.size()) + (plan.failure ? 1 : 0);
    const FamilyRowsContext context{request.layout, AnyPrevious(request.layout), request.batchStore,
                                    request.percent};

    // The families are read a stretch of rows at a time, each stretch in bulk just before its
    // first row is handled; a failure there is the failure of the first row of the stretch
    // that needed the store.
    FamilyLookup lookup(f.Qry_Geral, f.Tra_Geral, request.layout);
    const auto readAhead = [&](std::size_t from) {
        const std::size_t to =
            std::min(plan.rows.size(), from + static_cast<std::size_t>(kRowsReadTogether));
        std::vector<long long> codes;
        const SheetRow* first = nullptr;
        for (std::size_t i = from; i < to; ++i) {
            if (!plan.rows[i].ours) continue;
            codes.push_back(plan.rows[i].code);
            if (first == nullptr) first = &plan.rows[i];
        }
        if (codes.empty()) return to;
        try {
            lookup.read(codes);
        } catch (const std::exception& e) {
            throw failedAt(first->row, e);
        }
        if (from == 0 && into.reserve) {
            // Room for the list rows of the whole sheet at the first stretch's pace.
            std::size_t products = 0;
            for (long long code : codes) products += lookup.find(code)->size();
            const std::size_t ours = static_cast<std::size_t>(std::count_if(
                plan.rows.begin(), plan.rows.end(), [](const SheetRow& r) { return r.ours; }));
            into.reserve(products * ours / codes.size());
        }
        return to;
    };

    ImportResult result;
    std::size_t readUpTo = 0;  // the rows before it have their families read
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        if (i == readUpTo) readUpTo = readAhead(i);
        const SheetRow& r = plan.rows[i];
        try {
            if (r.ours) {
                const Family& family = *lookup.find(r.code);
                if (family.empty() && progress.codeNotFound)
                    progress.codeNotFound(r.code);
                else if (family.empty())
                    f.io.showMessage(Message{"Código " + std::to_string(r.code) + " não encontrado",
                                             {},
                                             MessageIcon::Error,
                                             MessageButtons::Ok});
                else
                    appendFamilyRows(context, RowCells(request.sheet, r.row), r.code, family,
                                     into.append);
            }
        } catch (const std::exception& e) {
            throw failedAt(r.row, e);
        }
        ++result.rowsHandled;
        if (progress.rowHandled) progress.rowHandled(result.rowsHandled, total);
        if (progress.stopRequested && progress.stopRequested()) {
            result.stopped = true;
            return result;
        }
    }
    if (plan.failure) {
        try {
            std::rethrow_exception(plan.failure);
        } catch (const std::exception& e) {
            throw failedAt(plan.failedRow, e);
        }
    }
    return result;
}

}  // namespace valtriq::batch
