#pragma once
// Putting the form back to its empty state between products.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// The purchase, tax and price fields back to their empty values.
void ResetInputs(TFormPrincipal& f);
// The header of the loaded product (code, description, items, the used-bicycle note) and
// its stock emptied.
void ClearProductHeader(TFormPrincipal& f);
// The footer, the arrival cells and the promotional-table strip emptied.
void ClearInfoPanels(TFormPrincipal& f);
// The footer and its arrival cells emptied; the strip keeps what the load put there, since
// the save reads it.
void ClearFooter(TFormPrincipal& f);

}  // namespace valtriq::product
