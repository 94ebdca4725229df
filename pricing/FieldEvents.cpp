/*
 * Reacts to the focus entering or leaving the purchase, tax and price fields. Handlers remember
 * values in f.calc, adjust related fields and, where the result depends on them, run Recalculate
 * afterwards so that it works on the updated values.
 */
#include "pricing/FieldEvents.h"

#include "controls/Principal.h"
#include "pricing/RoundToStandard.h"
#include "pricing/StoreRoutines.h"
#include "pricing/TermPrices.h"

namespace valtriq::pricing {

using namespace controls::principal;

void recalculateReady(FormContext& f) {
    f.flags.CalculationReady = true;
    Recalculate(f);
}

void trackEnter(FormContext& f, id::Number field, TrackedValue& tracked) {
    tracked.EnterValue = f.w.number(field);
}

void trackExit(FormContext& f, id::Number field, TrackedValue& tracked) {
    tracked.ExitValue = f.w.number(field);
    recalculateReady(f);
}

// The zero is written before Recalculate so that the calculation runs with it in place; unlike an
// exit, this does not set CalculationReady.
void eFreteEnter(FormContext& f) {
    if (f.w.number(eSubstituicao) > 0) f.w.setNumber(eICMS_Entrada, 0);
    Recalculate(f);
}

// Puts back the number held when the field was last left, in case it has changed since; a
// remembered 0 leaves the field alone.
void eICMS_SaidaEnter(FormContext& f) {
    if (f.calc.IcmsSaidaExit > 0) f.w.setNumber(eICMS_Saida, f.calc.IcmsSaidaExit);
}

void eICMS_SaidaExit(FormContext& f) {
    f.calc.IcmsSaidaExit = f.w.number(eICMS_Saida);
    recalculateReady(f);
}

void eDataEntradaEnter(FormContext& f) {
    f.calc.Substituicao.ExitValue = f.w.number(eSubstituicao);
    f.flags.OutOfStateDone = false;
}

void Button6Click(FormContext& f) {
    f.w.setVisible(panEmbalagem, false);
    f.w.setFocus(VlCalculado2);
}

void VlCalculado1Exit(FormContext& f) {
    DeriveTermPrices(f);
    Recalculate(f);
}

// Each instalment price is rounded against the one before it: 2 against 1, 3 against 2, 4 against
// 3.
void VlCalculado2Exit(FormContext& f) {
    f.flags.CalculationReady = true;
    f.w.setNumber(VlCalculado2,
                  RoundToStandard(f, f.w.number(VlCalculado2), f.w.number(VlCalculado1)));
}

void VlCalculado3Exit(FormContext& f) {
    f.w.setNumber(VlCalculado3,
                  RoundToStandard(f, f.w.number(VlCalculado3), f.w.number(VlCalculado2)));
}

void VlCalculado4Exit(FormContext& f) {
    f.w.setNumber(VlCalculado4,
                  RoundToStandard(f, f.w.number(VlCalculado4), f.w.number(VlCalculado3)));
}

}  // namespace valtriq::pricing
