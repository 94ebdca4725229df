#pragma once
// The control table of the workbench window TFormPrincipal: a handle for each of its
// controls, named as the behaviour names it, the families of controls the behaviour walks
// (the strip's tables, the footer's cells, the store buttons, the summary blocks' copies),
// and the table itself, from which the window model is built.

#include <array>
#include <string>
#include <string_view>

#include "model/ControlId.h"
#include "model/ControlTable.h"
#include "stores/Stores.h"

namespace valtriq::controls::principal {

// The window's controls, in tab order; a container before what it holds.
const ControlTable& table();

// The heading and the top bar: the store, the product code, the loaded product, a batch run.
VALTRIQ_CONTROL(Label, FCaption);
VALTRIQ_CONTROL(Panel, AdvPanel1);
VALTRIQ_CONTROL(Combo, eLojas);
VALTRIQ_CONTROL(Edit, eCodigo);
VALTRIQ_CONTROL(Label, lblCodigo);
VALTRIQ_CONTROL(Label, lblProduto);
VALTRIQ_CONTROL(Label, lblItens);
VALTRIQ_CONTROL(Label, eBikeUsada);
VALTRIQ_CONTROL(Check, ePromocoes);
VALTRIQ_CONTROL(Progress, eProgressBar);
VALTRIQ_CONTROL(Button, btParar);

// The group that holds the form: the purchase inputs with their tax amounts.
VALTRIQ_CONTROL(Group, Grupo);
VALTRIQ_CONTROL(Date, eData);
VALTRIQ_CONTROL(Date, eDataEntrada);
VALTRIQ_CONTROL(Number, eNF);
VALTRIQ_CONTROL(Number, ePedido);
VALTRIQ_CONTROL(Number, eDolarEntrada);
VALTRIQ_CONTROL(Number, eDolarEntradaCalculado);
VALTRIQ_CONTROL(Number, eIPI_Entrada);
VALTRIQ_CONTROL(Number, eSubstituicao);
VALTRIQ_CONTROL(Number, ePIS_Entrada);
VALTRIQ_CONTROL(Number, eCofins_Entrada);
VALTRIQ_CONTROL(Number, eFrete);
VALTRIQ_CONTROL(Number, eICMS_Entrada);
VALTRIQ_CONTROL(Number, eValorFabrica);
VALTRIQ_CONTROL(Number, vIPI_Entrada);
VALTRIQ_CONTROL(Number, vSubstituicao);
VALTRIQ_CONTROL(Number, vPIS_Entrada);
VALTRIQ_CONTROL(Number, vCofins_Entrada);
VALTRIQ_CONTROL(Number, vFrete);
VALTRIQ_CONTROL(Number, vICMS_Entrada);

// The sale taxes and expenses, cost and margin.
VALTRIQ_CONTROL(Number, eFilial);
VALTRIQ_CONTROL(Number, eCAT);
VALTRIQ_CONTROL(Number, eIPI_Saida);
VALTRIQ_CONTROL(Number, eICMS_Saida);
VALTRIQ_CONTROL(Number, ePIS_Saida);
VALTRIQ_CONTROL(Number, eCofins_Saida);
VALTRIQ_CONTROL(Number, eIRPJ);
VALTRIQ_CONTROL(Number, eCSLL);
VALTRIQ_CONTROL(Number, eDespesas);
VALTRIQ_CONTROL(Number, ePREVIDENCIA);
VALTRIQ_CONTROL(Number, eCartaoCredito);
VALTRIQ_CONTROL(Number, eCusto);
VALTRIQ_CONTROL(Number, eLucro);
VALTRIQ_CONTROL(Number, vIPI_Saida);
VALTRIQ_CONTROL(Number, vICMS_Saida);
VALTRIQ_CONTROL(Number, vPIS_Saida);
VALTRIQ_CONTROL(Number, vCofins_Saida);
VALTRIQ_CONTROL(Number, vIRPJ);
VALTRIQ_CONTROL(Number, vCSLL);
VALTRIQ_CONTROL(Number, vDespesas);
VALTRIQ_CONTROL(Number, vPrevidencia);
VALTRIQ_CONTROL(Number, vCartaoCredito);
VALTRIQ_CONTROL(Label, lblVariacao);

// The price grid: calculated, current, VARENS and out-of-state prices per payment term, the counter
// margins, the promotion fields.
VALTRIQ_CONTROL(Number, VlCalculado1);
VALTRIQ_CONTROL(Number, VlCalculado2);
VALTRIQ_CONTROL(Number, VlCalculado3);
VALTRIQ_CONTROL(Number, VlCalculado4);
VALTRIQ_CONTROL(Number, VlBalcao5);
VALTRIQ_CONTROL(Number, VlBalcao6);
VALTRIQ_CONTROL(Number, vlrFora1);
VALTRIQ_CONTROL(Number, vlrFora2);
VALTRIQ_CONTROL(Number, vlrFora3);
VALTRIQ_CONTROL(Number, vlrFora4);
VALTRIQ_CONTROL(Number, vlAtual1);
VALTRIQ_CONTROL(Number, vlAtual2);
VALTRIQ_CONTROL(Number, vlAtual3);
VALTRIQ_CONTROL(Number, vlAtual4);
VALTRIQ_CONTROL(Number, VlAtual5);
VALTRIQ_CONTROL(Number, VlAtual6);
VALTRIQ_CONTROL(Number, vlVarens1);
VALTRIQ_CONTROL(Number, vlVarens2);
VALTRIQ_CONTROL(Number, vlVarens3);
VALTRIQ_CONTROL(Number, vlVarens4);
VALTRIQ_CONTROL(Number, VlVarens5);
VALTRIQ_CONTROL(Number, VlVarens6);
VALTRIQ_CONTROL(Number, eDifBalcao1);
VALTRIQ_CONTROL(Number, eDifBalcao2);
VALTRIQ_CONTROL(Edit, ePromoNumerica);
VALTRIQ_CONTROL(Edit, ePromoComissao);
VALTRIQ_CONTROL(Number, eQuantMaxima);

// The dollar quotes of an imported product.
VALTRIQ_CONTROL(Group, eDolar);
VALTRIQ_CONTROL(Number, eDolarNegociado);
VALTRIQ_CONTROL(Date, eDtDolarNegociado);
VALTRIQ_CONTROL(Number, eDolarCalculado);
VALTRIQ_CONTROL(Date, eDtDolarCalculado);
VALTRIQ_CONTROL(Number, eDolarPago);
VALTRIQ_CONTROL(Date, eDtDolarPago);
VALTRIQ_CONTROL(Number, eDolarRecalculado);
VALTRIQ_CONTROL(Date, eDtDolarRecalculado);

// The options, the result labels and the buttons.
VALTRIQ_CONTROL(Check, chFora);
VALTRIQ_CONTROL(Check, chPrecoPadrao);
VALTRIQ_CONTROL(Check, eECommerce);
VALTRIQ_CONTROL(Check, eRodape);
VALTRIQ_CONTROL(Check, chCalculado);
VALTRIQ_CONTROL(Label, Label61);
VALTRIQ_CONTROL(Label, lblAutomatico);
VALTRIQ_CONTROL(Combo, eAutomatico);
VALTRIQ_CONTROL(Button, btGravar);
VALTRIQ_CONTROL(Button, btRepetir);
VALTRIQ_CONTROL(Button, Button5);
VALTRIQ_CONTROL(Button, btFlags);
VALTRIQ_CONTROL(Button, btCalcular);
VALTRIQ_CONTROL(Button, Button7);
VALTRIQ_CONTROL(Button, Button1);
VALTRIQ_CONTROL(Label, Label1);
VALTRIQ_CONTROL(Label, Label8);
VALTRIQ_CONTROL(Label, Label30);
VALTRIQ_CONTROL(Label, Label57);
VALTRIQ_CONTROL(Label, LabelLucroVarens);

// The promotional-table strip, table by table (50 000 to 90 000): its box, its code label, its
// price and quantity fields.
VALTRIQ_CONTROL(Panel, panTabelas);
VALTRIQ_CONTROL(Check, cb50000);
VALTRIQ_CONTROL(Label, Label84);
VALTRIQ_CONTROL(Number, eVlr50);
VALTRIQ_CONTROL(Number, eQde501);
VALTRIQ_CONTROL(Number, eQde502);
VALTRIQ_CONTROL(Number, eQde503);
VALTRIQ_CONTROL(Check, cb60000);
VALTRIQ_CONTROL(Label, Label90);
VALTRIQ_CONTROL(Number, eVlr60);
VALTRIQ_CONTROL(Number, eVlr602);
VALTRIQ_CONTROL(Number, eQde60);
VALTRIQ_CONTROL(Check, cb70000);
VALTRIQ_CONTROL(Label, Label106);
VALTRIQ_CONTROL(Number, eVlr70);
VALTRIQ_CONTROL(Number, eQde701);
VALTRIQ_CONTROL(Number, eQde702);
VALTRIQ_CONTROL(Number, eQde703);
VALTRIQ_CONTROL(Number, eQde704);
VALTRIQ_CONTROL(Check, cb80000);
VALTRIQ_CONTROL(Label, Label118);
VALTRIQ_CONTROL(Number, eVlr80);
VALTRIQ_CONTROL(Number, eQde80);
VALTRIQ_CONTROL(Check, cb90000);
VALTRIQ_CONTROL(Label, Label121);
VALTRIQ_CONTROL(Number, eVlr90);

// The sales footer: quantities by period and kind of sale, values, transfers, the last arrivals,
// the earlier entries, and the store buttons that pick whose sales it shows.
VALTRIQ_CONTROL(Panel, panRodape);
VALTRIQ_CONTROL(Label, Label32);
VALTRIQ_CONTROL(Label, Label33);
VALTRIQ_CONTROL(Label, Label34);
VALTRIQ_CONTROL(Label, Label35);
VALTRIQ_CONTROL(Label, Label36);
VALTRIQ_CONTROL(Label, Label37);
VALTRIQ_CONTROL(Label, Label53);
VALTRIQ_CONTROL(Label, Label73);
VALTRIQ_CONTROL(Label, Label74);
VALTRIQ_CONTROL(Label, Label75);
VALTRIQ_CONTROL(Label, Label77);
VALTRIQ_CONTROL(Label, Label78);
VALTRIQ_CONTROL(Label, Label80);
VALTRIQ_CONTROL(Label, Label83);
VALTRIQ_CONTROL(Label, Label28);
VALTRIQ_CONTROL(Label, Label38);
VALTRIQ_CONTROL(Label, Label39);
VALTRIQ_CONTROL(Label, Label40);
VALTRIQ_CONTROL(Label, Label41);
VALTRIQ_CONTROL(Label, Label42);
VALTRIQ_CONTROL(Label, Label43);
VALTRIQ_CONTROL(Label, Label45);
VALTRIQ_CONTROL(Label, Label46);
VALTRIQ_CONTROL(Label, Label47);
VALTRIQ_CONTROL(Label, Label49);
VALTRIQ_CONTROL(Label, Label50);
VALTRIQ_CONTROL(Label, Label51);
VALTRIQ_CONTROL(Label, Label55);
VALTRIQ_CONTROL(Label, Label54);
VALTRIQ_CONTROL(Label, Label52);
VALTRIQ_CONTROL(Label, Label4);
VALTRIQ_CONTROL(Label, Label5);
VALTRIQ_CONTROL(Label, Label10);
VALTRIQ_CONTROL(Label, Label16);
VALTRIQ_CONTROL(Label, Label18);
VALTRIQ_CONTROL(Label, Label20);
VALTRIQ_CONTROL(Label, Label24);
VALTRIQ_CONTROL(Label, Label12);
VALTRIQ_CONTROL(Label, Label13);
VALTRIQ_CONTROL(Label, Label17);
VALTRIQ_CONTROL(Label, Label15);
VALTRIQ_CONTROL(Label, LblUltimaChegada);
VALTRIQ_CONTROL(Label, Label44);
VALTRIQ_CONTROL(Label, Label48);
VALTRIQ_CONTROL(Label, Label56);
VALTRIQ_CONTROL(Label, Label58);
VALTRIQ_CONTROL(Radio, cVarens);
VALTRIQ_CONTROL(Radio, cTavrino);
VALTRIQ_CONTROL(Radio, cZoberani);
VALTRIQ_CONTROL(Radio, cQuilmeta);
VALTRIQ_CONTROL(Radio, cDorvale);
VALTRIQ_CONTROL(Radio, cSirfa);
VALTRIQ_CONTROL(Radio, cLuntrevo);
VALTRIQ_CONTROL(Radio, cLtDorvale);
VALTRIQ_CONTROL(Radio, cLtGirva);
VALTRIQ_CONTROL(Radio, cLTM1);
VALTRIQ_CONTROL(Radio, cLtn1);
VALTRIQ_CONTROL(Radio, cPrendova);
VALTRIQ_CONTROL(Radio, cTesmora);
VALTRIQ_CONTROL(Radio, cTotal);

// The status panel, the summary of the main stores ("Rodapé Geral"), the package limits and the
// status line.
VALTRIQ_CONTROL(Panel, Panel1);
VALTRIQ_CONTROL(Panel, panCompras);
VALTRIQ_CONTROL(Scroll, ScrollBox1);
VALTRIQ_CONTROL(Edit, Edit1);
VALTRIQ_CONTROL(Edit, Edit2);
VALTRIQ_CONTROL(Edit, Edit3);
VALTRIQ_CONTROL(Edit, Edit4);
VALTRIQ_CONTROL(Panel, panEmbalagem);
VALTRIQ_CONTROL(Number, eEmbalagem);
VALTRIQ_CONTROL(Number, eEstoqueMinimo);
VALTRIQ_CONTROL(Number, eEstoqueMaximo);
VALTRIQ_CONTROL(Button, Button6);
VALTRIQ_CONTROL(Label, StatusBar1);

// --- families ------------------------------------------------------------------------------

// The control of this name is one of the family's.
template <typename Family>
constexpr bool inFamily(std::string_view name, const Family& family) {
    for (const auto& member : family)
        if (member == name) return true;
    return false;
}

// The grid's prices by payment term: cash, 30 days, 30 60 days, 30 60 90 days, then the
// counter prices I and II; the current prices, the main store's, and the out-of-state
// prices of the four terms.
inline constexpr std::array<id::Number, 6> kCalculatedPrices{
    VlCalculado1, VlCalculado2, VlCalculado3, VlCalculado4, VlBalcao5, VlBalcao6};
inline constexpr std::array<id::Number, 6> kCurrentPrices{vlAtual1, vlAtual2, vlAtual3,
                                                          vlAtual4, VlAtual5, VlAtual6};
inline constexpr std::array<id::Number, 6> kVarensPrices{vlVarens1, vlVarens2, vlVarens3,
                                                         vlVarens4, VlVarens5, VlVarens6};
inline constexpr std::array<id::Number, 4> kOutOfStatePrices{vlrFora1, vlrFora2, vlrFora3,
                                                             vlrFora4};

// The dollar quotes: negotiated, calculated, paid, recalculated; each with its date.
struct DollarQuote {
    id::Number value;
    id::Date date;
};
inline constexpr std::array<DollarQuote, 4> kDollarQuotes{{
    {eDolarNegociado, eDtDolarNegociado},
    {eDolarCalculado, eDtDolarCalculado},
    {eDolarPago, eDtDolarPago},
    {eDolarRecalculado, eDtDolarRecalculado},
}};

// The strip's tables, 50 000 to 90 000: the box and the code label of each.
inline constexpr std::array<id::Check, 5> kStripBoxes{cb50000, cb60000, cb70000, cb80000, cb90000};
inline constexpr std::array<id::Label, 5> kStripCodeLabels{Label84, Label90, Label106, Label118,
                                                           Label121};
// The price and quantity fields of the five tables, and the quantity fields alone.
inline constexpr std::array<id::Number, 15> kStripFields{
    eVlr50,  eQde501, eQde502, eQde503, eVlr60, eQde60, eVlr602, eVlr70,
    eQde701, eQde702, eQde703, eQde704, eVlr80, eQde80, eVlr90};
inline constexpr std::array<id::Number, 9> kStripQuantities{
    eQde501, eQde502, eQde503, eQde60, eQde701, eQde702, eQde703, eQde704, eQde80};

// The footer's quantities [period][column]: the periods 30, 90 and 366 days; the columns
// Normal, 50 000, 60 000, 70 000, 80 000, then À VISTA and Total.
inline constexpr std::array<std::array<id::Label, 7>, 3> kQuantityCells{{
    {Label32, Label33, Label34, Label35, Label36, Label37, Label53},
    {Label73, Label74, Label75, Label77, Label78, Label80, Label83},
    {Label28, Label38, Label39, Label40, Label41, Label42, Label43},
}};
// Sales value, profit and margin of each period.
inline constexpr std::array<id::Label, 3> kSalesValueCells{Label45, Label46, Label47};
inline constexpr std::array<id::Label, 3> kProfitCells{Label49, Label50, Label51};
inline constexpr std::array<id::Label, 3> kMarginCells{Label55, Label54, Label52};
// Transfers: the five table columns, the cash column and the total.
inline constexpr std::array<id::Label, 7> kTransferCells{Label4,  Label5,  Label10, Label16,
                                                         Label18, Label20, Label24};
// The last arrival: its date, the stock before it, its quantity, today's stock, and who
// delivered it.
inline constexpr std::array<id::Label, 5> kArrivalCells{Label12, Label13, Label17, Label15,
                                                        LblUltimaChegada};
// The second and third newest entries: date and quantity of each.
inline constexpr std::array<id::Label, 4> kEarlierEntryCells{Label44, Label48, Label56, Label58};

// The footer's store buttons, a store's at its place in the stores table.
inline constexpr std::array<id::Radio, kStoreCount> kStoreButtons{
    cVarens,    cTavrino, cZoberani, cQuilmeta, cDorvale,  cSirfa,  cLuntrevo,
    cLtDorvale, cLtGirva, cLTM1,     cLtn1,     cPrendova, cTesmora};
constexpr id::Radio storeButton(Store store) {
    return kStoreButtons[index(store)];
}

// The stores with a block in the summary panel, top to bottom. A block is a group named
// after the store's entry in the store list ("pcVARENS_Block") holding copies of the
// footer's cells (all but the earlier entries) and of the strip, each named after the
// store and its original: "pcVARENS_Label32".
inline constexpr Store kSummaryBlockStores[] = {Store::Varens, Store::Zoberani, Store::Quilmeta,
                                                Store::Dorvalex, Store::Sirfa};
id::Group blockPanel(Store store);
// The name of a block's copy; std::logic_error when the block has no copy of the cell.
std::string_view blockCellName(Store store, std::string_view cell);
// A control of a summary block: a block or a copy in one.
bool inSummaryBlock(std::string_view name);
template <ControlKind K>
ControlId<K> blockCell(Store store, ControlId<K> cell) {
    return ControlId<K>::member(blockCellName(store, cell.name()));
}
// The same name made from the store's entry (for whoever names controls by text: a test).
std::string blockCopyName(std::string_view storeCode, std::string_view cell);

}  // namespace valtriq::controls::principal
