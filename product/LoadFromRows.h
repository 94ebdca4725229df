#pragma once
// The product load without a database: the product row and its last calculation record are
// given (from a file, or read beforehand), and stand for the store's database. Used by the
// headless calculator.

#include "hostdb/Row.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::product {

// The load of the code in eCodigo, reading the given rows where the window reads the store's
// database: the code is checked, the form emptied, filled from `product` and restored from
// `lastCalculation` (null: a product never calculated); then the calculation runs and the
// strip is armed. A code other than the product row's `Codigo` is not found, as a code the
// store lacks.
void LoadFromRows(FormContext& f, const hostdb::Row& product, const hostdb::Row* lastCalculation);

}  // namespace valtriq::product
