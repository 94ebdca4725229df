#pragma once
// What the main store charges for the typed code and the profit of its last calculation
// there, whichever store is selected.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// Records the connection's database as the home database, reads the main store's prices
// and returns to the home database unless the main store is the selected one.
void ReadVarensPrices(TFormPrincipal& f);

}  // namespace valtriq::product
