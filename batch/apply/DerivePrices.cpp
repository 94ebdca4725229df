/*
 * Turns one given price into as many of the six as the code allows. ladderOf supplies prices 1, 3
 * and 4 from the factors of the code's table, DerivePrices adds the counter prices, and rounding
 * comes last so that each factor works on unrounded values. A slot that no step fills stays
 * absent.
 */
#include "batch/apply/DerivePrices.h"

#include <algorithm>

#include "batch/list/ColumnLayout.h"
#include "model/NumberText.h"
#include "pricing/TermPrices.h"

namespace valtriq::batch {

namespace {

struct Ladder {
    double p1, p3, p4;
};

std::optional<Ladder> ladderOf(long long code, double x) {
    const std::optional<PriceGroup> group = priceGroupOfCode(code);
    if (!group) return std::nullopt;
    switch (*group) {
        case PriceGroup::Normal:
            // For x = 100 this gives 95.50, 102.50 and 105.00; the counters then become 105.00 and
            // 110.25.
            return Ladder{x - x * 0.045, x + x * 0.025, x + x * 0.05};
        case PriceGroup::T50000: {
            const double p3 = x / 0.985;
            return Ladder{x * 0.97, p3, p3 / 0.985};
        }
        case PriceGroup::T70000: {
            const double p3 = x * 1.01;
            return Ladder{x - x * 0.01, p3, p3 * 1.01};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

bool DerivedPrices::complete() const {
    return std::all_of(price.begin(), price.end(), [](const auto& p) { return p.has_value(); });
}

double roundToCents(double value) {
    return roundHalfEven2(value);
}

DerivedPrices DerivePrices(long long code, double x, bool bikeStore) {
    std::array<std::optional<double>, 6> p;
    if (priceGroupOfCode(code) == PriceGroup::T60000) {
        // One price on every term and at the counter, at a bicycle store too.
        p.fill(x);
        // Otherwise the bicycle-store step below would overwrite the last two of the six equal
        // prices.
        bikeStore = false;
    }
    p[1] = x;
    if (const std::optional<Ladder> l = ladderOf(code, x)) {
        p[0] = l->p1;
        p[2] = l->p3;
        p[3] = l->p4;
        p[4] = l->p4;
        p[5] = l->p4 * 1.05;
    }
    // Must come after the ladder, whose counter prices it replaces; a code without a ladder gets
    // its counters here alone.
    if (bikeStore) {
        // The same bands as the counter price of a bicycle store's own calculation.
        p[4] = x * pricing::CounterFactor(x);
        p[5] = *p[4] * 1.1;
    }
    DerivedPrices d;
    for (std::size_t i = 0; i < 6; ++i)
        if (p[i]) d.price[i] = roundToCents(*p[i]);
    return d;
}

}  // namespace valtriq::batch
