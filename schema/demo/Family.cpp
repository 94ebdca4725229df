/*
 * Builds one demo store product by product in catalogue order: prices scaled by the store's
 * factor, promotional codes derived from the normal cash price, then a stock level and a history
 * of goods received. One random source, seeded from the store code, runs through the whole pass,
 * so an added, removed or reordered draw changes what later products get. The calculation records
 * are left for the caller to fill.
 */
#include "schema/demo/Family.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace valtriq::demo {
namespace {

struct Supplier {
    const char* name;
    int code;
};

// Imported products share one importer. The others are spread over four distributors by
// manufacturer: id 6 gives entry 2. fabricanteId must not be negative, as it becomes an array
// index.
Supplier supplierFor(const DemoProduct& p) {
    static const Supplier distributors[] = {
        {"DISTRIBUIDORA SÃO JORGE DE MOTOPEÇAS LTDA", 3101},
        {"MOTOPARTS COMÉRCIO ATACADISTA LTDA", 3102},
        {"CICLO SUL DISTRIBUIDORA", 3103},
        {"AUTOPEÇAS IRMÃOS MACEDO LTDA", 3104},
    };
    if (p.origem == 1) return {"IMPORTADORA ATLÂNTICO LTDA", 3201};
    return distributors[p.fabricanteId % 4];
}

SixPrices flat(double c) {
    SixPrices s{};
    std::fill(std::begin(s.p), std::end(s.p), c);
    return s;
}

std::vector<PromoRow> promosOf(const DemoProduct& p, const SixPrices& normal) {
    std::vector<PromoRow> rows;
    // Worked out even when the product has no 50 000 code, because the 80 000 price is set against
    // it.
    double cash50 = onLadder(normal.p[0] * 0.90);
    for (int table = 5; table <= 9; ++table) {
        // Table 5 tests bit 0 and table 9 tests bit 4, matching TableBit.
        if (!(p.tables & (1u << (table - 5)))) continue;
        PromoRow row{};
        row.table = table;
        row.code = promoCode(p.code, table);
        switch (table) {
            case 5:
                row.prices = termPrices(cash50);
                row.quant[0] = 2, row.quant[1] = 5, row.quant[2] = 10, row.quant[3] = 10;
                break;
            case 6:
                // One price for all six terms, so termPrices is not used here.
                row.prices = flat(onLadder(normal.p[0] * 0.93));
                std::fill(std::begin(row.quant), std::end(row.quant), 3);
                break;
            case 7:
                row.prices = termPrices(onLadder(normal.p[0] * 0.95));
                row.quant[0] = 1, row.quant[1] = 2, row.quant[2] = 3, row.quant[3] = 4;
                break;
            case 8:
                // The 80 000 price is kept at or above the 50 000 one, except for one product
                // that shows the refusal when its box is ticked.
                row.prices = termPrices(p.code == 1010059 ? onLadder(cash50 * 0.9)
                                                          : onLadder(cash50 * 1.03, cash50));
                std::fill(std::begin(row.quant), std::end(row.quant), 6);
                break;
            default:
                row.prices = termPrices(onLadder(normal.p[0] * 0.97));
                std::fill(std::begin(row.quant), std::end(row.quant), 1);
                break;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<Arrival> arrivalsOf(const DemoProduct& p, int stock, DemoRandom& rng) {
    std::vector<Arrival> list;
    const Supplier s = supplierFor(p);
    const bool assembled = std::string_view(p.nome).starts_with("BICICLETA") &&
                           std::string_view(p.classe) == "BICICLETAS";
    const int count = rng.between(3, 7);
    int day = rng.between(300, 360);
    // Spreads the purchases evenly over the year: a first day of 330, a draw of 30 and 4 purchases
    // give a step of 100, so 330, 230, 130 and 30 days ago. count is at least 3, which keeps the
    // divisor above zero. The step is at least 43, so the extra entries dated one and two days
    // after a purchase still come before the next one.
    const int step = (day - rng.between(3, 40)) / (count - 1);
    for (int k = 0; k < count; ++k) {
        const int quant = std::max(1, stock / 3 + rng.between(0, std::max(1, stock / 4)));
        if (assembled && k % 2 == 1) {
            list.push_back({day, rng.between(1, 2), "MONTAGEM - ENTRADA", "", 0, true});
        } else {
            list.push_back({day, quant,
                            "LANCAMENTO NF-E " + std::to_string(rng.between(10000, 99999)), s.name,
                            s.code, true});
        }
        if (k == count / 2)  // a stock count and a manual entry between the purchases
            list.push_back(
                {day - 1, rng.between(1, 3) * (rng.chance(0.5) ? -1 : 1), "BALANÇO", "", 0, false});
        if (k == 1) list.push_back({day - 2, 1, "LANCAMENTO MANUAL - ACERTO", "", 0, false});
        day -= step;
    }
    return list;
}

}  // namespace

std::vector<Family> buildFamilies(const DemoStore& store) {
    DemoRandom rng = DemoRandom::forText(store.code, 17);
    std::vector<Family> families;
    const auto& products = catalog();
    for (std::size_t i = 0; i < products.size(); ++i) {
        const DemoProduct& p = products[i];
        Family f{};
        f.product = &p;
        f.index = static_cast<int>(i);
        f.prices = termPrices(p.price * store.priceFactor);
        f.promos = promosOf(p, f.prices);
        // A store with a salesFactor of 0.5 holds the catalogue stock, give or take 3; results
        // below 0 become 0.
        f.stock = std::max(0, static_cast<int>(std::lround(p.stock * (0.5 + store.salesFactor))) +
                                  rng.between(-3, 3));
        // A used bike and a few others never arrived in this store.
        const bool noArrivals = p.classeId == 1016 || (f.index + store.index) % 11 == 7;
        // Passing at least 4 gives purchases of 1 or 2 units even when the stock is 0.
        if (!noArrivals) f.arrivals = arrivalsOf(p, std::max(f.stock, 4), rng);
        // Searches from the newest end, so the first hit is the latest purchase or assembly; a
        // product without arrivals keeps -1.
        for (int k = static_cast<int>(f.arrivals.size()) - 1; k >= 0; --k)
            if (f.arrivals[k].purchase) {
                f.lastArrival = k;
                break;
            }
        families.push_back(std::move(f));
    }
    return families;
}

}  // namespace valtriq::demo
