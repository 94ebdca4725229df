/*
 * Keeps a store's Tabela in step with the boxes of the promotional strip. A click enters at
 * PromoBoxClick, which checks the ready flag and the write right, then goes to click80000 or
 * clickOther; these insert or delete the row of the block's code and enable or disable its fields.
 * Setting a box with setChecked runs its click in turn, so the 50 000 and 60 000 boxes drive the
 * 80 000 box through nested calls. The handlers share the form's Qry_Geral and Tra_Geral, so each
 * database step ends before another box is set.
 */
#include "persist/PromoTables.h"

#include <stdexcept>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "persist/FormValues.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

const char* const kSelectCode =
    "Select codigo, varens1, varens2, varens3, varens4, quant1, quant2, quant3, quant4, "
    "Codigo_Referencia from produtos where codigo = :codigo";
const char* const kInsertRow =
    "Insert Into Tabela (Quant1, Quant2, Quant3, Quant4, Valor1, Valor2, Valor3, Valor4, "
    "Codigo, Promocao, CodRef, loja) Values (:Quant1, :Quant2, :Quant3, :Quant4, :Valor1, "
    ":Valor2, :Valor3, :Valor4, :Codigo, :Promocao, :CodRef, 'GALMIRO')";
const char* const kDeleteRow = "Delete From Tabela Where Codigo = :Codigo ";
const char* const kDeleteWith80000 = "Delete From Tabela Where Codigo in (:Codigo, :Cod80) ";
const char* const k80000BelowThe50000 =
    "O valor da 80.000 não pode ser inferior ao valor da 50.000";

bool is(const PromoBlock& b, id::Check box) {
    return b.box == box;
}

// Prices are compared as rounded to two decimals, so 10.004 against 10.00 counts as equal and does
// not block the 80 000 table.
double cents(const Window& w, id::Number field) {
    return roundDecimals(w.number(field), 2);
}

// Reads the promotional code's own prices and quantities and adds its Tabela row.
void insertRow(TFormPrincipal& f, const PromoBlock& b) {
    const std::string caption = f.w.text(b.codeLabel);
    hostdb::Query& q = f.Qry_Geral;
    f.Tra_Geral.start();
    q.close();
    q.setSql(kSelectCode);
    q.param("codigo").setText(caption);
    q.open();
    // A code without a produtos row still gets its Tabela row, with zero prices, quantities and
    // reference code. The fields are copied out before the close because the same query object
    // then runs the insert.
    const bool found = !q.eof();
    double valor[4] = {};
    long long quant[4] = {};
    for (int i = 0; i < 4; ++i) {
        valor[i] = found ? q.field("varens" + std::to_string(i + 1)).asDouble() : 0;
        quant[i] = found ? q.field("quant" + std::to_string(i + 1)).asInteger() : 0;
    }
    const long long codRef = found ? q.field("Codigo_Referencia").asInteger() : 0;
    q.close();

    f.Tra_Geral.start();
    q.setSql(kInsertRow);
    for (int i = 0; i < 4; ++i) {
        q.param("Quant" + std::to_string(i + 1)).setInteger(quant[i]);
        q.param("Valor" + std::to_string(i + 1)).setDouble(valor[i]);
    }
    q.param("Codigo").setInteger(codeOf(trim(caption)));
    q.param("Promocao").setText(b.promocao);
    q.param("CodRef").setInteger(codRef);
    q.execute();
    f.Tra_Geral.commit();
}

// Removes the code (and, for table 60 000, its 80 000 code); a failed removal is ignored,
// the strip then behaves as if the row had gone.
void removeRow(TFormPrincipal& f, const PromoBlock& b, bool with80000) {
    try {
        hostdb::Query& q = f.Qry_Geral;
        f.Tra_Geral.start();
        q.close();
        q.setSql(with80000 ? kDeleteWith80000 : kDeleteRow);
        q.param("Codigo").setInteger(codeOf(trim(f.w.text(b.codeLabel))));
        if (with80000) q.param("Cod80").setInteger(codeOf(trim(f.w.text(Label118))));
        q.execute();
        f.Tra_Geral.commit();
    } catch (const std::exception&) {
        // The rollback has its own guard, since an exception thrown inside this handler would
        // otherwise reach the caller and stop it from disabling the block's fields.
        try {
            f.Tra_Geral.rollback();
        } catch (const std::exception&) {
        }
    }
}

void setFields(FormContext& f, const PromoBlock& b, bool enabled) {
    for (const auto field : b.fields) f.w.setEnabled(field, enabled);
}

void click80000(TFormPrincipal& f, const PromoBlock& b) {
    Window& w = f.w;
    const bool ticked = w.checked(b.box);
    // Equal prices pass: with 12.50 in both fields the row is inserted, while 12.49 for the 80 000
    // is refused. The check applies just to a tick, so a removal goes through whatever the prices
    // are.
    if (ticked && cents(w, eVlr50) > cents(w, eVlr80)) {
        f.io.showMessage(Message{k80000BelowThe50000, {}, MessageIcon::Error, MessageButtons::Ok});
        w.setChecked(b.box, false);  // runs this click again, as a removal
        return;
    }
    f.ShowStatus("Gravando dados na loja " + w.text(eLojas) + b.statusTail);
    if (ticked && usableCode(w.text(b.codeLabel))) {
        insertRow(f, b);
        setFields(f, b, true);
    } else {
        removeRow(f, b, false);
        setFields(f, b, false);
    }
    // Reached again only through a tick of the 50 000 box.
    w.setEnabled(b.box, false);
    f.HidePanel1();
}

void clickOther(TFormPrincipal& f, const PromoBlock& b) {
    Window& w = f.w;
    f.ShowStatus("Gravando dados na loja " + w.text(eLojas) + b.statusTail);
    // A ticked box whose label holds no usable code takes the removal branch, so its fields end up
    // disabled as if it had been cleared.
    if (w.checked(b.box) && usableCode(w.text(b.codeLabel))) {
        insertRow(f, b);
        setFields(f, b, true);
        if (is(b, cb50000)) {
            w.setEnabled(b.codeLabel, true);
            w.setEnabled(cb80000, true);
            // The 80 000 code follows while its price is not below the 50 000 price.
            if (!(cents(w, eVlr50) > cents(w, eVlr80))) w.setChecked(cb80000, true);
        }
    } else {
        // Clearing the 60 000 box also deletes the 80 000 code in the same statement, provided
        // Label118 holds a usable one; otherwise the 80 000 box keeps its state.
        const bool with80000 = is(b, cb60000) && usableCode(w.text(Label118));
        removeRow(f, b, with80000);
        setFields(f, b, false);
        if (is(b, cb50000)) {
            // Cleared before it is disabled: the click that this runs removes the 80 000 row,
            // which may not stay without the 50 000 one.
            w.setChecked(cb80000, false);
            w.setEnabled(cb80000, false);
        } else if (with80000) {
            // The joint delete has already covered the 80 000 row; the click run here brings that
            // block's fields and box into line.
            w.setChecked(cb80000, false);
        }
    }
    f.HidePanel1();
}

}  // namespace

// The strip's event handlers keep references to these blocks, so the list is built once, stays
// constant and must outlive them.
const std::vector<PromoBlock>& promoBlocks() {
    static const std::vector<PromoBlock> blocks{
        {cb50000, Label84, "50000", " da tabela 50.000", {eVlr50, eQde501, eQde502, eQde503}},
        {cb60000, Label90, "60000", " da tabela 60 000", {eVlr60, eVlr602, eQde60}},
        {cb70000,
         Label106,
         "70000",
         " da tabela 70 000",
         {eVlr70, eQde701, eQde702, eQde703, eQde704}},
        {cb80000, Label118, "80000", " da tabela 80 000", {eVlr80, eQde80}},
        {cb90000, Label121, "90000", " da tabela 90 000", {eVlr90}},
    };
    return blocks;
}

const PromoBlock& promoBlock(id::Check box) {
    for (const PromoBlock& b : promoBlocks())
        if (box == b.box) return b;
    throw std::logic_error("no promotional table box " + std::string(box.name()));
}

void PromoBoxClick(TFormPrincipal& f, const PromoBlock& b) {
    // Boxes set before the flag is raised, with no mouse press on the strip, must not write to
    // Tabela.
    if (!f.flags.PromoTablesReady) return;
    // The flip goes through modify because setChecked would run this click again, and without the
    // right that click would flip the box once more.
    if (!MayWrite(f)) {
        // The box goes back to what the store's Tabela holds.
        f.w.modify(b.box, [](Control& c) { c.checked = !c.checked; });
        return;
    }
    try {
        if (is(b, cb80000))
            click80000(f, b);
        else
            clickOther(f, b);
    } catch (...) {
        // A refused insert leaves the strip as it was, and the status panel must not stay.
        f.HidePanel1();
        throw;
    }
}

}  // namespace valtriq::persist
