/*
 * Handles the keys of the code field and the numeric fields, and empties the form whenever the
 * code field is entered. Enter in eCodigo moves the focus to eData, whose enter handler runs the
 * load; leaving eData later marks the calculation as ready.
 */
#include "product/CodeEntry.h"

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/Reset.h"
#include "workbench/form/FormContext.h"

namespace valtriq::product {

using namespace controls::principal;

void eCodigoKeyPress(FormContext& f, Key& key) {
    switch (key.code) {
        case Key::Char:
            if (!key.isDigit()) key.discard();
            return;
        case Key::Backspace:
            return;
        case Key::Esc:
            f.w.selectAll(eCodigo);
            return;
        case Key::Enter:
            // The date must be in place before the focus moves, because entering eData starts the
            // load. An interactive load replaces this 0 with 6; a batch load keeps it.
            f.loaded.DefaultIcmsEntrada = 0;
            f.w.setText(eData, formatDate(today()));
            key.discard();
            f.w.setFocus(eData);
            return;
        default:
            key.discard();
            return;
    }
}

void eCodigoEnter(FormContext& f) {
    Window& w = f.w;
    f.io.setWaitCursor(false);
    f.flags.PromoTablesReady = false;
    f.DisablePromoTables();
    w.setEnabled(btGravar, false);
    w.setEnabled(btRepetir, false);

    w.modify(Panel1, [](Control& c) { c.top = 0; });
    // An open purchases panel sends the focus to eDataEntrada, but the rest of the reset still
    // runs.
    if (w[panCompras].visible) {
        w.setVisible(panCompras, false);
        w.setFocus(eDataEntrada);
    }

    w.setEnabled(Button7, false);
    w.setEnabled(btCalcular, false);
    w.setEnabled(btFlags, false);
    f.HidePanel1();
    w.setVisible(panEmbalagem, false);

    f.calc.reset();
    f.loaded.LoadedCat = 0;
    f.loaded.Flag1 = f.loaded.Flag2 = f.loaded.Flag3 = 0;
    f.loaded.Flag4 = f.loaded.Flag5 = f.loaded.Flag6 = 0;
    f.loaded.FlagAbc.clear();

    ClearInfoPanels(f);
    for (const auto n : {eBikeUsada, Label61, Label57, Label30, LabelLucroVarens}) w.setText(n, "");
    w.setItemIndex(eAutomatico, -1);

    ResetInputs(f);
    w.setText(Label1, "");
    // Stays false until eDataExit sets it.
    f.flags.CalculationReady = false;
    f.io.processPendingMessages();
}

void eCodigoExit(FormContext& f) {
    if (f.TypedCode() > 0) ClearInfoPanels(f);
}

void eDataKeyPress(FormContext& f, Key& key) {
    if (key.isChar(".")) {
        // The key is changed, not discarded, so the field receives the comma.
        key.ch = ',';
    } else if (key.code == Key::Enter) {
        key.discard();
        f.w.focusNext(true);
    } else if (key.code == Key::Backspace) {
        key.discard();
        f.w.focusNext(false);
    }
}

void lblCodigoClick(FormContext& f) {
    // The code is copied before the focus moves, since entering eCodigo runs eCodigoEnter and its
    // reset.
    f.w.setText(eCodigo, DigitsOnly(f.w.text(lblCodigo)));
    f.w.setFocus(eCodigo);
    f.w.selectAll(eCodigo);
}

}  // namespace valtriq::product
