#pragma once
// A product of one store with everything the demo writes for it: its six prices, its
// promotional codes, its calculation and its goods received. The calculations are left
// empty here: the workbench's own calculation fills them (tools/valtriq-demo-data).

#include <string>
#include <vector>

#include "schema/demo/Calculation.h"
#include "schema/demo/Catalog.h"
#include "schema/demo/DemoRandom.h"
#include "schema/demo/PriceLadder.h"

namespace valtriq::demo {

struct PromoRow {
    int table;  // 5..9
    int code;
    SixPrices prices;
    int quant[4];
    CalcRecord calc;  // what loading this code shows
};

struct Arrival {
    int daysAgo;
    int quant;
    std::string obs;
    std::string fornecedor;  // empty for entries without a supplier
    int codFornecedor;       // 0 for none
    bool purchase;           // a purchase or an assembly: may be the last arrival
};

struct Family {
    const DemoProduct* product;
    int index;  // position in the catalogue
    SixPrices prices;
    CalcRecord calc;  // what loading the product shows
    std::vector<PromoRow> promos;
    int stock;
    std::vector<Arrival> arrivals;  // oldest first
    int lastArrival = -1;           // index into arrivals, -1 when none qualifies
};

std::vector<Family> buildFamilies(const DemoStore& store);

// The product the demo shows off: codes in all five tables and a year of daily sales.
inline constexpr int kShowcaseCode = 1010011;

}  // namespace valtriq::demo
