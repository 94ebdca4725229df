#pragma once
// Registers the product lookup's handlers on the workbench window.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {
void bindProduct(TFormPrincipal& f);
}  // namespace valtriq::product

namespace valtriq {
using product::bindProduct;
}
