#pragma once
// The rows the workbench's load reads for a demo code, built from the same facts the
// printed SQL holds: the product query's row and the code's Calculo row.

#include "hostdb/Row.h"
#include "schema/demo/Calculation.h"
#include "schema/demo/Family.h"

namespace valtriq::demo {

// What the product query returns for `code` (the family's normal code or one of its
// promotional codes, whose six prices are `prices`): the code's own prices with the
// descriptive data, stock and taxes of the normal product, its promotion flags and the
// codes of its promotional rows. The code's stored costs and dollar quotes are left out:
// the calculation that follows the load replaces the costs, and the quotes take no part.
hostdb::MapRow productRow(const DemoStore& store, const Family& f, int code,
                          const SixPrices& prices);

// A calculation record as the load reads it back from table Calculo.
hostdb::MapRow calculationRow(const CalcRecord& r);

}  // namespace valtriq::demo
