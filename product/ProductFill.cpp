#include "product/ProductFill.h"

#include <algorithm>
#include <cmath>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "pricing/ProfitMargin.h"
#include "product/FieldText.h"
#include "stores/Stores.h"
#include "workbench/BatchButton.h"
#include "workbench/form/FormContext.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

bool contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}
bool startsWith(const std::string& text, const char* word) {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    return text.rfind(word, 0) == 0;
}

void setDateIfAny(Window& w, id::Date control, const hostdb::Field& value) {
    if (auto d = value.asDate()) w.setText(control, formatDate(*d));
}

// An imported product: the dollar quotes show, and the sale taxes become free inputs.
void fillImported(FormContext& f, const hostdb::Row& row) {
    Window& w = f.w;
    w.setVisible(eDolar, true);
    w.setEnabled(eDolarEntrada, true);
    w.setEnabled(eDolarEntradaCalculado, true);
    w.setNumber(eDolarNegociado, row["dola_negociado"].asDouble());
    w.setNumber(eDolarCalculado, row["dola_calculado"].asDouble());
    w.setNumber(eDolarPago, row["dola_pago"].asDouble());
    w.setNumber(eDolarRecalculado, row["dola_recalculado"].asDouble());
    if (w.number(eDolarNegociado) > 0) {
        setDateIfAny(w, eDtDolarNegociado, row["dola_dt_negociado"]);
        setDateIfAny(w, eDtDolarCalculado, row["dola_dt_calculado"]);
        setDateIfAny(w, eDtDolarPago, row["dola_dt_pago"]);
        setDateIfAny(w, eDtDolarRecalculado, row["dola_dt_recalculado"]);
    }
    for (const auto n : {eIPI_Saida, ePIS_Saida, eCofins_Saida, eDespesas, eCusto})
        w.modify(n, [](Control& c) {
            c.readOnly = false;
            c.colour = colour::Locked;
            c.tabStop = false;
        });
}

void fillPermissions(FormContext& f) {
    Window& w = f.w;
    const bool mayCalculate = f.state.PermissaoCalculo;
    w.setEnabled(btGravar, mayCalculate && w.checked(chCalculado));
    w.setEnabled(btRepetir, mayCalculate && w.checked(chCalculado));
    SetBatchButtonEnabled(w, mayCalculate);
    ApplyPromotionRule(f);
}

void fillPrices(FormContext& f, const hostdb::Row& row) {
    static constexpr const char* kColumns[] = {"Varens1", "Varens2", "Varens3",
                                               "Varens4", "Varens5", "Varens6"};
    static constexpr id::Number kCurrent[] = {vlAtual1, vlAtual2, vlAtual3,
                                              vlAtual4, VlAtual5, VlAtual6};
    static constexpr id::Number kNew[] = {VlCalculado1, VlCalculado2, VlCalculado3,
                                          VlCalculado4, VlBalcao5,    VlBalcao6};
    for (std::size_t i = 0; i < 6; ++i) {
        const double v = row[kColumns[i]].asDouble();
        f.w.setNumber(kCurrent[i], v);
        f.w.setNumber(kNew[i], v);
    }
}

std::string itemsText(const hostdb::Row& row) {
    const char* sep = "  -  ";
    return "ESTOQUE: " + fieldText(row["Estoque"]) + sep +
           "EMBALAGEM: " + fieldText(row["Embalagem"]) + sep + "COR: " + fieldText(row["Cor"]) +
           sep + "FILO: " + fieldText(row["Filo"]) + sep + "TIPO: " + fieldText(row["Tipo"]) + sep +
           "ORIGEM: " + fieldText(row["Origem"]) + sep + "CST ICMS: " + fieldText(row["CST_ICMS"]) +
           sep + "CST PIS/COFINS: " + fieldText(row["CST_PIS"]) + "  ";
}

void selectCalcAuto(Window& w, const std::string& value) {
    const auto& items = w[eAutomatico].items;
    const auto it = std::find(items.begin(), items.end(), value);
    w.setItemIndex(eAutomatico, it == items.end() ? -1 : static_cast<int>(it - items.begin()));
}

}  // namespace

// The flags are not exclusive: "BICICLETA ELETRICA" sets both bicycle flags. Tyres and tubes are
// recognised only when the name starts with the word, so "KIT PNEU" is not a tyre. The other words
// may stand anywhere in the description, the manufacturer's part included.
ProductKind KindOf(long long classeId, const std::string& nome, const std::string& descricao) {
    ProductKind k;
    k.IsBikeUsada = classeId == 1016;
    k.IsGraxaOleo = contains(descricao, "GRAXA") || contains(descricao, "OLEO");
    k.IsBicicletaEletrica = contains(descricao, "BICICLETA") && contains(descricao, "ELETRICA");
    k.IsBicicleta = contains(descricao, "BICICLETA") || contains(descricao, "KIT MONT");
    k.IsPneu = startsWith(nome, "PNEU");
    k.IsCamara = startsWith(nome, "CAMARA");
    k.IsPneuCamara = k.IsPneu || k.IsCamara;
    return k;
}

void ApplyPromotionRule(FormContext& f) {
    const auto& restricted = f.state.PromocoesRestritas;
    const bool locked = std::find(restricted.begin(), restricted.end(), f.w.text(ePromoNumerica)) !=
                            restricted.end() &&
                        !f.state.PermissaoCalculoPromocoes;
    for (const id::Any n :
         std::initializer_list<id::Any>{VlCalculado1, VlCalculado2, VlCalculado3, VlCalculado4,
                                        VlBalcao5, VlBalcao6, ePromoNumerica, ePromoComissao})
        f.w.setEnabled(n, !locked);
}

void FillFromProductRow(FormContext& f, const hostdb::Row& row) {
    Window& w = f.w;
    LoadedProduct& p = f.loaded;
    const LoadedProduct kept = p;
    p = LoadedProduct{};
    p.DefaultIcmsEntrada = kept.DefaultIcmsEntrada;
    p.LoadingFromRows = kept.LoadingFromRows;
    f.kind = ProductKind{};

    p.LoadedOrigem = row["Origem"].asInteger();
    if (p.LoadedOrigem == 1) fillImported(f, row);
    if (row["Site"].asText() == "S") w.modify(eECommerce, [](Control& c) { c.checked = true; });

    p.Flag1 = row["flag1"].asInteger();
    p.Flag2 = row["flag2"].asInteger();
    p.Flag3 = row["flag3"].asInteger();
    p.Flag4 = row["flag4"].asInteger();
    p.Flag5 = row["flag5"].asInteger();
    p.Flag6 = row["flag6"].asInteger();
    p.FlagAbc = row["flagAbc"].asText();
    p.LoadedIpiSaida = row["Ipi_Saida"].asDouble();
    p.LoadedPromoNumerica = p.Flag2;
    p.LoadedPromoComissao = p.Flag1;
    w.setText(ePromoNumerica, std::to_string(p.Flag2));
    w.setText(ePromoComissao, std::to_string(p.Flag1));
    p.LoadedCustoFilial = row["Custo_Filial"].asDouble();
    w.setNumber(eDespesas, static_cast<double>(wholeNumber(row["despesa"])));
    fillPermissions(f);

    p.ReferenceCode = row["Codigo_Referencia"].asInteger();
    static constexpr id::Number kFora[] = {vlrFora1, vlrFora2, vlrFora3, vlrFora4};
    static constexpr const char* kVoltamire[] = {"Voltamire1", "Voltamire2", "Voltamire3",
                                                 "Voltamire4"};
    const long long code = row["Codigo"].asInteger();
    const bool outOfStateTyped =
        storeOf(f.SelectedStore()) == Store::Dorvalex && code >= 1000000 && code <= 4999999;
    for (std::size_t i = 0; i < 4; ++i) {
        w.setNumber(kFora[i], row[kVoltamire[i]].asDouble());
        if (outOfStateTyped)
            w.modify(kFora[i], [](Control& c) {
                c.readOnly = false;
                c.colour = colour::White;
            });
    }
    w.setNumber(eDolarEntrada, row["Dolar_Entrada"].asDouble());
    w.setNumber(eDolarEntradaCalculado, row["Dolar_Entrada_Calculado"].asDouble());
    fillPrices(f, row);

    p.LoadedFilo = row["Filo"].asText();
    p.LoadedCstIcms = row["CST_ICMS"].asText();
    p.LoadedCstPis = row["CST_PIS"].asText();
    p.LoadedClasse = row["Classe"].asText();
    p.LoadedNome = row["Nome"].asText();
    w.setText(lblCodigo, fieldText(row["Codigo_Referencia"]) + " ");
    w.setText(lblProduto, p.LoadedNome + " " + row["Fabricante"].asText());
    w.setText(lblItens, itemsText(row));
    selectCalcAuto(w, row["Calc_Auto"].asText());

    f.kind = KindOf(row["classe_id"].asInteger(), p.LoadedNome, w.text(lblProduto));
    w.setText(eBikeUsada, f.kind.IsBikeUsada ? "- BICICLETA USADA -" : "");

    w.setText(Label15, formatMask(row["Estoque"].asDouble(), "#,###,###,###"));
    w.setNumber(eQuantMaxima, row["quant1"].asDouble());
    p.Cod50 = fieldText(row["cod50"]);
    p.Cod60 = fieldText(row["cod60"]);
    p.Cod70 = fieldText(row["cod70"]);
    p.Cod80 = fieldText(row["cod80"]);
    p.Cod90 = fieldText(row["cod90"]);
    w.setNumber(ePIS_Saida, row["PIS_Saida"].asDouble());
    w.setNumber(eCofins_Saida, row["cofins_Saida"].asDouble());
    w.setNumber(eCusto, row["custo_Saida"].asDouble());
    w.setNumber(eLucro, pricing::ProfitMargin(w.number(VlCalculado1), w.number(eCusto)));

    p.LoadedCat = row["Cat"].asDouble();
    w.setNumber(eCAT, p.LoadedCat);
    if (!(storeOf(f.SelectedStore()) == Store::Sirfa && p.LoadedCat != 0)) w.setNumber(eCAT, 100);
}

}  // namespace valtriq::product
