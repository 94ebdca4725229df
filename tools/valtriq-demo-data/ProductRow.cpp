/*
 * Turns the demo's facts and a calculation record into rows held in memory and keyed by column
 * name. The product row is gathered from the family's product, the facts derived from the family,
 * the six prices passed in and the store's promotion flags; the calculation row is copied from one
 * record. No state is kept between calls. The column names are the contract with whoever reads the
 * rows, so a renamed column must change on both sides.
 */
#include "ProductRow.h"

#include <string>

#include "schema/demo/ProductFacts.h"

namespace valtriq::demo {

namespace {

using hostdb::Field;

// A text column: the demo prints an empty text as NULL.
Field text(std::string_view value) {
    return value.empty() ? Field::null() : Field::text(std::string(value));
}

}  // namespace

hostdb::MapRow productRow(const DemoStore& store, const Family& f, int code,
                          const SixPrices& prices) {
    const DemoProduct& p = *f.product;
    const ProductFacts facts = factsOf(f);
    hostdb::MapRow row;
    // For a promotional code these two differ: the first is the code asked for, the second the
    // normal product's code. For the normal code they are equal.
    row.set("Codigo", Field::integer(code));
    row.set("Codigo_Referencia", Field::integer(p.code));
    row.set("Nome", text(p.nome));
    row.set("Tipo", text(p.tipo));
    row.set("Cor", text(p.cor));
    row.set("Classe", text(p.classe));
    row.set("classe_id", Field::integer(p.classeId));
    row.set("Estoque", Field::integer(f.stock));
    row.set("Filo", text(p.filo));
    row.set("Origem", Field::integer(p.origem));
    row.set("Fabricante", text(p.fabricante));
    row.set("Unidade", text(p.unidade));
    row.set("Embalagem", Field::integer(facts.embalagem));
    row.set("quant1", Field::integer(facts.quantMaxima));
    row.set("Ipi_Saida", Field::real(p.ipiSaida));
    row.set("PIS_Saida", Field::real(facts.pisSaida));
    row.set("cofins_Saida", Field::real(facts.cofinsSaida));
    row.set("cst_icms", text(p.cstIcms));
    row.set("cst_pis", text(p.cstPis));
    row.set("Dolar_Entrada", Field::real(facts.dolarEntrada));
    row.set("Dolar_Entrada_Calculado", Field::real(facts.dolarEntradaCalculado));
    // The query's defaults for a product without these settings.
    row.set("Calc_Auto", Field::text(facts.calcAuto.empty() ? "SIM" : facts.calcAuto));
    row.set("Site", Field::text(facts.site.empty() ? "N" : facts.site));
    // Zero counts as not set, so a product cannot carry a real 0 here: 0 becomes 100, while 40
    // stays 40.
    row.set("Cat", Field::real(facts.cat == 0 ? 100 : facts.cat));

    // Columns count from 1 and the array from 0, so p[0] goes to Varens1 and p[5] to Varens6.
    for (int i = 0; i < 6; ++i) row.set("Varens" + std::to_string(i + 1), Field::real(prices.p[i]));
    // Derived from the six prices passed in, not from the normal product's, so a promotional code
    // gets out-of-state prices that belong to its own.
    const auto fora = outOfStatePrices(store, prices);
    for (int i = 0; i < 4; ++i)
        row.set("Voltamire" + std::to_string(i + 1),
                Field::real(fora[static_cast<std::size_t>(i)]));

    // The flags may be missing. The six number columns are then still present and hold 0, while
    // flagAbc is NULL, so a reader finds the same columns either way.
    const auto flags = promotionFlagsOf(store, f);
    for (int i = 0; i < 6; ++i)
        row.set("flag" + std::to_string(i + 1),
                Field::integer(flags ? flags->flag[static_cast<std::size_t>(i)] : 0));
    row.set("flagAbc", flags ? Field::text(flags->abc) : Field::null());

    // The column name is the table number with a 0 appended: table 50 gives cod500. Only tables in
    // the family's promotional rows get a column; for others the row has none.
    for (const PromoRow& r : f.promos)
        row.set("cod" + std::to_string(r.table) + "0", Field::integer(r.code));
    return row;
}

// Copies the record unchanged, without rounding or computing. Every value is stored as a real
// except CAT, an integer, and Novo_Calculo, a constant text that does not come from the record.
hostdb::MapRow calculationRow(const CalcRecord& r) {
    hostdb::MapRow row;
    const auto number = [&row](const char* column, double value) {
        row.set(column, Field::real(value));
    };
    row.set("Novo_Calculo", Field::text("S"));
    number("Nota_Fiscal", r.notaFiscal);
    number("Pedido", r.pedido);
    number("IPI", r.ipi);
    number("Vlr_IPI", r.vlrIpi);
    number("Substituicao", r.substituicao);
    number("Vlr_Financeiro", r.vlrFinanceiro);
    number("Frete", r.frete);
    number("Vlr_Frete", r.vlrFrete);
    number("ICM_Entrada", r.icmEntrada);
    number("Vlr_ICME", r.vlrIcme);
    number("PIS", r.pis);
    number("Vlr_PIS", r.vlrPis);
    number("Cofins", r.cofins);
    number("Vlr_Cofins", r.vlrCofins);
    number("Valor_Fabrica", r.valorFabrica);
    row.set("CAT", Field::integer(r.cat));
    number("ICM_Saida", r.icmSaida);
    number("Vlr_ICMS", r.vlrIcms);
    number("Pis_Saida", r.pisSaida);
    number("Cofins_Saida", r.cofinsSaida);
    number("IPI_Saida", r.ipiSaida);
    number("Vlr_IPI_Saida", r.vlrIpiSaida);
    number("Despesa", r.despesa);
    number("Custo_Saida", r.custoSaida);
    // Column and field names differ here: Vlr_Filial is filled from custoFilial.
    number("Vlr_Filial", r.custoFilial);
    number("Lucro", r.lucro);
    return row;
}

}  // namespace valtriq::demo
