#pragma once
// The cost side of a promotional price: expense rate by table, output cost.

#include "persist/TableName.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::persist {

// Expense rate in percent of a table for the loaded product; locks eDespesas.
double ExpenseRate(FormContext& f, PriceTable table);
// Output cost of a price in a promotional table, from the form's tax fields.
double TableCost(FormContext& f, PriceTable table, double price);

}  // namespace valtriq::persist
