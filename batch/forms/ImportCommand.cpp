#include "batch/forms/ImportCommand.h"

#include "batch/files/ListFolder.h"
#include "batch/forms/ImportProgress.h"
#include "batch/forms/TFormConfig.h"
#include "batch/forms/TFrmLote.h"
#include "batch/forms/UnknownCodes.h"
#include "batch/import/ImportPrices.h"
#include "batch/import/ImportSheet.h"
#include "controls/Lote.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::lote;

namespace {

// The layout dialog, filled from the file; true when it was confirmed (and the file
// rewritten).
bool layoutConfirmed(TFrmLote& lote) {
    TFormConfig dialog(lote.form.io, lote.layoutFile());
    lote.LoadLayout();
    dialog.Fill(lote.layout);
    return lote.form.io.showModal(dialog.w) == Answer::Ok;
}

FileChoice sheetChoice(const FormContext& f) {
    return {"Importar Excel",
            listFolder().string(),
            {"Planilhas (*.xlsx *.xls *.ods *.csv)", "Excel (*.xlsx)", "Excel 97-2003 (*.xls)",
             "OpenDocument (*.ods)", "Texto separado (*.csv)"},
            f.state.LastSpreadsheet,
            "xlsx"};
}

}  // namespace

void ImportSpreadsheet(TFrmLote& lote) {
    TFormPrincipal& f = lote.form;
    Window& w = lote.w;
    if (!layoutConfirmed(lote)) return;
    lote.LoadLayout();  // as the dialog wrote it
    const bool prices = CalculatePricesFor(lote.layout);
    lote.CalculatePrices = prices;
    w.setChecked(eSalvarPrecos, false);
    lote.ShowColumnsFor(prices);
    if (prices) {
        const Message question{"Gostaria de salvar os preços anteriores?", "Confirmação",
                               MessageIcon::Question, MessageButtons::YesNo, Answer::No};
        if (f.io.showMessage(question) == Answer::Yes) w.setChecked(eSalvarPrecos, true);
    }
    w.setEnabled(eNaoCalcular, prices);
    lote.ShowPercColumn(lote.Percentage() != 0);

    const std::optional<std::string> path = f.io.chooseFileToOpen(sheetChoice(f));
    if (!path) return;
    f.state.LastSpreadsheet = *path;
    // A file that does not open leaves the list as it is.
    const ImportSheet sheet = openImportSheet(*path, lote.layout);
    lote.grid.clear();
    // On a screen the codes the store lacks are told together once the sheet is read (also
    // when a row's error or "Parar" ends it); without one each is told as it comes.
    UnknownCodes unknown;
    const auto tellUnknown = [&] {
        if (!unknown.empty()) f.io.showMessage(unknown.message());
    };
    try {
        ImportProgressShown progress(lote);
        const ListRows into{
            [&lote](std::size_t more) { lote.csDados.reserve(lote.csDados.size() + more); },
            [&lote](BatchList::Row&& row) { lote.AppendRow(std::move(row)); }};
        ImportProgress callbacks = progress.callbacks();
        if (!lote.ShowRowMessages)
            callbacks.codeNotFound = [&unknown](long long code) { unknown.add(code); };
        const ImportResult result =
            importSheetRows(f,
                            ImportRequest{lote.layout, *sheet.rows, lote.BatchStore,
                                          static_cast<int>(lote.Percentage())},
                            into, callbacks);
        if (lote.csDados.size() == 0 && !result.stopped)
            f.io.showMessage(Message{noItemsRead(*path, lote.layout, sheet.name()),
                                     {},
                                     MessageIcon::Warning,
                                     MessageButtons::Ok});
    } catch (...) {
        tellUnknown();
        throw;
    }
    tellUnknown();
    lote.EnableRunWhenRows();
}

}  // namespace valtriq::batch
