// The rows of the workbench window's table: the top bar, the purchase and sale inputs, the
// price grid, options and buttons, in tab order.

#include "controls/Builder.h"
#include "controls/Principal.h"
#include "controls/PrincipalRows.h"

namespace valtriq::controls::principal {

namespace {

// Starts at the window's top level and ends inside AdvPanel1, so the caller has to leave the panel
// before adding anything that does not belong to the bar.
void addTopBar(Builder& b) {
    b.atTop();
    b.label(FCaption);
    b.panel(AdvPanel1);
    b.in(AdvPanel1);
    Control& lojas = b.combo(eLojas, {});
    // The items follow kStores, so an item's position in the list is the store's position in that
    // table.
    for (const StoreInfo& s : kStores) lojas.items.emplace_back(s.code);
    b.edit(eCodigo);
    b.label(lblCodigo);
    b.label(lblProduto);
    b.label(lblItens);
    b.label(eBikeUsada);
    b.check(ePromocoes, "Calcular Promoções Automático");
    b.progress(eProgressBar);
    // Stops a batch run after the row it is on; shown while the rows run.
    b.button(btParar, "Parar").visible = false;
}

// Needs Grupo to be in the table already. The input fields come first and their amounts after
// them, which keeps the amounts out of the way in tab order.
void addPurchaseInputs(Builder& b) {
    b.in(Grupo);
    b.date(eData);
    b.date(eDataEntrada);
    b.number(eNF, 2);
    b.number(ePedido, 2);
    // Both entry dollar fields start disabled, unlike the inputs around them.
    b.number(eDolarEntrada, 2).enabled = false;
    b.number(eDolarEntradaCalculado, 2).enabled = false;
    b.number(eIPI_Entrada, 2);
    b.number(eSubstituicao, 2);
    b.number(ePIS_Entrada, 2);
    b.number(eCofins_Entrada, 2);
    b.number(eFrete, 2);
    b.number(eICMS_Entrada, 2);
    b.number(eValorFabrica, 3).readOnly = true;  // written by the calculation only
    for (const id::Number v :
         {vIPI_Entrada, vSubstituicao, vPIS_Entrada, vCofins_Entrada, vFrete, vICMS_Entrada})
        b.number(v, 4, false);
}

// Adds the thirteen rate, cost and margin fields in one loop, then the nine tax and expense
// amounts. eFilial, eCAT, eCusto and eLucro have no amount field here.
void addSaleInputs(Builder& b) {
    b.in(Grupo);
    for (const id::Number e :
         {eFilial, eCAT, eIPI_Saida, eICMS_Saida, ePIS_Saida, eCofins_Saida, eIRPJ, eCSLL,
          eDespesas, ePREVIDENCIA, eCartaoCredito, eCusto, eLucro}) {
        // Every field in the list gets an explicit readOnly value: eCusto compares equal to one of
        // the five names and becomes true, while eDespesas matches none and becomes false.
        Control& c = b.number(e, 2);
        // Written by the calculation only; a step that imposes a rate also locks its field.
        c.readOnly = e == eIRPJ || e == eCSLL || e == eCartaoCredito || e == eCusto || e == eLucro;
    }
    for (const id::Number v : {vIPI_Saida, vICMS_Saida, vPIS_Saida, vCofins_Saida, vIRPJ, vCSLL,
                               vDespesas, vPrevidencia, vCartaoCredito})
        b.number(v, 4, false);
    // Beside the margin: how far the new cash price moves from the current one.
    b.label(lblVariacao);
}

// Adds the price families one after another rather than term by term, so tabbing goes through all
// six calculated prices before it reaches the out-of-state ones.
void addPriceGrid(Builder& b) {
    b.in(Grupo);
    for (const id::Number p :
         {VlCalculado1, VlCalculado2, VlCalculado3, VlCalculado4, VlBalcao5, VlBalcao6})
        b.number(p, 2);
    // These four are read-only and also carry the locked colour, so the user can see that they
    // take no input.
    for (const id::Number p : {vlrFora1, vlrFora2, vlrFora3, vlrFora4}) {
        Control& c = b.number(p, 2);
        c.readOnly = true;
        c.colour = colour::Locked;
    }
    for (const id::Number p :
         {vlAtual1, vlAtual2, vlAtual3, vlAtual4, VlAtual5, VlAtual6, vlVarens1, vlVarens2,
          vlVarens3, vlVarens4, VlVarens5, VlVarens6, eDifBalcao1, eDifBalcao2})
        b.number(p, 2, false);
    b.edit(ePromoNumerica, "0");
    b.edit(ePromoComissao, "0");
    b.number(eQuantMaxima, 0);
}

// Each quote is followed directly by its date, so the pairs stay together in tab order. The
// builder is left inside eDolar, and the next helper has to select Grupo again.
void addDollarQuotes(Builder& b) {
    b.in(Grupo);
    // The whole group starts hidden.
    b.group(eDolar, " Cotações ($) ").visible = false;
    b.in(eDolar);
    b.number(eDolarNegociado, 2);
    b.date(eDtDolarNegociado);
    b.number(eDolarCalculado, 2);
    b.date(eDtDolarCalculado);
    b.number(eDolarPago, 2);
    b.date(eDtDolarPago);
    b.number(eDolarRecalculado, 2);
    b.date(eDtDolarRecalculado);
}

// Selecting Grupo first matters here: without it these rows would land in the hidden dollar group
// left open by addDollarQuotes.
void addOptionsAndButtons(Builder& b) {
    b.in(Grupo);
    b.check(chFora, "Exibir valores para fora do Estado");
    b.check(chPrecoPadrao, "Preço Padrão", true);
    b.check(eECommerce, "e-Commerce");
    b.check(eRodape, "Exibir rodapé");
    b.check(chCalculado, "Exibir calculado", true);
    b.label(Label61);
    b.label(lblAutomatico, "Entrar nas Promoções");
    b.combo(eAutomatico, {"SIM", "NAO"});
    b.button(btGravar, "Gravar (F5)").visible = false;
    b.button(btRepetir, "Repetir (F6)").visible = false;
    b.button(Button5, "Automático").visible = false;
    b.button(btFlags, "Flags").enabled = false;
    // Starts both hidden and disabled, so making it visible is not enough to make it usable.
    Control& calcular = b.button(btCalcular, "Calcular");
    calcular.visible = false;
    calcular.enabled = false;
    b.button(Button7, "Rodapé Geral").enabled = false;
    b.button(Button1, "Histórico de").visible = false;
    b.label(Label1);
    b.label(Label8);
    b.label(Label30).visible = false;
    b.label(Label57);
    b.label(LabelLucroVarens);
}

}  // namespace

// The call order is the tab order. Grupo must be added after leaving the top bar, or it would end
// up inside AdvPanel1, and before the helpers that select it.
void addTopRows(Builder& b) {
    addTopBar(b);
    b.atTop();
    b.group(Grupo, "");
    addPurchaseInputs(b);
    addSaleInputs(b);
    addPriceGrid(b);
    addDollarQuotes(b);
    addOptionsAndButtons(b);
}

}  // namespace valtriq::controls::principal
