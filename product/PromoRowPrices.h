#pragma once
// The promotional-table row with in-state or out-of-state prices.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// Refills the promotional-table row with the out-of-state or the in-state prices of the
// rows that derive from the loaded product. Reads the database through Qry_Geral.
void chForaClick(TFormPrincipal& f);

}  // namespace valtriq::product
