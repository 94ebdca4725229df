#include "product/Reset.h"

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/FooterCells.h"
#include "workbench/form/FormContext.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

constexpr id::Number kZeroFields[] = {
    eNF,        ePedido,        eIPI_Entrada,  eSubstituicao,  ePIS_Entrada, eCofins_Entrada,
    eFrete,     eICMS_Entrada,  eValorFabrica, eFilial,        eCAT,         eICMS_Saida,
    eIPI_Saida, ePIS_Saida,     eCofins_Saida, eIRPJ,          eCSLL,        eDespesas,
    eCusto,     eLucro,         ePREVIDENCIA,  eCartaoCredito, vlrFora1,     vlrFora2,
    vlrFora3,   vlrFora4,       vlAtual1,      vlAtual2,       vlAtual3,     vlAtual4,
    VlAtual5,   VlAtual6,       vlVarens1,     vlVarens2,      vlVarens3,    vlVarens4,
    VlVarens5,  VlVarens6,      vIPI_Entrada,  vSubstituicao,  vPIS_Entrada, vCofins_Entrada,
    vFrete,     vICMS_Entrada,  vICMS_Saida,   vIPI_Saida,     vPIS_Saida,   vCofins_Saida,
    vDespesas,  vCartaoCredito, vIRPJ,         vCSLL,          vPrevidencia};

// A price of 0 would make the margin divide by zero before the product's prices arrive.
constexpr id::Number kPriceFields[] = {VlCalculado1, VlCalculado2, VlCalculado3,
                                       VlCalculado4, VlBalcao5,    VlBalcao6};

}  // namespace

void ResetInputs(FormContext& f) {
    Window& w = f.w;
    w.setText(eData, formatDate(today()));
    // The entry date comes with each product's last calculation; none is carried over.
    w.setText(eDataEntrada, "");
    for (const auto n : kZeroFields) w.setNumber(n, 0);
    w.setText(ePromoNumerica, "0");
    for (const auto n : kPriceFields) w.setNumber(n, 0.01);
    for (const auto n : {vlrFora1, vlrFora2, vlrFora3, vlrFora4})
        w.modify(n, [](Control& c) {
            c.readOnly = true;
            c.colour = colour::Locked;
        });
    for (const auto n : {eICMS_Saida, ePIS_Saida, eCofins_Saida})
        w.modify(n, [](Control& c) {
            c.readOnly = false;
            c.colour = colour::White;
            c.tabStop = true;
        });
    // Showing the stored site flag is not a change of it: no click handler runs.
    w.modify(eECommerce, [](Control& c) { c.checked = false; });
}

void ClearProductHeader(FormContext& f) {
    for (const auto n : {lblCodigo, lblProduto, lblItens, eBikeUsada, Label15}) f.w.setText(n, "");
}

void ClearFooter(FormContext& f) {
    Window& w = f.w;
    for (const auto n : cells::kArrival) w.setText(n, "");
    for (const auto n : cells::kEarlierEntries) w.setText(n, "");
    for (const auto& period : cells::kQuantity)
        for (const auto n : period) w.setText(n, "0");
    for (const auto* group : {&cells::kSalesValue, &cells::kProfit, &cells::kMargin})
        for (const auto n : *group) w.setText(n, "0");
    for (const auto n : cells::kTransfer) w.setText(n, "0");
}

void ClearInfoPanels(FormContext& f) {
    Window& w = f.w;
    ClearFooter(f);
    for (const auto n : cells::kPromoValues) w.setNumber(n, 0);
    // The code labels go first: a box unticked while the strip is armed removes the code its
    // label shows, and an empty label removes nothing.
    for (const auto n : cells::kPromoCodeLabels) w.setText(n, "");
    for (const auto n : cells::kPromoBoxes) w.setChecked(n, false);
}

}  // namespace valtriq::product
