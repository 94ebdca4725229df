/*
 * Connects the events of the pricing controls to the routines that calculate from them. The
 * handlers hold the FormContext by reference, so it must stay alive for as long as the window can
 * raise these events. Most tax fields recalculate when they are left, while margins and the price
 * variation follow each change of their inputs.
 */
#include "pricing/Bind.h"

#include "controls/Principal.h"
#include "pricing/CounterPrices.h"
#include "pricing/DollarQuotes.h"
#include "pricing/FieldEvents.h"
#include "pricing/PriceVariation.h"
#include "pricing/StoreRoutines.h"

namespace valtriq {

using namespace controls::principal;

using namespace pricing;

namespace {

void bindTaxFields(FormContext& f) {
    Window& w = f.w;
    // The field id is captured by copy because the parameter is gone when the event fires; t
    // refers to a member of f.calc, which lasts as long as the context.
    const auto tracked = [&](id::Number field, TrackedValue& t) {
        w.onEnter(field, [&f, field, &t] { trackEnter(f, field, t); });
        w.onExit(field, [&f, field, &t] { trackExit(f, field, t); });
    };
    tracked(eIPI_Entrada, f.calc.IpiEntrada);
    tracked(eSubstituicao, f.calc.Substituicao);
    tracked(eICMS_Entrada, f.calc.IcmsEntrada);
    for (const auto field : {ePIS_Entrada, eCofins_Entrada, ePREVIDENCIA, eNF, eDolarEntrada,
                             ePedido, eDolarEntradaCalculado, eFrete, eValorFabrica, eFilial, eCAT,
                             ePIS_Saida, eCofins_Saida, eCusto, eLucro})
        w.onExit(field, [&f] { recalculateReady(f); });
    w.onEnter(eFrete, [&f] { eFreteEnter(f); });
    w.onEnter(eICMS_Saida, [&f] { eICMS_SaidaEnter(f); });
    // Not in the list above, as its exit must remember the value before recalculating.
    w.onExit(eICMS_Saida, [&f] { eICMS_SaidaExit(f); });
    w.onEnter(eDataEntrada, [&f] { eDataEntradaEnter(f); });
    w.onClick(Button6, [&f] { Button6Click(f); });
}

void bindPriceFields(FormContext& f) {
    Window& w = f.w;
    w.onExit(VlCalculado1, [&f] { VlCalculado1Exit(f); });
    w.onExit(VlCalculado2, [&f] { VlCalculado2Exit(f); });
    w.onExit(VlCalculado3, [&f] { VlCalculado3Exit(f); });
    w.onExit(VlCalculado4, [&f] { VlCalculado4Exit(f); });
    w.onExit(vlrFora2, [&f] { vlrFora2Exit(f); });
    // Bound to the change and not the exit, because a load or a calculation also alters these
    // fields without the focus moving.
    for (const auto field : {eCusto, VlBalcao5, VlBalcao6})
        w.onChange(field, [&f] { CounterMargins(f); });
    for (const auto field : {VlCalculado1, vlAtual1})
        w.onChange(field, [&f] { ShowPriceVariation(f); });
    for (const auto field : {VlBalcao6, eDifBalcao2}) w.onEnter(field, [&f] { VlBalcao6Enter(f); });
    for (const auto box : {chCalculado, chPrecoPadrao})
        w.onClick(box, [&f] { chCalculadoClick(f); });
    w.onClick(btCalcular, [&f] { btCalcularClick(f); });
}

}  // namespace

void bindPricing(FormContext& f) {
    bindTaxFields(f);
    bindPriceFields(f);
    bindDollarQuotes(f);
    bindPackageKeys(f);
}

}  // namespace valtriq
