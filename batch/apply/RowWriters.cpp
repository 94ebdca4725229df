/*
 * Writes a batch row's side data and prices to the database. Apart from a full set of six prices,
 * which goes rounded to persist::WriteSixPrices, a writer hands its statement and a lambda binding
 * the parameters to run, which checks the right to calculate, executes and commits. Tabela uses
 * one query and transaction pair, the product and purchase tables another. A writer that finds
 * nothing to write returns before run, and so does not ask for the right.
 */
#include "batch/apply/RowWriters.h"

#include <array>

#include "batch/list/ColumnLayout.h"
#include "persist/Writers.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

// Matching on codigo means that adding a code already in the table overwrites its row.
const char* const kAddToTableSql =
    "Update or insert into tabela ( promocao, loja, codigo, codref, titulo ) values ( "
    ":promocao, :loja, :codigo, :codref, :titulo) matching (codigo)";
const char* const kRemoveFromTableSql = "Delete from tabela where codigo = :codigo";
const char* const kQuantitiesSql =
    "Update Produtos Set Quant1 = :Quantidade, Quant2 = :Quantidade, Quant3 = :Quantidade, "
    "Quant4 = :Quantidade Where Codigo = :Codigo";
// The code is compared with codigo_referencia, so it has to be the family's reference; a code no
// product refers to updates no row.
const char* const kOriginSql =
    "Update produtos set origem_produto = :origem where codigo_referencia = :codigo";

// The shop every batch row of Tabela names, whatever the store.
const char* const kTableStore = "GALMIRO";
const char* const kTableTitle = "CALCULO EM LOTE";

// False as well for a code without a price group, since an empty optional equals no value.
bool isNormalCode(long long code) {
    return priceGroupOfCode(code) == PriceGroup::Normal;
}

// A code in a table group takes that group's section; a normal code, or one without a group, gets
// "INDICAR" only when it is its own reference.
std::string promotionOf(long long code, long long codref) {
    const std::optional<PriceGroup> group = priceGroupOfCode(code);
    if (group && *group != PriceGroup::Normal) return sectionOf(*group);
    return code == codref ? "INDICAR" : "";
}

// One statement on a query/transaction pair of the main connection, committed (or joined
// to the open unit of work). Nothing is written without the right to calculate: the row
// fails, and its unit with it.
template <typename Bind>
void run(FormContext& f, hostdb::Transaction& t, hostdb::Query& q, const std::string& sql,
         Bind bind) {
    // Checked before the transaction starts, so a refusal leaves nothing open here.
    RequireWriteRight(f);
    t.start();
    q.close();
    q.setSql(sql);
    bind(q);
    q.execute();
    t.commit();
}

template <typename Bind>
void runOnGeral(TFormPrincipal& f, const std::string& sql, Bind bind) {
    run(f, f.Tra_Geral, f.Qry_Geral, sql, bind);
}

// Tabela is written on the pair the save writes it on.
template <typename Bind>
void runOnTableQuery(TFormPrincipal& f, const std::string& sql, Bind bind) {
    // traGeral and qryGeral are other members than Tra_Geral and Qry_Geral above; the names are
    // easily confused.
    run(f, f.traGeral, f.qryGeral, sql, bind);
}

}  // namespace

void AddToTable(TFormPrincipal& f, long long code, long long codref) {
    runOnTableQuery(f, kAddToTableSql, [&](hostdb::Query& q) {
        q.param("promocao").setText(promotionOf(code, codref));
        q.param("loja").setText(kTableStore);
        q.param("codigo").setInteger(code);
        q.param("codref").setInteger(codref);
        q.param("titulo").setText(kTableTitle);
    });
}

void RemoveFromTable(TFormPrincipal& f, long long code) {
    runOnTableQuery(f, kRemoveFromTableSql,
                    [&](hostdb::Query& q) { q.param("codigo").setInteger(code); });
}

void SetQuantities(TFormPrincipal& f, long long code, long long quantity) {
    runOnGeral(f, kQuantitiesSql, [&](hostdb::Query& q) {
        q.param("Quantidade").setInteger(quantity);
        q.param("Codigo").setInteger(code);
    });
}

void SetOrigin(TFormPrincipal& f, long long code, long long origin) {
    if (!isNormalCode(code) || origin < 0 || origin > 2) return;
    runOnGeral(f, kOriginSql, [&](hostdb::Query& q) {
        q.param("origem").setInteger(origin);
        q.param("codigo").setInteger(code);
    });
}

void SavePurchaseFlags(TFormPrincipal& f, long long code, const std::string& compras1,
                       const std::string& compras2, const std::string& compras3,
                       const std::string& obs) {
    if (code < 1000000 || code > 9999999) return;
    const std::array<const std::string*, 3> notes{&compras1, &compras2, &compras3};
    // An empty remark is not "-", so it counts as given and is bound as empty text.
    const bool withRemark = obs != "-";
    bool any = withRemark;
    for (const std::string* note : notes) any = any || !note->empty();
    if (!any) return;

    // With only compras2 and a remark given, the columns are produto, flag2 and observacao.
    // Columns left out keep their stored values in an existing row.
    std::string columns = "Update or Insert into n_compras (produto ";
    std::string values = ") Values (:produto";
    for (std::size_t i = 0; i < 3; ++i) {
        if (notes[i]->empty()) continue;
        columns += ", flag" + std::to_string(i + 1);
        values += ", :flag" + std::to_string(i + 1);
    }
    if (withRemark) {
        columns += ", observacao";
        values += ", :observacao";
    }
    runOnGeral(f, columns + values + ") Matching (Produto) ", [&](hostdb::Query& q) {
        q.param("produto").setInteger(code);
        // The same tests as above, so the parameters bound match the placeholders in the text.
        for (std::size_t i = 0; i < 3; ++i)
            if (!notes[i]->empty()) q.param("flag" + std::to_string(i + 1)).setText(*notes[i]);
        if (withRemark) q.param("observacao").setText(obs);
    });
}

void WriteSixPrices(TFormPrincipal& f, long long code, const persist::Prices& prices) {
    persist::SixPrices row{code, {}};
    // PriceDirectly rounds the same way for the outcome it reports, so the two have to change
    // together.
    for (std::size_t i = 0; i < 6; ++i) row.price[i] = roundToCents(prices[i]);
    persist::WriteSixPrices(f, row);
}

void WriteDerivedPrices(TFormPrincipal& f, long long code, const DerivedPrices& prices) {
    // complete() has to mean that all six prices are present, since each one is dereferenced here.
    if (prices.complete()) {
        persist::Prices all{};
        for (std::size_t i = 0; i < 6; ++i) all[i] = *prices.price[i];
        WriteSixPrices(f, code, all);
        return;
    }
    // The same statement without the columns of the prices that were not derived.
    std::string sql = "Update Produtos Set ";
    // Prices 1 and 3 alone give "Varens1 = :Varens1, Varens3 = :Varens3"; the flag keeps the comma
    // off the first column.
    bool first = true;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!prices.price[i]) continue;
        const std::string column = "Varens" + std::to_string(i + 1);
        sql += (first ? "" : ", ") + column + " = :" + column;
        first = false;
    }
    // With no price derived, the Set list would be empty and the statement invalid.
    if (first) return;
    runOnGeral(f, sql + " Where Codigo = :Codigo", [&](hostdb::Query& q) {
        for (std::size_t i = 0; i < 6; ++i)
            if (prices.price[i])
                q.param("Varens" + std::to_string(i + 1)).setDouble(roundToCents(*prices.price[i]));
        q.param("Codigo").setInteger(code);
    });
}

}  // namespace valtriq::batch
