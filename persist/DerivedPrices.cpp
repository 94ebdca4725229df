/*
 * Builds the six prices and the cost that a table receives. formPrices copies the form as it
 * stands; the derive functions compute each price from the form or from an earlier, already
 * rounded price, so the assignments must keep their order. The cost comes last because TableCost
 * works on the rounded cash price, and that call locks eDespesas on the form.
 */
#include "persist/DerivedPrices.h"

#include "controls/Principal.h"
#include "persist/Costs.h"
#include "persist/PricingCalls.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

// Same order as TablePrices::price; the shared index is the only link between them.
constexpr id::Number kPriceFields[] = {VlCalculado1, VlCalculado2, VlCalculado3,
                                       VlCalculado4, VlBalcao5,    VlBalcao6};

// The cash price less the 7 % that every promotional table starts from.
double discounted(const FormContext& f) {
    const double v1 = f.w.number(VlCalculado1);
    return v1 - v1 * 0.07;
}

double counterFactor(const FormContext& f) {
    return f.state.IsBikeStore ? 1.13 : 1.08;
}

}  // namespace

TablePrices formPrices(const FormContext& f) {
    TablePrices p;
    for (std::size_t i = 0; i < 6; ++i) p.price[i] = f.w.number(kPriceFields[i]);
    p.cost = f.w.number(eCusto);
    return p;
}

TablePrices derive50000(FormContext& f) {
    const auto R = [&f](double x, double previous) { return roundToStandard(f, x, previous); };
    const bool special = f.kind.SpecialKind();
    const double d = discounted(f);
    TablePrices p;
    auto& P = p.price;
    // A VlCalculado1 of 1000 gives d = 930 and 930 - 27.9 = 902.1 before rounding.
    P[0] = R(d - d * 0.03, 0);
    P[1] = R(P[0] / (special ? 0.99 : 0.97), P[0]);
    P[2] = R(P[1] / (special ? 0.985 : 0.975), P[1]);
    P[3] = R(P[1] / (special ? 0.98 : 0.95), P[2]);  // from the 30-day price, as the ladder
    P[4] = R(P[3] * 1.03, P[3]);
    P[5] = R(P[3] * counterFactor(f), P[3]);
    p.cost = TableCost(f, PriceTable::T50000, P[0]);
    return p;
}

TablePrices derive60000(FormContext& f) {
    TablePrices p;
    const double cash = roundToStandard(f, discounted(f) * 0.99, 0);
    // One price for all six terms: 1000 on the form becomes 930 * 0.99 = 920.7 before rounding.
    p.price.fill(cash);
    p.cost = TableCost(f, PriceTable::T60000, cash);
    return p;
}

TablePrices derive70000(FormContext& f, double previousCash60) {
    const auto R = [&f](double x, double previous) { return roundToStandard(f, x, previous); };
    TablePrices p;
    auto& P = p.price;
    P[0] = R(discounted(f), previousCash60);
    P[1] = R(P[0] * 1.01, P[0]);
    P[2] = R(P[1] * 1.01, P[1]);
    P[3] = R(P[2] * 1.01, P[2]);
    P[4] = R(P[3] * 1.03, P[3]);
    // Computed from P[3], not P[4]: with P[3] at 200 and a factor of 1.08 it is 216, against 206
    // for the first counter price, before rounding.
    P[5] = R(P[3] * counterFactor(f), P[4]);  // floor: the first counter price
    p.cost = TableCost(f, PriceTable::T70000, P[0]);
    return p;
}

TablePrices derive90000(FormContext& f) {
    const auto R = [&f](double x, double previous) { return roundToStandard(f, x, previous); };
    const TablePrices own = formPrices(f);
    TablePrices p;
    auto& P = p.price;
    // No 7 % comes off here: the form's prices are only rounded again, one after the other.
    P[0] = R(own.price[0], 0);
    for (std::size_t i = 1; i < 6; ++i) P[i] = R(own.price[i], P[i - 1]);
    p.cost = TableCost(f, PriceTable::T90000, P[0]);
    return p;
}

}  // namespace valtriq::persist
