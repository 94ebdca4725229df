#pragma once
// Reminders of the ICMS credit rates that apply to the product's origin, per store.

#include <string>
#include <vector>

#include "workbench/form/LoadedProduct.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::product {

// The texts to show, in order, for a store, a product family, the kind flags and the
// product description.
std::vector<std::string> OriginHintTexts(const std::string& store, const std::string& filo,
                                         const ProductKind& kind, const std::string& descricao);

// Shows the hints of the loaded product, one information box after another.
void ShowOriginHints(FormContext& f);

}  // namespace valtriq::product
