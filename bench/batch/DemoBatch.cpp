/*
 * Prepares a workbench on the demo store and a batch list of any length for the benchmarks to
 * apply. The store is generated as SQL and run into the fixture database, then its products are
 * read back, so the list's current prices are those the store holds. Each list row is filled from
 * one product, with new prices derived from the old.
 */
#include "bench/batch/DemoBatch.h"

#include <sstream>
#include <vector>

#include "batch/list/ColumnLayout.h"
#include "schema/demo/Catalog.h"
#include "tools/valtriq-demo-data/CalculatedStore.h"

namespace valtriq::bench {

using namespace valtriq::batch;

namespace {

struct Code {
    long long codigo, referencia;
    std::array<double, 6> price;
};

// The order by code makes the list come out the same each time it is built from the same store.
std::vector<Code> codesOf(test::FixtureDatabase& db) {
    std::vector<Code> codes;
    for (const auto& row : db.rows("SELECT CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, "
                                   "VARENS4, VARENS5, VARENS6 FROM PRODUTOS ORDER BY CODIGO")) {
        Code c{row["CODIGO"].asInteger(), row["CODIGO_REFERENCIA"].asInteger(), {}};
        for (int k = 1; k <= 6; ++k)
            c.price[static_cast<std::size_t>(k - 1)] = row["VARENS" + std::to_string(k)].asDouble();
        codes.push_back(c);
    }
    return codes;
}

}  // namespace

DemoBatch::DemoBatch(std::size_t rows) {
    std::ostringstream sql;
    demo::writeCalculatedStore(sql, *demo::findStore("VARENS"), "DEMO");
    wb.db.exec(sql.str());
    wb.state.PermissaoCalculoNegativo = true;
    // Standard prices ending in ,90 up to 2 000.
    std::vector<double> standard;
    // Gives 0.9, 1.9 and so on up to 1999.9.
    for (int v = 1; v <= 2000; ++v) standard.push_back(v - 0.1);
    wb.f().tbPrecosPadrao.assign(standard);
    wb.w().modify("chPrecoPadrao", [](Control& c) { c.checked = true; });

    const std::vector<Code> codes = codesOf(wb.db);
    list.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        // Starts again at the first product when the list is longer than the store: with 500
        // products, row 500 takes the same one as row 0. The store must hold at least one.
        const Code& c = codes[i % codes.size()];
        const std::size_t r = list.append();
        // The code's price group decides which of the optional columns below are filled; the two
        // branches set different ones.
        const bool normal = priceGroupOfCode(c.codigo) == PriceGroup::Normal;
        list.set(r, Field::Codigo, c.codigo);
        list.set(r, Field::CodRef, c.referencia);
        list.set(r, Field::Produto, "PRODUTO " + std::to_string(c.codigo));
        list.set(r, Field::Empresa, std::string("VARENS"));
        list.set(r, Field::RegraPrecoCalculo, static_cast<long long>(RuleIndividual));
        for (int k = 1; k <= 6; ++k)
            list.set(r, preco(k), c.price[static_cast<std::size_t>(k - 1)]);
        // Only the first four prices get a new value, 5% above the current one (100 becomes 105);
        // the fifth and sixth have just their current price set.
        for (int k = 1; k <= 4; ++k)
            list.set(r, novoPreco(k), c.price[static_cast<std::size_t>(k - 1)] * 1.05);
        list.set(r, Field::ABC, std::string(normal ? "B" : "-"));
        list.set(r, Field::Obs, std::string(normal ? "rever" : "-"));
        if (normal) {
            list.set(r, Field::Flag3, std::string("7"));
            list.set(r, Field::Compras1, std::string("S"));
            list.set(r, Field::Origem, 1LL);
        } else {
            list.set(r, Field::Tabela, std::string("S"));
            list.set(r, Field::Quantidade, std::string("12"));
        }
    }
}

}  // namespace valtriq::bench
