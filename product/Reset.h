#pragma once
// Putting the form back to its empty state between products.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// The purchase, tax and price fields back to their empty values.
void ResetInputs(TFormPrincipal& f);
// The footer, the arrival cells and the promotional-table strip emptied.
void ClearInfoPanels(TFormPrincipal& f);

}  // namespace valtriq::product
