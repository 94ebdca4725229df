/*
 * Runs one calculation as a fixed chain of steps that communicate through the form's fields.
 * Purchase amounts come first because the factory value sums them and sale taxes deduct some as
 * credits. CAT precedes the sale taxes it may scale, and the output cost must be ready before the
 * margin.
 */
#include "pricing/StoreSequence.h"

#include "controls/Principal.h"
#include "pricing/CostSteps.h"

namespace valtriq::pricing {

using namespace controls::principal;

void runSequence(FormContext& f, const StoreSteps& s) {
    StepIpiEntrada(f);
    StepSubstituicao(f);
    StepPisCofinsEntrada(f);
    StepFrete(f);
    StepIcmsEntrada(f);
    s.valorFabrica(f);
    StepCat(f);
    StepIpiSaida(f);
    s.icmsSaida(f);
    s.pisCofinsSaida(f);
    s.irpj(f);
    s.csll(f);
    StepDespesas(f);
    s.previdencia(f);
    if (s.catReducaoFirst) {
        StepCatReducao(f);
        StepCartaoCredito(f);
    } else {
        StepCartaoCredito(f);
        StepCatReducao(f);
    }
    StepCustoSaida(f);
    StepCustoFilial(f);
    StepLucro(f);
}

void valorFabricaCommon(FormContext& f) {
    const Window& w = f.w;
    f.w.setNumber(eValorFabrica, w.number(ePedido) + w.number(vIPI_Entrada) +
                                     w.number(vICMS_Entrada) + w.number(vSubstituicao) +
                                     w.number(vFrete));
}

}  // namespace valtriq::pricing
