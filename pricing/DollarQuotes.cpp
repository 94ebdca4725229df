/*
 * Dates a changed dollar quote and handles the keys of the package fields. Entering a quote stores
 * its number in f.calc; entering the date picker paired with it compares the field with that
 * number and sets today only if they differ.
 */
#include "pricing/DollarQuotes.h"

#include "controls/Principal.h"
#include "model/NumberText.h"

namespace valtriq::pricing {

using namespace controls::principal;

void bindDollarQuotes(FormContext& f) {
    struct Quote {
        id::Number field;
        id::Date datePicker;
        double CalcState::*remembered;
    };
    const Quote quotes[] = {
        {eDolarNegociado, eDtDolarNegociado, &CalcState::DolarNegociado},
        {eDolarCalculado, eDtDolarCalculado, &CalcState::DolarCalculado},
        {eDolarPago, eDtDolarPago, &CalcState::DolarPago},
        {eDolarRecalculado, eDtDolarRecalculado, &CalcState::DolarRecalculado},
    };
    for (const Quote& q : quotes) {
        // q is captured by copy, since the quotes array ends with this function.
        f.w.onEnter(q.field, [&f, q] { f.calc.*q.remembered = f.w.number(q.field); });
        f.w.onEnter(q.datePicker, [&f, q] {
            if (f.w.number(q.field) != f.calc.*q.remembered)
                f.w.setText(q.datePicker, formatDate(today()));
        });
    }
}

void bindPackageKeys(FormContext& f) {
    for (const auto field : {eEmbalagem, eEstoqueMinimo, eEstoqueMaximo})
        f.w.onKeyPress(field, [&f](Key& k) {
            if (k.isChar(".")) {
                k.ch = ',';
            } else if (k.code == Key::Enter || k.code == Key::Backspace) {
                const bool forward = k.code == Key::Enter;
                // The key is discarded before the focus moves, so Backspace goes back a field
                // without also deleting a character.
                k.discard();
                f.w.focusNext(forward);
            }
        });
}

}  // namespace valtriq::pricing
