#pragma once
// The product load without a database: the product row and its last calculation record are
// given (from a file, or read beforehand). Used by the headless calculator.

#include "hostdb/Row.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// The code in eCodigo is checked, the form emptied, filled from `product` and restored from
// `lastCalculation` (null: a product never calculated); then the calculation runs and the
// strip is armed. Nothing is read from a database.
void LoadFromRows(TFormPrincipal& f, const hostdb::Row& product,
                  const hostdb::Row* lastCalculation);

}  // namespace valtriq::product
