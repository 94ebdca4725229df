#include "persist/Writers.h"

#include <chrono>
#include <ctime>
#include <string>

#include "model/NumberText.h"
#include "persist/WriterSql.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace sql;

namespace {

// The shop that every record names, whatever the store.
const char* const kRecordStore = "GALMIRO";

// Seconds since local midnight: 14:05:09 gives 50400 + 300 + 9 = 50709.
std::chrono::seconds timeOfDayNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// The names must be parameters of the SQL already set on the query. A value bound earlier under
// the same name is replaced.
void bindCopied(hostdb::Query& q, const CopiedValues& copied) {
    for (const auto& [name, value] : copied) q.param(name) = value;
}

// The array counts from 0 and the parameters from 1, so price[0], the cash price, goes to Varens1.
void bindPrices(hostdb::Query& q, const Prices& price) {
    for (std::size_t i = 0; i < 6; ++i)
        q.param("Varens" + std::to_string(i + 1)).setDouble(price[i]);
}

hostdb::Field ownObservation(MainConnection& db, long long codigo) {
    hostdb::Query& q = db.Qry_Geral;
    q.close();
    q.setSql(kOwnObservationSql);
    q.param("Codigo").setInteger(codigo);
    q.open();
    hostdb::Field own = q.eof() ? hostdb::Field::null() : q.field("OBS");
    q.close();
    return own;
}

}  // namespace

std::map<long long, hostdb::Field> OwnObservations(TFormPrincipal& f,
                                                   const std::vector<long long>& codes) {
    std::map<long long, hostdb::Field> own;
    for (long long code : codes) own.emplace(code, hostdb::Field::null());
    if (own.empty()) return own;
    std::string in;
    for (std::size_t i = 0; i < own.size(); ++i)
        in += (i == 0 ? ":Codigo" : ", :Codigo") + std::to_string(i);
    f.Tra_Geral.start();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql("Select Codigo, OBS From Produtos Where Codigo In (" + in + ") With Lock");
    std::size_t i = 0;
    for (const auto& [code, value] : own) q.param("Codigo" + std::to_string(i++)).setInteger(code);
    for (q.open(); !q.eof(); q.next()) own[q.field("Codigo").asInteger()] = q.field("OBS");
    q.close();
    f.Tra_Geral.commit();
    return own;
}

namespace {

// The update of Produtos, on Qry_Geral in its started transaction.
void updateProductRow(TFormPrincipal& f, const ProductPrices& row, const CopiedValues& copied,
                      const hostdb::Field& own) {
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
}

}  // namespace

void WriteProductPrices(TFormPrincipal& f, const ProductPrices& row, const CopiedValues& copied) {
    // Nothing reaches a store without the right to calculate, whoever calls.
    RequireWriteRight(f);
    f.Tra_Geral.start();
    updateProductRow(f, row, copied, ownObservation(f, row.codigo));
    f.Tra_Geral.commit();
}

void WriteProductPrices(TFormPrincipal& f, const ProductPrices& row, const CopiedValues& copied,
                        const hostdb::Field& own) {
    RequireWriteRight(f);
    f.Tra_Geral.start();
    updateProductRow(f, row, copied, own);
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
    // Listed in the order of Prices, since only the index ties a price to its parameter: price[3],
    // the 30/60/90 price, goes to Vlr_306090dd. Reordering either one would store prices in the
    // wrong columns.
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
    // Stops after four, leaving out the counter prices in price[4] and price[5].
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
    // Written as given: the plan has already turned a CAT of 0 into 100.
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
    // With keeps90000 set only the 'NULO' rows go; otherwise those of '90000' go too.
    q.setSql(removal.keeps90000 ? kRemoveUnplacedSql : kRemove90000Sql);
    q.execute();
    f.traGeral.commit();
}

}  // namespace valtriq::persist
