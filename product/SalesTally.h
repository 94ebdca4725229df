#pragma once
// The running totals of the sales footer: quantities per period and price table, cash
// sales, transfers, sales value and profit. Each cell keeps its total at display precision:
// quantities in whole units, values in hundredths, rounded after every addition.

#include <array>
#include <optional>
#include <string>

namespace valtriq::product {

// One result row of the sales query: one code, one day, one order type, one payment type.
struct SalesRow {
    long long codigo = 0;
    double quant = 0;
    long long dias = 0;        // days since the sale, as the database counts them
    long long daysByDate = 0;  // today minus the sale's date, as this machine counts them
    std::string tipo;
    long long pag = 0;
    double vendas = 0;
    double lucro = 0;
};

// 0 for Normal (codes up to 4999999), 1..4 for the tables 50 000 to 80 000; none from
// 9000000 up.
std::optional<int> tableColumn(long long codigo);

struct SalesTally {
    // [period][column]: the five table columns and the cash column.
    std::array<std::array<double, 6>, 3> quantity{};
    std::array<double, 5> transfer{};
    std::array<double, 3> value{};
    std::array<double, 3> profit{};
    // A period's value cells show "0" until a row adds to them.
    std::array<bool, 3> valueAdded{};

    void add(const SalesRow& row);
    // Total of a period: the five table columns (cash sales are already in them).
    double total(int period) const;
    double transferTotal() const;
};

}  // namespace valtriq::product
