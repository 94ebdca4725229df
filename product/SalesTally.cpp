/*
 * Sorts each sales row into the footer's running totals. The code picks the table column, tipo
 * decides between transferred and sold quantity, and the row's age decides which of the three
 * periods it counts in. Quantities are aged by dias and values by daysByDate, so one sale can
 * enter a period with its value and not its quantity.
 */
#include "product/SalesTally.h"

#include "model/NumberText.h"
#include "product/FooterCells.h"

namespace valtriq::product {

namespace {

void addWhole(double& cell, double q) {
    cell = roundDecimals(cell + q, 0);
}
void addCents(double& cell, double v) {
    cell = roundDecimals(cell + v, 2);
}

}  // namespace

std::optional<int> tableColumn(long long codigo) {
    if (codigo <= 4999999) return 0;
    // Integer division gives the millions digit: 6010011 / 1000000 - 4 is column 2.
    if (codigo <= 8999999) return static_cast<int>(codigo / 1000000 - 4);
    return std::nullopt;
}

void SalesTally::add(const SalesRow& row) {
    const bool transferRow = row.tipo == "TRANSFERENCIA";
    if (auto column = tableColumn(row.codigo)) {
        if (transferRow) {
            addWhole(transfer[static_cast<std::size_t>(*column)], row.quant);
        } else {
            for (std::size_t p = 0; p < 3; ++p)
                if (row.dias <= cells::kPeriodDays[p])
                    addWhole(quantity[p][static_cast<std::size_t>(*column)], row.quant);
        }
    }
    // Outside the column check, so a cash sale coded 9000000 or more counts here although total()
    // never sees it.
    if (row.pag == 1 && !transferRow)
        for (std::size_t p = 0; p < 3; ++p)
            if (row.dias <= cells::kPeriodDays[p])
                addWhole(quantity[p][cells::kCashColumn], row.quant);
    // Values take every row: transfers and every code range.
    for (std::size_t p = 0; p < 3; ++p)
        if (row.daysByDate <= cells::kPeriodDays[p]) {
            addCents(value[p], row.vendas);
            addCents(profit[p], row.lucro);
            valueAdded[p] = true;
        }
}

double SalesTally::total(int period) const {
    double t = 0;
    for (int c = 0; c < cells::kTableColumns; ++c)
        t += quantity[static_cast<std::size_t>(period)][static_cast<std::size_t>(c)];
    return t;
}

double SalesTally::transferTotal() const {
    double t = 0;
    for (double v : transfer) t += v;
    return t;
}

}  // namespace valtriq::product
