#pragma once
// Putting the form back to its empty state between products.

namespace valtriq {
class FormContext;
}

namespace valtriq::product {

// The purchase, tax and price fields back to their empty values.
void ResetInputs(FormContext& f);
// The header of the loaded product (code, description, items, the used-bicycle note) and
// its stock emptied.
void ClearProductHeader(FormContext& f);
// The footer, the arrival cells and the promotional-table strip emptied.
void ClearInfoPanels(FormContext& f);
// The footer and its arrival cells emptied; the strip keeps what the load put there, since
// the save reads it.
void ClearFooter(FormContext& f);

}  // namespace valtriq::product
