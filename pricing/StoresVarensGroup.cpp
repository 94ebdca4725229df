// The main store and the stores whose sale PIS/COFINS or income taxes follow it: VARENS,
// ZOBERANI, QUILMETA/PRENDOVA, SIRFA.

#include "controls/Principal.h"
#include "pricing/Lock.h"
#include "pricing/Product.h"
#include "pricing/SaleTax.h"
#include "pricing/StoreRoutines.h"
#include "pricing/StoreSequence.h"

namespace valtriq::pricing {

using namespace controls::principal;

namespace {

void valorFabricaVarens(FormContext& f) {
    Window& w = f.w;
    // Purchase PIS and COFINS enter the cost here and are deducted again as credits from the sale
    // amounts when those rates are above 0. ICMS is left out of this sum because it depends on the
    // product; the second write adds it to the value just stored.
    w.setNumber(eValorFabrica, w.number(ePedido) + w.number(vIPI_Entrada) + w.number(vPIS_Entrada) +
                                   w.number(vCofins_Entrada) + w.number(vSubstituicao) +
                                   w.number(vFrete));
    // Tyres, tubes, grease and oil of Filo "M" give no ICMS credit.
    if (!(filoIs(f, "M") && (f.kind.IsPneuCamara || f.kind.IsGraxaOleo)))
        w.setNumber(eValorFabrica, w.number(eValorFabrica) + w.number(vICMS_Entrada));
}

void icmsSaidaVarens(FormContext& f) {
    Window& w = f.w;
    const bool m = filoIs(f, "M");
    const bool tyre = f.kind.IsPneuCamara;
    const bool grease = f.kind.IsGraxaOleo;
    w.setNumber(vICMS_Saida, 0);
    // A later rule overrides an earlier one.
    if (!m && !grease) impose(w, eICMS_Saida, 7.1);
    // This rate is provisional for paint: "TINTA" of Filo "M" gets 10 here and 0 further down.
    if (m && !tyre && !grease) impose(w, eICMS_Saida, 10);
    if (m && tyre) impose(w, eICMS_Saida, 0);
    // Overrides the 7.1 set above; tyres and tubes of a Filo other than "M" and "O" keep it unless
    // a later rule applies.
    if (filoIs(f, "O") && tyre) impose(w, eICMS_Saida, 0);
    if (grease) impose(w, eICMS_Saida, 0);
    if (m && (descriptionHas(f, "TINTA") || grease || tyre)) impose(w, eICMS_Saida, 0);
    // Locking is not needed again: whatever the Filo and product flags, one of the rules above has
    // already imposed a rate.
    if (cstIcmsIs(f, "60")) setRate(w, eICMS_Saida, 0);
    if (icmsExempt(f)) setRate(w, eICMS_Saida, 0);
    // Cash 100 at 7.1 % with a purchase ICMS of 3.50 leaves 3.60.
    amountWithCredit(f, eICMS_Saida, vICMS_Saida, vICMS_Entrada);
}

void pisCofinsSaidaVarens(FormContext& f) {
    Window& w = f.w;
    clearPisCofinsAmounts(f);
    imposePisCofins(w, 0.65, 3);
    // Zero rates also mean no credit, so purchase PIS and COFINS in the factory value then stay in
    // the cost.
    if (f.kind.IsPneuCamara || f.kind.IsGraxaOleo) imposePisCofins(w, 0, 0);
    pisCofinsAmounts(f);
}

void irpjVarens(FormContext& f) {
    incomeTax(f, eIRPJ, vIRPJ, 1.8, standardCondition(f));
}
void csllVarens(FormContext& f) {
    incomeTax(f, eCSLL, vCSLL, 1.2, standardCondition(f));
}

// ZOBERANI and QUILMETA sell without ICMS.
void icmsSaidaZero(FormContext& f) {
    f.w.setNumber(vICMS_Saida, 0);
    impose(f.w, eICMS_Saida, 0);
    if (icmsExempt(f)) setRate(f.w, eICMS_Saida, 0);
    amountPlain(f, eICMS_Saida, vICMS_Saida);
}

// The rates the fields hold (the product's, or what the user typed) are kept and locked.
void pisCofinsSaidaKept(FormContext& f) {
    Window& w = f.w;
    clearPisCofinsAmounts(f);
    // Locks without writing a rate, so the field's value survives into pisCofinsAmounts.
    LockField(w, ePIS_Saida);
    LockField(w, eCofins_Saida);
    // Tyres and tubes lose the rates only in Filo "M", grease and oil in any Filo.
    if ((filoIs(f, "M") && f.kind.IsPneuCamara) || f.kind.IsGraxaOleo) {
        setRate(w, ePIS_Saida, 0);
        setRate(w, eCofins_Saida, 0);
    }
    pisCofinsAmounts(f);
}

void irpjQuilmeta(FormContext& f) {
    // Passing false drops the case of a Filo "M" product that is both tyre or tube and grease or
    // oil. CalcQuilmeta pairs this with csllVarens, which still includes that case.
    incomeTax(f, eIRPJ, vIRPJ, 1.8, standardCondition(f, false));
}

// SIRFA: ICMS on the CAT share of the price; rates depend on CST ICMS "00".
void icmsSaidaSirfa(FormContext& f) {
    Window& w = f.w;
    w.setNumber(vICMS_Saida, 0);
    impose(w, eICMS_Saida, 19);
    if (cstIcmsIs(f, "60")) setRate(w, eICMS_Saida, 0);
    if (icmsExempt(f)) setRate(w, eICMS_Saida, 0);
    // Relies on StepCat having set eCAT to 50 for this store. Cash 200 counts as 100, 19 % of it
    // is 19, and a purchase ICMS of 5 leaves 14. StepCatReducao leaves vICMS_Saida out, so the
    // share is not applied twice.
    const double rate = w.number(eICMS_Saida);
    if (rate > 0)
        w.setNumber(vICMS_Saida,
                    w.number(eCAT) / 100 * cash(f) * rate / 100 - w.number(vICMS_Entrada));
}

double sirfaRate(const FormContext& f, double rate, double rate00) {
    return cstIcmsIs(f, "00") ? rate00 : rate;
}
void irpjSirfa(FormContext& f) {
    // The amount is taken on the full cash price and halved later by StepCatReducao: 0.5 % of 200
    // is 1, which ends as 0.50.
    fixedTax(f, eIRPJ, vIRPJ, sirfaRate(f, 0.5, 0.54));
}
void csllSirfa(FormContext& f) {
    fixedTax(f, eCSLL, vCSLL, sirfaRate(f, 0.5, 0.54));
}
void previdenciaSirfa(FormContext& f) {
    fixedTax(f, ePREVIDENCIA, vPrevidencia, sirfaRate(f, 4.1, 4.6));
}

}  // namespace

void CalcVarens(FormContext& f) {
    runSequence(f, {valorFabricaVarens, icmsSaidaVarens, pisCofinsSaidaVarens, irpjVarens,
                    csllVarens, previdenciaStandard});
}

void CalcZoberani(FormContext& f) {
    runSequence(f, {valorFabricaCommon, icmsSaidaZero, pisCofinsSaidaKept, irpjVarens, csllVarens,
                    previdenciaStandard});
}

void CalcQuilmeta(FormContext& f) {
    runSequence(f, {valorFabricaCommon, icmsSaidaZero, pisCofinsSaidaKept, irpjQuilmeta, csllVarens,
                    previdenciaStandard});
}

void CalcSirfa(FormContext& f) {
    // The PIS/COFINS amounts are also halved by the CAT step, but only when positive; a negative
    // result from the credits stays whole.
    runSequence(f, {valorFabricaCommon, icmsSaidaSirfa, pisCofinsSaidaVarens, irpjSirfa, csllSirfa,
                    previdenciaSirfa});
}

}  // namespace valtriq::pricing
