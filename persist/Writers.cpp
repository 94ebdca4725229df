#include "persist/Writers.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "model/NumberText.h"
#include "persist/Costs.h"
#include "persist/FormValues.h"
#include "persist/PricingCalls.h"
#include "persist/TableName.h"
#include "pricing/ProfitMargin.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

namespace {

const char* const kProductPricesSql =
    "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, "
    "Varens4 = :Varens4, Varens5 = :Varens5, Varens6 = :Varens6, Voltamire1 = :Voltamire1, "
    "Voltamire2 = :Voltamire2, Voltamire3 = :Voltamire3, Voltamire4 = :Voltamire4, "
    "VarensAnt1 = :VarensAnt1, VarensAnt2 = :VarensAnt2, VarensAnt3 = :VarensAnt3, "
    "VarensAnt4 = :VarensAnt4, Cat = :Cat, Custo_Filial = :Custo_Filial, "
    "Custo_Saida = :Custo_Saida, Despesa = :Despesa, Preco_Fabrica = :Preco_Fabrica, "
    "OBS = :OBS, Desconto = :Desconto, Quant1 = :Quant1, Quant2 = :Quant2, Quant3 = :Quant3, "
    "Quant4 = :Quant4, Comissao = :Comissao, Dolar_Entrada = :Dolar_Entrada, "
    "Dolar_Entrada_Calculado = :Dolar_Entrada_Calculado, Site = :Site Where Codigo = :Codigo";

// The row's own observation, so that writing the prices never erases it. The row stays
// locked until the save commits, so nobody's observation can change in between unseen.
const char* const kOwnObservationSql = "Select OBS From Produtos Where Codigo = :Codigo With Lock";

const char* const kCalculationSql =
    "Update or Insert Into Calculo (Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, IPI, "
    "Frete, Pedido, Vlr_Frete, ICM_Entrada, CAT, ICM_Saida, Despesa, Custo_Saida, Lucro, "
    "Vlr_AVista, Vlr_30dd, Vlr_3060dd, Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, Lancado, "
    "Vlr_IPI, Vlr_ICME, Substituicao, Pis, Cofins, Valor_Fabrica, Vlr_Filial, Vlr_ICMS, "
    "Vlr_PIS, Vlr_Cofins, Codigo, Pis_Saida, Vlr_Financeiro, Cofins_Saida, IPI_Saida, "
    "Vlr_IPI_Saida, dola_negociado, dola_calculado, dola_pago, dola_recalculado, "
    "dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado, novo_calculo, "
    "calculo_lote, arquivo) Values (:Loja, :Data, :Hora, :Usuario, :Dt_Entrada, "
    ":Nota_Fiscal, :IPI, :Frete, :Pedido, :Vlr_Frete, :ICM_Entrada, :CAT, :ICM_Saida, "
    ":Despesa, :Custo_Saida, :Lucro, :Vlr_AVista, :Vlr_30dd, :Vlr_3060dd, :Vlr_306090dd, "
    ":Vlr_Balcao1, :Vlr_Balcao2, :Lancado, :Vlr_IPI, :Vlr_ICME, :Substituicao, :Pis, "
    ":Cofins, :Valor_Fabrica, :Vlr_Filial, :Vlr_ICMS, :Vlr_PIS, :Vlr_Cofins, :Codigo, "
    ":Pis_Saida, :Vlr_Financeiro, :Cofins_Saida, :IPI_Saida, :Vlr_IPI_Saida, "
    ":dola_negociado, :dola_calculado, :dola_pago, :dola_recalculado, :dola_dt_negociado, "
    ":dola_dt_calculado, :dola_dt_pago, :dola_dt_recalculado, :novo_calculo, "
    ":calculo_lote, :arquivo) MATCHING (codigo)";

const char* const kTableRowSql =
    "Update or insert into tabela (promocao, loja, valor1, valor2, valor3, valor4, quant1, "
    "quant2, quant3, quant4, codigo, classe, nome, filo, codref) values (:promocao, :loja, "
    ":valor1, :valor2, :valor3, :valor4, :quant1, :quant2, :quant3, :quant4, :codigo, "
    ":classe, :nome, :filo, :codref) matching (codigo)";

const char* const kCatSql = "Update produtos set cat = :cat where codigo_referencia = :codigo";

// The shop that every record names, whatever the store.
const char* const kRecordStore = "GALMIRO";

std::chrono::seconds timeOfDayNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// Rounds to four decimals on the magnitude, so a negative amount keeps its size.
double roundCofins(double value) {
    const double magnitude = std::floor(std::fabs(value) / 0.0001 + 0.5) * 0.0001;
    return value < 0 ? -magnitude : magnitude;
}

void bindDate(hostdb::Param& p, const std::string& text) {
    if (auto d = parseDate(text))
        p.setDate(*d);
    else
        p.setNull();
}

hostdb::Field ownObservation(TFormPrincipal& f, long long codigo) {
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kOwnObservationSql);
    q.param("Codigo").setInteger(codigo);
    q.open();
    hostdb::Field own = q.eof() ? hostdb::Field::null() : q.field("OBS");
    q.close();
    return own;
}

}  // namespace

void WriteProductPrices(TFormPrincipal& f, long long codigo, const Quantities& quant,
                        const Prices& price, double custoSaida) {
    const Window& w = f.w;
    const PriceTable table = tableOf(codigo);
    const double commission = commissionRate(f, codigo, f.loaded.LoadedNome, f.loaded.LoadedClasse);

    f.Tra_Geral.start();
    const hostdb::Field own = ownObservation(f, codigo);

    hostdb::Query& q = f.Qry_Geral;
    q.setSql(kProductPricesSql);
    for (int i = 0; i < 6; ++i)
        q.param("Varens" + std::to_string(i + 1)).setDouble(price[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= 4; ++i) {
        q.param("Voltamire" + std::to_string(i)).setDouble(w.number("vlrFora" + std::to_string(i)));
        q.param("VarensAnt" + std::to_string(i)).setDouble(w.number("vlAtual" + std::to_string(i)));
        q.param("Quant" + std::to_string(i)).setInteger(quant[static_cast<std::size_t>(i - 1)]);
    }
    q.param("Cat").setInteger(wholeValue(w, "eCAT"));
    q.param("Custo_Filial").setDouble(w.number("eFilial"));
    q.param("Custo_Saida").setDouble(custoSaida);
    q.param("Despesa").setDouble(ExpenseRate(f, table));
    q.param("Preco_Fabrica").setDouble(w.number("eValorFabrica"));
    if (own.isNull())
        q.param("OBS").setNull();
    else
        q.param("OBS").setText(own.asText());
    q.param("Desconto").setDouble(0);
    q.param("Comissao").setDouble(commission);
    q.param("Dolar_Entrada").setDouble(w.number("eDolarEntrada"));
    q.param("Dolar_Entrada_Calculado").setDouble(w.number("eDolarEntradaCalculado"));
    q.param("Site").setText(w.checked("eECommerce") ? "S" : "N");
    q.param("Codigo").setInteger(codigo);
    q.execute();
    f.Tra_Geral.commit();
}

void WriteCalculationRecord(TFormPrincipal& f, long long codigo, const Prices& price,
                            double custoSaida) {
    if (codigo == 0) return;
    const Window& w = f.w;
    const WorkbenchState& s = f.state;

    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kCalculationSql);
    const auto number = [&](const char* param, const char* field) {
        q.param(param).setDouble(w.number(field));
    };
    q.param("Codigo").setInteger(codigo);
    q.param("Loja").setText(kRecordStore);
    q.param("Data").setDate(today());
    q.param("Hora").setTime(timeOfDayNow());
    q.param("Usuario").setText(s.UserName);
    bindDate(q.param("Dt_Entrada"), w.text("eDataEntrada"));
    number("Nota_Fiscal", "eNF");
    number("IPI", "eIPI_Entrada");
    number("Frete", "eFrete");
    number("Pedido", "ePedido");
    q.param("CAT").setInteger(wholeValue(w, "eCAT"));
    number("ICM_Saida", "eICMS_Saida");
    number("ICM_Entrada", "eICMS_Entrada");
    number("Despesa", "eDespesas");
    q.param("Custo_Saida").setDouble(custoSaida);
    q.param("Lucro").setDouble(pricing::ProfitMargin(price[0], custoSaida));
    const char* const priceParams[6] = {"Vlr_AVista",   "Vlr_30dd",    "Vlr_3060dd",
                                        "Vlr_306090dd", "Vlr_Balcao1", "Vlr_Balcao2"};
    for (std::size_t i = 0; i < 6; ++i) q.param(priceParams[i]).setDouble(price[i]);
    q.param("Lancado").setText("SIM");
    number("Vlr_IPI", "vIPI_Entrada");
    number("Vlr_ICME", "vICMS_Entrada");
    number("Substituicao", "eSubstituicao");
    number("Cofins", "eCofins_Entrada");
    number("Valor_Fabrica", "eValorFabrica");
    number("Vlr_Frete", "vFrete");
    number("Vlr_Filial", "eFilial");
    number("Pis", "ePIS_Entrada");
    number("Vlr_ICMS", "vICMS_Saida");
    number("Vlr_PIS", "vPIS_Entrada");
    number("Vlr_Cofins", "vCofins_Entrada");
    number("Pis_Saida", "vPIS_Saida");
    number("Vlr_Financeiro", "vSubstituicao");
    q.param("Cofins_Saida").setDouble(roundCofins(w.number("vCofins_Saida")));
    number("IPI_Saida", "eIPI_Saida");
    number("Vlr_IPI_Saida", "vIPI_Saida");
    q.param("novo_calculo").setText("S");
    q.param("calculo_lote").setText(s.BatchSaving ? "S" : "");
    q.param("arquivo").setText(s.BatchSaving ? s.BatchFile : "");

    // The dollar quotes count only while their group is shown (imported products).
    const bool quotes = w["eDolar"].visible;
    const char* const quoteNames[4] = {"negociado", "calculado", "pago", "recalculado"};
    const char* const quoteFields[4] = {"Negociado", "Calculado", "Pago", "Recalculado"};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string value = std::string("dola_") + quoteNames[i];
        const std::string date = std::string("dola_dt_") + quoteNames[i];
        q.param(value).setDouble(quotes ? w.number(std::string("eDolar") + quoteFields[i]) : 0);
        bindDate(q.param(date),
                 quotes ? w.text(std::string("eDtDolar") + quoteFields[i]) : "01/01/1900");
    }
    q.execute();
    f.Tra_Geral.commit();
}

void WriteTableRow(TFormPrincipal& f, long long codigo, const Prices& price,
                   const Quantities& quant, const std::string& promocao) {
    const long long codref = referenceCode(f);
    f.traGeral.start();
    hostdb::Query& q = f.qryGeral;
    q.close();
    q.setSql(kTableRowSql);
    q.param("promocao").setText(promocao);
    q.param("loja").setText(kRecordStore);
    for (int i = 1; i <= 4; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        q.param("valor" + std::to_string(i)).setDouble(price[at]);
        q.param("quant" + std::to_string(i)).setInteger(quant[at]);
    }
    q.param("codigo").setInteger(codigo);
    q.param("classe").setText(f.loaded.LoadedClasse);
    q.param("nome").setText(f.loaded.LoadedNome);
    q.param("filo").setText(f.loaded.LoadedFilo);
    q.param("codref").setInteger(codref);
    q.execute();
    f.traGeral.commit();
}

void UpdateCat(TFormPrincipal& f, long long codigoReferencia, double cat) {
    if (!isNormalCode(codigoReferencia)) return;
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kCatSql);
    q.param("cat").setDouble(cat == 0 ? 100 : cat);
    q.param("codigo").setInteger(codigoReferencia);
    q.execute();
    f.Tra_Geral.commit();
}

}  // namespace valtriq::persist
