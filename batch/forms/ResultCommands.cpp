// The list window as the result of a run: what it offers beyond the list window, the run of
// the rows left unmarked and the export of the list as a workbook a buyer can send on.

#include <string>
#include <vector>

#include "batch/export/ListWorkbook.h"
#include "batch/files/ListFolder.h"
#include "batch/forms/TFrmLote.h"
#include "controls/Lote.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::lote;

namespace {

// The columns the grid shows, left to right, under the titles it shows them with, the
// grid's figures among them as numbers.
std::vector<ExportColumn> shownColumns(const ListGrid& grid) {
    std::vector<ExportColumn> columns;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.columnVisible(c)) continue;
        const GridColumn& column = grid.columns()[static_cast<std::size_t>(c)];
        if (const Field* f = std::get_if<Field>(&column)) {
            ExportColumn e{*f, grid.columnTitle(c)};
            // The mark as the result shows it (a dry run's own).
            if (*f == Field::Calculado)
                e.text = [&grid, c](std::size_t row) {
                    return grid.cellText(static_cast<int>(row), c);
                };
            columns.push_back(std::move(e));
            continue;
        }
        const Figure figure = std::get<Figure>(column);
        ExportColumn e{std::nullopt, grid.columnTitle(c)};
        if (figure == Figure::Outcome) {
            e.text = [&grid](std::size_t row) { return grid.outcomeText(row); };
            columns.push_back(std::move(e));
            continue;
        }
        e.figure = [&grid, figure](std::size_t row) { return grid.figure(row, figure); };
        if (figure == Figure::Variation) {
            e.decimals = 1;
            e.highlighted = [&grid](std::size_t row) { return grid.variationBeyondLimit(row); };
        }
        columns.push_back(std::move(e));
    }
    return columns;
}

}  // namespace

void TFrmLote::ShowAsResult(bool canContinue) {
    showsResult_ = true;
    SetRunEnabled(false);
    // The result has no store to import for, and its list is the run's record.
    for (const auto command : {Button1, Button8, btnPromo, Button2}) w.setEnabled(command, false);
    w.setVisible(btExportar, true);
    w.setVisible(btContinuar, canContinue);
}

void TFrmLote::ShowResults(std::vector<ShownResult> results, bool prices) {
    grid.showResults(std::move(results));
    for (Figure f : {Figure::Written1, Figure::Written2, Figure::Written3, Figure::Written4,
                     Figure::Written5, Figure::Written6})
        grid.setVisible(f, prices);
    grid.setVisible(Figure::Outcome, true);
}

void TFrmLote::Continuar() {
    ClosedBy = ListWindowClose::Continuar;
    w.closeModal(Answer::Ok);
}

void TFrmLote::ExportarExcel() {
    const FileChoice choice{
        "Exportar Excel", listFolder().string(), {"Planilhas (*.xlsx)"}, "Resultado.xlsx", "xlsx"};
    const std::optional<std::string> path = form.io.chooseFileToSave(choice);
    if (!path) return;
    const std::vector<ExportColumn> columns = shownColumns(grid);
    try {
        writeListWorkbook(csDados, columns, *path);
    } catch (const WorkbookError& e) {
        form.io.showMessage({e.what(), "", MessageIcon::Error, MessageButtons::Ok});
        return;
    }
    form.io.showMessage(
        {"Lista exportada: " + *path, "", MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace valtriq::batch
