#include "CalculatedStore.h"

#include <algorithm>

#include "Calculator.h"
#include "ProductRow.h"
#include "schema/demo/StoreRows.h"

namespace valtriq::demo {

namespace {

// The purchase that puts the product's output cost near its cost share of the cash price.
// The order is invoiced at its own value and the cost grows in step with it, so two
// calculations give the slope; the order never falls below a quarter of the price.
CalcRecord steeredPurchase(WorkbenchCalculator& calculator, const hostdb::Row& row,
                           const DemoProduct& p, double cash) {
    const double low = cash * 0.25, high = cash * 0.5;
    const double costLow = calculator.calculate(row, purchaseOf(p, low)).custoSaida;
    const double costHigh = calculator.calculate(row, purchaseOf(p, high)).custoSaida;
    const double slope = (costHigh - costLow) / (high - low);
    const double pedido = slope > 0 ? low + (p.costShare * cash - costLow) / slope : low;
    return purchaseOf(p, std::max(low, pedido));
}

}  // namespace

std::vector<Family> calculatedFamilies(const DemoStore& store) {
    std::vector<Family> families = buildFamilies(store);
    WorkbenchCalculator calculator(store);
    for (Family& f : families) {
        const hostdb::MapRow row = productRow(store, f, f.product->code, f.prices);
        f.calc =
            calculator.calculate(row, steeredPurchase(calculator, row, *f.product, f.prices.p[0]));
        // A promotional code loads with the last calculation of its normal code.
        for (PromoRow& r : f.promos)
            r.calc = calculator.calculate(productRow(store, f, r.code, r.prices), f.calc);
    }
    return families;
}

void writeCalculatedStore(std::ostream& out, const DemoStore& store, std::string_view user) {
    writeStore(out, store, calculatedFamilies(store), user);
}

}  // namespace valtriq::demo
