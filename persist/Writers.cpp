#include "persist/Writers.h"

#include <chrono>
#include <ctime>
#include <string>

#include "model/NumberText.h"
#include "workbench/CalculationRight.h"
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

const char* const kSixPricesSql =
    "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, "
    "Varens4 = :Varens4, Varens5 = :Varens5, Varens6 = :Varens6 Where Codigo = :Codigo";

const char* const kCatSql = "Update produtos set cat = :cat where codigo_referencia = :codigo";

const char* const kRemove90000Sql = "Delete From Tabela Where promocao in ('90000', 'NULO') ";
const char* const kRemoveUnplacedSql = "Delete From Tabela Where promocao in ('NULO') ";

// The shop that every record names, whatever the store.
const char* const kRecordStore = "GALMIRO";

std::chrono::seconds timeOfDayNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

void bindCopied(hostdb::Query& q, const CopiedValues& copied) {
    for (const auto& [name, value] : copied) q.param(name) = value;
}

void bindPrices(hostdb::Query& q, const Prices& price) {
    for (std::size_t i = 0; i < 6; ++i)
        q.param("Varens" + std::to_string(i + 1)).setDouble(price[i]);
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

void WriteProductPrices(TFormPrincipal& f, const ProductPrices& row, const CopiedValues& copied) {
    // Nothing reaches a store without the right to calculate, whoever calls.
    RequireWriteRight(f);
    f.Tra_Geral.start();
    const hostdb::Field own = ownObservation(f, row.codigo);

    hostdb::Query& q = f.Qry_Geral;
    q.setSql(kProductPricesSql);
    bindPrices(q, row.price);
    for (std::size_t i = 0; i < 4; ++i)
        q.param("Quant" + std::to_string(i + 1)).setInteger(row.quant[i]);
    bindCopied(q, copied);
    q.param("Custo_Saida").setDouble(row.cost);
    q.param("Despesa").setDouble(row.expenseRate);
    if (own.isNull())
        q.param("OBS").setNull();
    else
        q.param("OBS").setText(own.asText());
    q.param("Desconto").setDouble(0);
    q.param("Comissao").setDouble(row.commission);
    q.param("Codigo").setInteger(row.codigo);
    q.execute();
    f.Tra_Geral.commit();
}

void WriteSixPrices(TFormPrincipal& f, const SixPrices& row) {
    RequireWriteRight(f);
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kSixPricesSql);
    bindPrices(q, row.price);
    q.param("Codigo").setInteger(row.codigo);
    q.execute();
    f.Tra_Geral.commit();
}

void WriteCalculationRecord(TFormPrincipal& f, const CalculationRecord& record,
                            const CopiedValues& copied) {
    RequireWriteRight(f);
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kCalculationSql);
    q.param("Codigo").setInteger(record.codigo);
    q.param("Loja").setText(kRecordStore);
    q.param("Data").setDate(today());
    q.param("Hora").setTime(timeOfDayNow());
    bindCopied(q, copied);
    q.param("Custo_Saida").setDouble(record.cost);
    q.param("Lucro").setDouble(record.margin);
    const char* const priceParams[6] = {"Vlr_AVista",   "Vlr_30dd",    "Vlr_3060dd",
                                        "Vlr_306090dd", "Vlr_Balcao1", "Vlr_Balcao2"};
    for (std::size_t i = 0; i < 6; ++i) q.param(priceParams[i]).setDouble(record.price[i]);
    q.param("Lancado").setText("SIM");
    q.param("novo_calculo").setText("S");
    q.execute();
    f.Tra_Geral.commit();
}

void WriteTableRow(TFormPrincipal& f, const TableRow& row) {
    RequireWriteRight(f);
    f.traGeral.start();
    hostdb::Query& q = f.qryGeral;
    q.close();
    q.setSql(kTableRowSql);
    q.param("promocao").setText(row.promocao);
    q.param("loja").setText(kRecordStore);
    for (std::size_t i = 0; i < 4; ++i) {
        q.param("valor" + std::to_string(i + 1)).setDouble(row.price[i]);
        q.param("quant" + std::to_string(i + 1)).setInteger(row.quant[i]);
    }
    q.param("codigo").setInteger(row.codigo);
    q.param("classe").setText(row.classe);
    q.param("nome").setText(row.nome);
    q.param("filo").setText(row.filo);
    q.param("codref").setInteger(row.codref);
    q.execute();
    f.traGeral.commit();
}

void UpdateCat(TFormPrincipal& f, const CatUpdate& update) {
    RequireWriteRight(f);
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(kCatSql);
    q.param("cat").setDouble(update.cat);
    q.param("codigo").setInteger(update.codigoReferencia);
    q.execute();
    f.Tra_Geral.commit();
}

void RemoveTableRows(TFormPrincipal& f, const TableRemoval& removal) {
    RequireWriteRight(f);
    f.traGeral.start();
    hostdb::Query& q = f.qryGeral;
    q.close();
    q.setSql(removal.keeps90000 ? kRemoveUnplacedSql : kRemove90000Sql);
    q.execute();
    f.traGeral.commit();
}

}  // namespace valtriq::persist
