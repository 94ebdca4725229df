#pragma once
// Filling the form and the loaded-product values from one product row, whether the row
// comes from the product query or from a file.

#include <string>

#include "hostdb/Row.h"
#include "workbench/form/LoadedProduct.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::product {

// The kind of product, from its class, its name and its description (name, blank,
// manufacturer). All tests are case-sensitive.
ProductKind KindOf(long long classeId, const std::string& nome, const std::string& descricao);

// The price fields locked when the product's promotion is restricted and the user may not
// reprice it; unlocked otherwise.
void ApplyPromotionRule(FormContext& f);

// Resets the loaded values and kind flags and fills them and the form from the row.
void FillFromProductRow(FormContext& f, const hostdb::Row& row);

}  // namespace valtriq::product
