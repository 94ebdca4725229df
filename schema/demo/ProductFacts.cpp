/*
 * Derives a product's settings, promotion flags and out-of-state prices from its catalogue row,
 * its position and the store. Nothing is random: remainders of the position spread the variants,
 * including empty values, so the same input gives the same facts.
 */
#include "schema/demo/ProductFacts.h"

#include <string_view>

#include "schema/demo/Sql.h"

namespace valtriq::demo {

ProductFacts factsOf(const Family& f) {
    const DemoProduct& p = *f.product;
    const int i = f.index;
    const bool monophase = std::string_view(p.cstPis) == "04";
    const bool imported = p.origem == 1;
    ProductFacts facts;
    // The first test wins: index 3 gives "NAO", index 5 gives empty, and index 38, which meets
    // both, gives "NAO".
    facts.calcAuto = i % 7 == 3 ? "NAO" : (i % 11 == 5 ? "" : "SIM");
    // Moved in from a string of its own: GCC 12 takes a one-letter literal assigned at -O3
    // for an overlapping copy.
    facts.site = std::string(i % 3 == 0 ? "S" : (i % 5 == 1 ? "" : "N"));
    facts.cat = i % 9 == 4 ? 80 : (i % 13 == 6 ? 0 : 100);
    facts.embalagem = std::string_view(p.unidade) == "LT" ? 12 : 1;
    facts.quantMaxima = i % 4 == 0 ? 10 : 0;
    facts.dolarEntrada = imported ? 5.12 : 0;
    facts.dolarEntradaCalculado = imported ? 5.15 : 0;
    facts.pisSaida = monophase ? 0 : 1.65;
    facts.cofinsSaida = monophase ? 0 : 7.6;
    return facts;
}

std::optional<PromotionFlags> promotionFlagsOf(const DemoStore& store, const Family& f) {
    const int i = f.index;
    const bool showcase = f.product->code == kShowcaseCode && store.index == 0;
    // An odd sum means no row. The showcase product is exempt in the store with index 0, wherever
    // it stands in the catalogue.
    if (!showcase && (i + store.index) % 2 != 0) return std::nullopt;
    static const char* const abc[] = {"A", "B", "C"};
    const int flag2s[] = {30, 10, 20, 0};
    return PromotionFlags{{(i % 3) * 4, flag2s[i % 4], i % 7, (i * 3) % 10, 0, i % 2},
                          i % 5 == 4 ? "" : abc[i % 3]};
}

std::array<double, 4> outOfStatePrices(const DemoStore& store, const SixPrices& prices) {
    if (store.store != Store::Dorvalex) return {0, 0, 0, 0};
    // A second price of 100.00 becomes 106.00, giving 101.23, 106.00, 108.65 and 111.30.
    const double p2 = round2(prices.p[1] * 1.06);
    // Stored to the cent.
    return {round2(p2 - p2 * 4.5 / 100), p2, round2(p2 * 2.5 / 100 + p2),
            round2(p2 * 5 / 100 + p2)};
}

}  // namespace valtriq::demo
