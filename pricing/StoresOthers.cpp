// KELDRAIN, DORVALEX, LT-DORVALE, the LT bicycle stores and TESMORA.

#include "controls/Principal.h"
#include "pricing/Product.h"
#include "pricing/SaleTax.h"
#include "pricing/StoreRoutines.h"
#include "pricing/StoreSequence.h"

namespace valtriq::pricing {

using namespace controls::principal;

namespace {

// Stores that bear no sale PIS/COFINS.
void pisCofinsSaidaZero(FormContext& f) {
    Window& w = f.w;
    clearPisCofinsAmounts(f);
    imposePisCofins(w, 0, 0);
    // Both rates are 0 here, so this writes no amount: the cleared zeros stand and no purchase
    // credit is deducted.
    pisCofinsAmounts(f);
}

// Stores that bear no income taxes or social security.
void irpjZero(FormContext& f) {
    fixedTax(f, eIRPJ, vIRPJ, 0);
}
void csllZero(FormContext& f) {
    fixedTax(f, eCSLL, vCSLL, 0);
}
void previdenciaZero(FormContext& f) {
    fixedTax(f, ePREVIDENCIA, vPrevidencia, 0);
}

// A sale ICMS rate imposed on every product, plain amount.
void icmsSaidaImposed(FormContext& f, double rate) {
    // Cleared first because amountPlain skips a rate of 0; an exempt product would otherwise keep
    // the previous amount.
    f.w.setNumber(vICMS_Saida, 0);
    impose(f.w, eICMS_Saida, rate);
    if (icmsExempt(f)) setRate(f.w, eICMS_Saida, 0);
    // At 10.7 % a cash price of 200 gives 21.40, with no credit for the purchase ICMS.
    amountPlain(f, eICMS_Saida, vICMS_Saida);
}

void icmsSaidaKeldrain(FormContext& f) {
    Window& w = f.w;
    w.setNumber(vICMS_Saida, 0);
    // Set without locking, unlike the other stores' sale ICMS, so the field keeps whatever lock
    // state it had.
    setRate(w, eICMS_Saida, 9);
    // Filo "M" is required for all three alternatives; grease outside it keeps the 9 %.
    if (filoIs(f, "M") && (descriptionHas(f, "TINTA") || f.kind.IsGraxaOleo || f.kind.IsPneuCamara))
        setRate(w, eICMS_Saida, 0);
    if (icmsExempt(f)) setRate(w, eICMS_Saida, 0);
    amountPlain(f, eICMS_Saida, vICMS_Saida);
}

void valorFabricaDorvalex(FormContext& f) {
    if (f.loaded.LoadedOrigem != 1) {
        valorFabricaCommon(f);
        return;
    }
    // Imported goods carry their PIS and COFINS into the factory value.
    const Window& w = f.w;
    // The purchase PIS and COFINS added here are deducted again as credits in pisCofinsAmounts
    // when the sale rates are above 0, so they cancel out in the output cost. With sale rates of 0
    // they remain in it.
    f.w.setNumber(eValorFabrica, w.number(ePedido) + w.number(vIPI_Entrada) +
                                     w.number(vICMS_Entrada) + w.number(vPIS_Entrada) +
                                     w.number(vCofins_Entrada) + w.number(vSubstituicao) +
                                     w.number(vFrete));
}

void icmsSaidaDorvalex(FormContext& f) {
    Window& w = f.w;
    w.setNumber(vICMS_Saida, 0);
    // Locks the field and supplies the rate for what neither rule below matches, such as Filo "M"
    // with an origin other than 1.
    impose(w, eICMS_Saida, 0);
    if (!filoIs(f, "M") && !f.kind.IsGraxaOleo) setRate(w, eICMS_Saida, 4);
    // Cannot meet the 4 % rule, which needs another Filo. It has no grease test, so grease of Filo
    // "M" with origin 1 also gets 18.91.
    if (filoIs(f, "M") && f.loaded.LoadedOrigem == 1) setRate(w, eICMS_Saida, 18.91);
    if (icmsExempt(f)) setRate(w, eICMS_Saida, 0);
    amountPlain(f, eICMS_Saida, vICMS_Saida);
}

void pisCofinsSaidaDorvalex(FormContext& f) {
    Window& w = f.w;
    clearPisCofinsAmounts(f);
    // Imposed on everything first, then taken back below for the exceptions. Cash 100 at 7.6 %
    // with a purchase COFINS of 5 leaves 2.60.
    imposePisCofins(w, 1.65, 7.6);
    // Bicycle tyres and tubes outside Filo "M" keep the rates.
    const bool bicycleTyre = !filoIs(f, "M") && descriptionHas(f, "BICICLETA");
    if (f.kind.IsGraxaOleo || (f.kind.IsPneuCamara && !bicycleTyre)) imposePisCofins(w, 0, 0);
    pisCofinsAmounts(f);
}

void irpjDorvalex(FormContext& f) {
    // When the condition fails, the amount is still computed from the rate already in the field.
    incomeTax(f, eIRPJ, vIRPJ, 1.3, standardCondition(f));
}
void csllDorvalex(FormContext& f) {
    incomeTax(f, eCSLL, vCSLL, 1.03, standardCondition(f));
}

void icmsSaidaLtDorvale(FormContext& f) {
    icmsSaidaImposed(f, 10.7);
}
void icmsSaidaTesmora(FormContext& f) {
    icmsSaidaImposed(f, 7.3);
}

// The LT stores drop the sale ICMS only for a positive ST rate.
void icmsSaidaLtStores(FormContext& f) {
    Window& w = f.w;
    w.setNumber(vICMS_Saida, 0);
    impose(w, eICMS_Saida, storeIs(f, Store::Ltm1) ? 9.5 : 10.7);
    // Not icmsExempt, which tests for any rate other than 0.
    if (f.kind.IsBikeUsada || w.number(eSubstituicao) > 0) setRate(w, eICMS_Saida, 0);
    amountPlain(f, eICMS_Saida, vICMS_Saida);
}

// No positive rate is written here: a product that passes both tests is charged at the rates
// already in the fields, less the purchase credits.
void pisCofinsSaidaTesmora(FormContext& f) {
    Window& w = f.w;
    clearPisCofinsAmounts(f);
    // Only a product that is exactly one of tyre/tube or grease/oil keeps its rates.
    if (f.kind.IsPneuCamara == f.kind.IsGraxaOleo || descriptionHas(f, "BICICLETA"))
        imposePisCofins(w, 0, 0);
    // Applies whatever the product kind, and leaves the lock state as the rule above left it.
    if (cstIcmsIs(f, "00")) {
        setRate(w, ePIS_Saida, 0);
        setRate(w, eCofins_Saida, 0);
    }
    pisCofinsAmounts(f);
}

}  // namespace

void CalcKeldrain(FormContext& f) {
    // The steps are matched to places by position and share one type, so two swapped entries would
    // still compile.
    runSequence(f, {valorFabricaCommon, icmsSaidaKeldrain, pisCofinsSaidaZero, irpjZero, csllZero,
                    previdenciaZero});
}

void CalcDorvalex(FormContext& f) {
    runSequence(f, {valorFabricaDorvalex, icmsSaidaDorvalex, pisCofinsSaidaDorvalex, irpjDorvalex,
                    csllDorvalex, previdenciaStandard});
}

void CalcLtDorvale(FormContext& f) {
    runSequence(f, {valorFabricaCommon, icmsSaidaLtDorvale, pisCofinsSaidaZero, irpjZero, csllZero,
                    previdenciaZero});
}

void CalcLtStores(FormContext& f) {
    // The last value selects catReducaoFirst. StepCat gives these stores a CAT of 100, at which
    // StepCatReducao returns at once, so the order does not change their figures.
    runSequence(f, {valorFabricaCommon, icmsSaidaLtStores, pisCofinsSaidaZero, irpjZero, csllZero,
                    previdenciaZero, true});
}

void CalcTesmora(FormContext& f) {
    runSequence(f, {valorFabricaCommon, icmsSaidaTesmora, pisCofinsSaidaTesmora, irpjZero, csllZero,
                    previdenciaZero});
}

}  // namespace valtriq::pricing
