#include "pricing/CounterPrices.h"

#include "model/Errors.h"
#include "pricing/StoreRoutines.h"
#include "workbench/BatchButton.h"

namespace valtriq::pricing {

namespace {

void counterMargin(FormContext& f, const char* price, const char* margin) {
    try {
        f.w.setNumber(margin, (1 - divide(f.w.number("eCusto"), f.w.number(price))) * 100);
    } catch (const ZeroDivide&) {
        // No counter price: the margin keeps what it showed.
    }
}

}  // namespace

void CounterMargins(FormContext& f) {
    counterMargin(f, "VlBalcao5", "eDifBalcao1");
    counterMargin(f, "VlBalcao6", "eDifBalcao2");
}

void VlBalcao6Enter(FormContext& f) {
    const double markUp = f.state.IsBikeStore ? 1.1 : 1.05;
    f.w.setNumber("VlBalcao6", f.w.number("VlBalcao5") * markUp);
}

void chCalculadoClick(FormContext& f) {
    Window& w = f.w;
    const bool automatic = w.checked("chCalculado");
    w.setVisible("btCalcular", !automatic);
    SetBatchButtonEnabled(w, automatic);
    for (const char* b : {"btRepetir", "btGravar"}) w.setEnabled(b, automatic);
    w.setFocus("eCodigo");
}

void btCalcularClick(FormContext& f) {
    Recalculate(f);
}

void vlrFora2Exit(FormContext& f) {
    Window& w = f.w;
    const double p = w.number("vlrFora2");
    w.setNumber("vlrFora1", p - p * 4.5 / 100);
    w.setNumber("vlrFora3", p * 2.5 / 100 + p);
    w.setNumber("vlrFora4", p * 5 / 100 + p);
}

}  // namespace valtriq::pricing
