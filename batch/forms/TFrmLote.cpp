/*
 * Sets up the batch list window and hands its outcome to the caller. The constructor joins window,
 * grid and handlers, then loads the layout, which ShowColumnsFor later turns into visible columns.
 * The list's rows are kept in csDados, but changes go through the grid object, whose afterChange
 * refreshes the count. Closing leaves the rows and the ticked options to be fetched, as a copy
 * with Result or by moving them out with TakeResult. Once the window shows a run's result, the run
 * buttons stay off whatever the list holds.
 */
#include "batch/forms/TFrmLote.h"

#include "batch/forms/ImportCommand.h"
#include "controls/Lote.h"
#include "model/NumberText.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/VariationLimit.h"

namespace valtriq::batch {

using namespace controls::lote;

TFrmLote::TFrmLote(TFormPrincipal& f)
    : w(controls::lote::table()), form(f), traLote(f.AIBQZV), qryLote(f.AIBQZV, traLote) {
    w.caption = "Calculo em Lote";
    // Button2 empties the list and Esc belongs to the insert panel: the window closes
    // only by "Fechar", "Executar" or its close box.
    w.genericButtonRoles = false;
    // The handler keeps a reference to the main form, which must outlive this window.
    w.setErrorHandler([&f](const std::exception& e) { f.HandleException(e); });
    w.attachGrid(DBGrid1, grid);
    grid.afterChange = [this] { showCount(); };
    grid.refused = [this](const std::string& why) {
        form.io.showMessage({why, "", MessageIcon::Error, MessageButtons::Ok});
    };
    bind();
    LoadLayout();
}

// A destructor's body runs before any member is destroyed, so window and grid both still exist
// when they are parted.
TFrmLote::~TFrmLote() {
    w.detachGrid(DBGrid1);
}

void TFrmLote::bind() {
    w.onClick(Button1, [this] { ImportSpreadsheet(*this); });
    w.onClick(btnPromo, [this] { TirarTabela(); });
    // Allowing a negative profit is open to choice only while prices are recalculated. The click
    // changes whether that box is enabled, not its tick.
    w.onClick(eNaoCalcular, [this] { w.setEnabled(eLucroNegativo, !w.checked(eNaoCalcular)); });
    w.onClick(eTodasEmpresas, [this] { ShowPercColumn(w.checked(eTodasEmpresas)); });
    w.onClick(Button1111, [this] { Todos(); });
    w.onClick(Button2, [this] { LimparLista(); });
    w.onClick(Button3, [this] { Salvar(); });
    w.onClick(Button4, [this] { Abrir(); });
    w.onClick(Button6, [this] { DeletarItem(); });
    w.onClick(Button8, [this] { InserirItem(); });
    // Only raises the flag: the running operation sees it at its next
    // StopButtonShown::stopRequested and ends there by itself. StopButtonShown lowers it again
    // when an operation starts.
    w.onClick(btParar, [this] { StopAsked = true; });
    w.onClick(btFechar, [this] { Fechar(); });
    w.onClick(btCalcular, [this] { Executar(); });
    w.onClick(btSimular, [this] { Simular(); });
    w.onClick(btExportar, [this] { ExportarExcel(); });
    w.onClick(btContinuar, [this] { Continuar(); });
    w.onClick(Button9, [this] { HideInsertPanel(); });
    w.onKeyPress(eCodigo, [this](Key& k) { InsertKey(k); });
    w.onEnter(DBGrid1, [this] { w.setVisible(Panel2, false); });
    w.onClose([this] { SaveWorkingList(); });
}

// A path set on the main form wins; otherwise the file is derived from the database
// configuration's path.
std::filesystem::path TFrmLote::layoutFile() const {
    if (!form.ColumnLayoutPath.empty()) return form.ColumnLayoutPath;
    return columnLayoutFile(form.dbConfigFile());
}

// Leaves the visible columns as they are; they follow a newly loaded layout only after
// ShowColumnsFor.
void TFrmLote::LoadLayout() {
    LoadColumnLayout(layoutFile(), layout);
    // The same file says how far a price may move before the grid highlights it, for the
    // main window too.
    form.state.VariationLimit = readVariationLimit(layoutFile());
    grid.setVariationLimit(form.state.VariationLimit);
}

// Columns read from the sheet show when the layout has a letter for them; price and profit columns
// follow `prices` alone.
void TFrmLote::ShowColumnsFor(bool prices) {
    const ColumnLayout& l = layout;
    grid.setVisible(Field::Origem, !l.Origem.empty());
    for (int i = 1; i <= 6; ++i)
        grid.setVisible(flag(i), !l.Flag[static_cast<std::size_t>(i - 1)].empty());
    grid.setVisible(Field::ABC, !l.ABC.empty());
    // Perc is also switched by the all-stores box through ShowPercColumn; whichever ran last
    // decides.
    for (Field f : {Field::Perc, Field::CustoSaida, Field::Lucro}) grid.setVisible(f, prices);
    grid.setVisible(Figure::Variation, prices);
    // Only the tables 50 000 and 70 000 decide whether the in/out mark and the quantity show.
    const TTabela& t50 = l.group(PriceGroup::T50000);
    const TTabela& t70 = l.group(PriceGroup::T70000);
    // Price letters for table 70000 are enough to show the mark column, even without a mark
    // letter; letters for 60000 alone are not. The quantity below needs a letter of its own.
    grid.setVisible(Field::Tabela, !t50.EntraSaiTabela.empty() || !t70.EntraSaiTabela.empty() ||
                                       t50.HasPrices || t70.HasPrices);
    for (int i = 1; i <= 6; ++i) {
        grid.setVisible(preco(i), prices);
        grid.setVisible(novoPreco(i), prices);
    }
    grid.setVisible(Field::Quantidade, !t50.Quantidade.empty() || !t70.Quantidade.empty());
    for (int i = 1; i <= 3; ++i)
        grid.setVisible(compras(i), !l.Compras[static_cast<std::size_t>(i - 1)].empty());
    grid.setVisible(Field::Obs, !l.Obs.empty());
}

void TFrmLote::ShowPercColumn(bool shown) {
    grid.setVisible(Field::Perc, shown);
}

long long TFrmLote::Percentage() const {
    return integerOr0(w.text(eValor));
}

void TFrmLote::EnableRunWhenRows() {
    SetRunEnabled(!csDados.empty());
}

void TFrmLote::SetRunEnabled(bool enabled) {
    // The result state overrides the caller: with rows in the list EnableRunWhenRows asks for
    // true, yet both buttons stay disabled.
    enabled = enabled && !showsResult_;
    w.setEnabled(btCalcular, enabled);
    w.setEnabled(btSimular, enabled);
}

std::size_t TFrmLote::AppendRow(BatchList::Row values) {
    // Appending through the grid instead of csDados keeps the display and the count in step.
    return grid.append(std::move(values));
}

ListWindowResult TFrmLote::Result() const {
    ListWindowResult r = optionsResult();
    r.rows = csDados;
    return r;
}

// Empties the window's list: the rows are moved, not copied, so a second call returns none.
ListWindowResult TFrmLote::TakeResult() {
    ListWindowResult r = optionsResult();
    r.rows = std::move(csDados);
    // A moved-from list has no guaranteed content, so it is cleared first; the grid is told
    // afterwards and finds it empty.
    csDados.clear();
    grid.replaced();
    return r;
}

// Leaves `rows` empty for the two callers to fill. The apply options are read from the boxes at
// the time of the call.
ListWindowResult TFrmLote::optionsResult() const {
    ListWindowResult r;
    r.closedBy = ClosedBy;
    r.options.calculatePrices = CalculatePrices;
    r.options.apply.noRecalculation = w.checked(eNaoCalcular);
    r.options.apply.keepPreviousPrices = w.checked(eSalvarPrecos);
    r.options.apply.allowNegativeProfit = w.checked(eLucroNegativo);
    r.options.apply.higherOfNewAndCurrent = w.checked(eMaiorValor);
    r.options.apply.allStores = w.checked(eTodasEmpresas);
    return r;
}

// Runs from grid.afterChange, so a direct change of csDados shows here only once the grid is told.
void TFrmLote::showCount() {
    w.setText(eQtd, "Qtd.: " + std::to_string(csDados.size()));
}

}  // namespace valtriq::batch
