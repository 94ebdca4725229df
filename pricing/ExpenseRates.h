#pragma once
// Expense and commission rates by product code band.

#include <optional>
#include <string_view>

namespace valtriq::pricing {

struct ExpenseKind {
    bool generalExpense = true;  // not a tyre, not oil, not a bicycle
    bool isBikeUsada = false;
    bool isCamara = false;
};

// The expense rate of a product code; nullopt when the code falls in no band (the field then
// keeps the rate it holds). Each general band ends at a code ending in 999 998.
std::optional<double> ExpenseRate(long long code, const ExpenseKind& kind);

// The commission percentage stored with a product by the save.
double CommissionRate(long long code, std::string_view nome, std::string_view classe);

}  // namespace valtriq::pricing
