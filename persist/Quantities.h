#pragma once
// The four quantities of one code, and the switch and site flag of the product: small
// writers that act at once on the selected store.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

// Plain update, or the main store's procedure when the connection is on the main store.
void SetTableQuantities(TFormPrincipal& f, long long codigo, long long quant1, long long quant2,
                        long long quant3, long long quant4);
// The user picked an item of eAutomatico.
void eAutomaticoClick(TFormPrincipal& f);
// The web-site flag of the product and all its promotional codes.
void WriteSiteFlag(TFormPrincipal& f);
// The user ticked or cleared eECommerce; the product load showing its value writes nothing.
void eECommerceClick(TFormPrincipal& f);

}  // namespace valtriq::persist
