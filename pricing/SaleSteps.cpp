// The sale side shared by every store, and the results: output cost, branch cost, margin.

#include "controls/Principal.h"
#include "model/Errors.h"
#include "pricing/CostSteps.h"
#include "pricing/ExpenseRates.h"
#include "pricing/Lock.h"
#include "pricing/Product.h"
#include "pricing/ProfitMargin.h"

namespace valtriq::pricing {

using namespace controls::principal;

void StepCat(FormContext& f) {
    LockField(f.w, eCAT);
    f.w.setNumber(eCAT, storeIs(f, Store::Sirfa) ? 50 : 100);
}

void StepIpiSaida(FormContext& f) {
    Window& w = f.w;
    LockField(w, eIPI_Saida);
    w.setNumber(eIPI_Saida, 0);
    w.setNumber(vIPI_Saida, 0);
    if (!storeIs(f, Store::Sirfa) || f.loaded.LoadedOrigem != 1) return;
    // Half the product's IPI, less the IPI credit of the purchase; may come out negative.
    const double r = f.loaded.LoadedIpiSaida / 2;
    w.setNumber(eIPI_Saida, r);
    if (r > 0) w.setNumber(vIPI_Saida, cash(f) * r / 100 - w.number(vIPI_Entrada));
}

void StepDespesas(FormContext& f) {
    Window& w = f.w;
    LockField(w, eDespesas);
    w.setNumber(vDespesas, 0);
    const std::string& d = description(f);
    ExpenseKind kind;
    kind.generalExpense =
        !f.kind.IsPneu && d.compare(0, 4, "OLEO") != 0 && d.compare(0, 9, "BICICLETA") != 0;
    kind.isBikeUsada = f.kind.IsBikeUsada;
    kind.isCamara = f.kind.IsCamara;
    if (const auto rate = ExpenseRate(f.TypedCode(), kind)) w.setNumber(eDespesas, *rate);
    const double rate = w.number(eDespesas);
    if (rate > 0) w.setNumber(vDespesas, rate / 100 * cash(f));
}

void StepCartaoCredito(FormContext& f) {
    Window& w = f.w;
    w.setNumber(eCartaoCredito, 0);
    w.setNumber(vCartaoCredito, 0);
    // Shown only: no amount, not part of the output cost.
    if (f.state.IsBikeStore || storeIs(f, Store::Sirfa) || storeIs(f, Store::Keldrain))
        w.setNumber(eCartaoCredito, 3);
}

void StepCatReducao(FormContext& f) {
    Window& w = f.w;
    const double cat = w.number(eCAT);
    if (cat >= 100) return;
    // The store bears only its share of these taxes; ICMS and expenses stay whole.
    for (const auto amount : {vIPI_Saida, vPIS_Saida, vCofins_Saida, vCSLL, vIRPJ, vPrevidencia}) {
        const double v = w.number(amount);
        if (v > 0) w.setNumber(amount, v * (cat / 100));
    }
}

void StepCustoSaida(FormContext& f) {
    Window& w = f.w;
    LockField(w, eCusto);
    w.setNumber(eCusto, w.number(eValorFabrica) + w.number(vDespesas) + w.number(vPrevidencia) +
                            w.number(vIRPJ) + w.number(vCSLL) + w.number(vIPI_Saida) +
                            w.number(vICMS_Saida) + w.number(vPIS_Saida) + w.number(vCofins_Saida));
}

void StepCustoFilial(FormContext& f) {
    Window& w = f.w;
    LockField(w, eFilial);
    double icms = w.number(vICMS_Saida);
    if (storeIs(f, Store::Dorvalex) && filoIs(f, "M") && f.loaded.LoadedOrigem == 1) icms = 0;
    // Expenses are no part of the branch cost, and the sale taxes count half.
    w.setNumber(eFilial,
                w.number(eValorFabrica) +
                    (w.number(vIPI_Saida) + w.number(vPIS_Saida) + w.number(vCofins_Saida) + icms +
                     w.number(vPrevidencia) + w.number(vCSLL) + w.number(vIRPJ)) /
                        2);
}

void StepLucro(FormContext& f) {
    Window& w = f.w;
    LockField(w, eLucro);
    // No price has no margin: 0, not the margin of the price before, which the fields
    // would otherwise keep showing beside prices of 0.
    w.setNumber(eLucro, ProfitMargin(cash(f), w.number(eCusto)));
    const double shown = w.number(eLucro);
    const int colour = shown < 0 ? colour::Red : shown > 0 ? colour::Blue : colour::Black;
    w.modify(eLucro, [colour](Control& c) { c.fontColour = colour; });
}

}  // namespace valtriq::pricing
