// Adding a row by hand: the insert panel's code field looks the typed code up in the
// store and appends the product.

#include "batch/forms/TFrmLote.h"
#include "controls/Lote.h"
#include "model/NumberText.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::lote;

namespace {

const char* const kProduct =
    "Select Codigo, Nome, Tipo, Cor, Fabricante, Varens2 From Produtos Where Codigo = :Codigo";

}  // namespace

void TFrmLote::InserirItem() {
    w.setVisible(Panel2, true);
    w.setFocus(eCodigo);
}

void TFrmLote::HideInsertPanel() {
    w.setVisible(Panel2, false);
}

void TFrmLote::InsertKey(Key& k) {
    if (!k.isDigit() && k.code != Key::Backspace && k.code != Key::Enter && k.code != Key::Esc)
        k.discard();
    if (k.code == Key::Esc) {
        k.discard();
        HideInsertPanel();
    } else if (k.code == Key::Enter) {
        k.discard();
        if (!insertCode()) return;
    }
    // A row typed in calls for prices, and a list with rows may be run.
    EnableRunWhenRows();
    CalculatePrices = true;
}

bool TFrmLote::insertCode() {
    traLote.start();
    qryLote.close();
    qryLote.setSql(kProduct);
    qryLote.param("Codigo").setInteger(integerOr0(w.text(eCodigo)));
    qryLote.open();
    if (qryLote.eof()) {
        qryLote.close();
        traLote.commit();
        form.io.showMessage({"Código não encontrado", "", MessageIcon::Error, MessageButtons::Ok});
        w.selectAll(eCodigo);
        return false;
    }
    BatchList::Row row{};
    row[index(Field::Codigo)] = qryLote["Codigo"].asInteger();
    row[index(Field::Produto)] =
        qryLote["Nome"].asText() + " " + qryLote["Tipo"].asText() + " " + qryLote["Cor"].asText();
    row[index(Field::Valor)] = qryLote["Varens2"].asDouble();
    row[index(Field::Perc)] = Percentage();
    row[index(Field::Empresa)] = BatchStore;
    row[index(Field::ABC)] = std::string("-");
    row[index(Field::Obs)] = std::string("-");
    qryLote.close();
    traLote.commit();
    AppendRow(std::move(row));
    w.setFocus(eCodigo);
    w.selectAll(eCodigo);
    return true;
}

}  // namespace valtriq::batch
