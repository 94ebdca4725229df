// The purchase side: IPI, tax substitution, PIS/COFINS credits, freight and ICMS paid.

#include "controls/Principal.h"
#include "pricing/CostSteps.h"
#include "pricing/Lock.h"
#include "pricing/Product.h"

namespace valtriq::pricing {

using namespace controls::principal;

// Runs first in the sequence because the PIS/COFINS, freight, ICMS and factory value steps all
// read vIPI_Entrada. The field is unlocked at the start so that a lock set for the previous
// product or store does not carry over.
void StepIpiEntrada(FormContext& f) {
    Window& w = f.w;
    UnlockField(w, eIPI_Entrada);
    w.setNumber(vIPI_Entrada, 0);
    const bool noIpiStore =
        storeIs(f, Store::Zoberani) || storeIs(f, Store::Dorvalex) || storeIs(f, Store::Sirfa);
    if ((f.kind.IsGraxaOleo && noIpiStore) || f.kind.IsBikeUsada) {
        LockField(w, eIPI_Entrada);
        w.setNumber(eIPI_Entrada, 0);
    }
    // A rate the user typed wins over the rule above.
    if (f.calc.IpiEntrada.overridden()) w.setNumber(eIPI_Entrada, f.calc.IpiEntrada.ExitValue);
    const double rate = w.number(eIPI_Entrada);
    // 10 % on an eNF of 200 gives 20. At a rate of 0 or less the amount stays at the 0 written
    // above.
    if (rate > 0) w.setNumber(vIPI_Entrada, rate / 100 * w.number(eNF));
}

void StepSubstituicao(FormContext& f) {
    Window& w = f.w;
    if (f.kind.IsBikeUsada) w.setNumber(eSubstituicao, 0);
    if (storeIs(f, Store::LtGirva) && descriptionHas(f, "BICICLETA") && !f.kind.IsBicicletaEletrica)
        w.setNumber(eSubstituicao, 0);
    // Placed after both zeroing rules, so a typed rate holds even for a used bike.
    if (f.calc.Substituicao.overridden()) w.setNumber(eSubstituicao, f.calc.Substituicao.ExitValue);
    const double rate = w.number(eSubstituicao);
    w.setNumber(vSubstituicao, rate > 0 ? rate / 100 * w.number(eNF) : 0);
}

void StepPisCofinsEntrada(FormContext& f) {
    Window& w = f.w;
    w.setNumber(vPIS_Entrada, 0);
    w.setNumber(vCofins_Entrada, 0);
    if (f.kind.IsBikeUsada) {
        w.setNumber(ePIS_Entrada, 0);
        w.setNumber(eCofins_Entrada, 0);
    }
    // The base needs both earlier amounts: eNF 200, IPI 20 and substitution 30 make 250, so a PIS
    // rate of 2 % gives 5.
    const double base = w.number(eNF) + w.number(vIPI_Entrada) + w.number(vSubstituicao);
    const double pis = w.number(ePIS_Entrada);
    if (pis > 0) w.setNumber(vPIS_Entrada, pis / 100 * base);
    const double cofins = w.number(eCofins_Entrada);
    if (cofins > 0) w.setNumber(vCofins_Entrada, base * cofins / 100);
}

void StepFrete(FormContext& f) {
    Window& w = f.w;
    if (f.kind.IsBikeUsada) w.setNumber(eFrete, 0);
    // Freight is a percentage of the order value ePedido, not of eNF, plus substitution and IPI.
    // PIS and COFINS stay out of it.
    w.setNumber(vFrete, w.number(eFrete) / 100 *
                            (w.number(ePedido) + w.number(vSubstituicao) + w.number(vIPI_Entrada)));
}

void StepIcmsEntrada(FormContext& f) {
    Window& w = f.w;
    w.setNumber(vICMS_Entrada, 0);
    if (storeIs(f, Store::Varens) && !filoIs(f, "M") && !f.kind.IsGraxaOleo &&
        w.number(eICMS_Entrada) > 0)
        w.setNumber(eICMS_Entrada, 3.5);
    if (storeIs(f, Store::Dorvalex) && f.kind.IsGraxaOleo) w.setNumber(eICMS_Entrada, 0);
    // Tax substitution already covers the ICMS of the purchase.
    if (f.kind.IsBikeUsada || w.number(eSubstituicao) != 0) w.setNumber(eICMS_Entrada, 0);
    if (f.calc.IcmsEntrada.overridden()) w.setNumber(eICMS_Entrada, f.calc.IcmsEntrada.ExitValue);
    const double rate = w.number(eICMS_Entrada);
    // Unlike the PIS/COFINS base, this one leaves the substitution amount out.
    if (rate > 0) w.setNumber(vICMS_Entrada, rate / 100 * (w.number(eNF) + w.number(vIPI_Entrada)));
}

}  // namespace valtriq::pricing
