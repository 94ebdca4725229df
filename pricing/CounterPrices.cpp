#include "pricing/CounterPrices.h"

#include "controls/Principal.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "pricing/StoreRoutines.h"
#include "workbench/BatchButton.h"

namespace valtriq::pricing {

using namespace controls::principal;

namespace {

// False when the counter price is 0: the margin keeps what it showed.
bool counterMargin(FormContext& f, id::Number price, id::Number margin) {
    try {
        f.w.setNumber(margin, (1 - divide(f.w.number(eCusto), f.w.number(price))) * 100);
    } catch (const ZeroDivide&) {
        return false;
    }
    return true;
}

}  // namespace

void CounterMargins(FormContext& f) {
    const bool first = counterMargin(f, VlBalcao5, eDifBalcao1);
    const bool second = counterMargin(f, VlBalcao6, eDifBalcao2);
    bool& reported = f.flags.CounterMarginReported;
    if (first && second) {
        reported = false;
        return;
    }
    // The failure goes to the window's error handler, and whatever changed the cost or the
    // counter price goes on. It runs on every change of either, several times in one load or
    // calculation: it is told once, until the margins can be worked out again. Without a
    // product on the window (the fields on their way to a reset) there are no margins to
    // tell of.
    if (reported || trim(f.w.text(lblCodigo)).empty()) return;
    reported = true;
    f.w.dispatch([] { throw ZeroDivide(); });
}

void VlBalcao6Enter(FormContext& f) {
    const double markUp = f.state.IsBikeStore ? 1.1 : 1.05;
    f.w.setNumber(VlBalcao6, f.w.number(VlBalcao5) * markUp);
}

void chCalculadoClick(FormContext& f) {
    Window& w = f.w;
    const bool automatic = w.checked(chCalculado);
    w.setVisible(btCalcular, !automatic);
    SetBatchButtonEnabled(w, automatic);
    for (const auto b : {btRepetir, btGravar}) w.setEnabled(b, automatic);
    w.setFocus(eCodigo);
}

void btCalcularClick(FormContext& f) {
    Recalculate(f);
}

void vlrFora2Exit(FormContext& f) {
    Window& w = f.w;
    const double p = w.number(vlrFora2);
    w.setNumber(vlrFora1, p - p * 4.5 / 100);
    w.setNumber(vlrFora3, p * 2.5 / 100 + p);
    w.setNumber(vlrFora4, p * 5 / 100 + p);
}

}  // namespace valtriq::pricing
