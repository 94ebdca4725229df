/*
 * Reacts to focus changes in the purchase, tax and price fields, keeping remembered values in
 * f.calc and passing most changes on to Recalculate.
 */
#include "pricing/FieldEvents.h"

#include "pricing/RoundToStandard.h"
#include "pricing/StoreRoutines.h"
#include "pricing/TermPrices.h"

namespace valtriq::pricing {

void recalculateReady(TFormPrincipal& f) {
    // Set first, so the calculation already runs with the product marked ready.
    f.flags.CalculationReady = true;
    Recalculate(f);
}

void trackEnter(TFormPrincipal& f, const char* field, TrackedValue& tracked) {
    tracked.EnterValue = f.w.number(field);
}

void trackExit(TFormPrincipal& f, const char* field, TrackedValue& tracked) {
    tracked.ExitValue = f.w.number(field);
    recalculateReady(f);
}

void eFreteEnter(TFormPrincipal& f) {
    // The entry ICMS is cleared before recalculating, so the result is based on 0 whenever there
    // is a substitution value.
    if (f.w.number("eSubstituicao") > 0) f.w.setNumber("eICMS_Entrada", 0);
    Recalculate(f);
}

void eICMS_SaidaEnter(TFormPrincipal& f) {
    // Brings back the rate last left in the field; a remembered 0 leaves the field alone.
    if (f.calc.IcmsSaidaExit > 0) f.w.setNumber("eICMS_Saida", f.calc.IcmsSaidaExit);
}

void eICMS_SaidaExit(TFormPrincipal& f) {
    // Remembered before the calculation runs, so this is the user's own figure.
    f.calc.IcmsSaidaExit = f.w.number("eICMS_Saida");
    recalculateReady(f);
}

void eDataEntradaEnter(TFormPrincipal& f) {
    f.calc.Substituicao.ExitValue = f.w.number("eSubstituicao");
    f.flags.OutOfStateDone = false;
}

void Button6Click(TFormPrincipal& f) {
    f.w.setVisible("panEmbalagem", false);
    f.w.setFocus("VlCalculado2");
}

void VlCalculado1Exit(TFormPrincipal& f) {
    DeriveTermPrices(f);
    Recalculate(f);
}

void VlCalculado2Exit(TFormPrincipal& f) {
    f.flags.CalculationReady = true;
    // The preceding price is the second argument, here and in the next two handlers, so each
    // instalment is rounded against the current value of the one before it.
    f.w.setNumber("VlCalculado2",
                  RoundToStandard(f, f.w.number("VlCalculado2"), f.w.number("VlCalculado1")));
}

void VlCalculado3Exit(TFormPrincipal& f) {
    f.w.setNumber("VlCalculado3",
                  RoundToStandard(f, f.w.number("VlCalculado3"), f.w.number("VlCalculado2")));
}

void VlCalculado4Exit(TFormPrincipal& f) {
    f.w.setNumber("VlCalculado4",
                  RoundToStandard(f, f.w.number("VlCalculado4"), f.w.number("VlCalculado3")));
}

}  // namespace valtriq::pricing
