#pragma once
// What the demo says of a product beyond the catalogue: its settings, its flags and its
// out-of-state prices. The rows printed for the databases and the rows the workbench's
// calculation is fed with both take them from here, so the two cannot disagree.

#include <array>
#include <optional>
#include <string>

#include "schema/demo/Catalog.h"
#include "schema/demo/Family.h"

namespace valtriq::demo {

struct ProductFacts {
    std::string calcAuto;  // "SIM", "NAO" or empty (null in the row)
    std::string site;      // "S", "N" or empty (null in the row)
    int cat;               // 100, 80 or 0
    int embalagem;
    int quantMaxima;  // the four quantities of the normal code
    double dolarEntrada, dolarEntradaCalculado;
    double pisSaida, cofinsSaida;  // sale rates stored with the product
};
ProductFacts factsOf(const Family& f);

// The product's promotion flags (table N_Promocao); not every product has a row.
struct PromotionFlags {
    std::array<int, 6> flag;
    std::string abc;  // may be empty, never null
};
std::optional<PromotionFlags> promotionFlagsOf(const DemoStore& store, const Family& f);

// The four out-of-state prices of a code; only the store that sells to other states keeps
// them, the others hold 0.
std::array<double, 4> outOfStatePrices(const DemoStore& store, const SixPrices& prices);

}  // namespace valtriq::demo
