#pragma once
// Counter margins, the second counter price, the automatic/manual switch and the
// out-of-state prices.

#include "workbench/TFormPrincipal.h"

namespace valtriq::pricing {

// eDifBalcao1/2 := (1 - eCusto / counter price) x 100. A counter price of 0 leaves its margin
// as it was and, while a product is on the window, is reported to the window's error handler
// (once, until both margins can be worked out again); the load or calculation that changed
// the cost or the price goes on, as a product without a counter price must not stop it.
void CounterMargins(TFormPrincipal& f);
// Entering VlBalcao6 (or eDifBalcao2) replaces it by a fixed mark-up on VlBalcao5.
void VlBalcao6Enter(TFormPrincipal& f);
// Shared by chCalculado and chPrecoPadrao.
void chCalculadoClick(TFormPrincipal& f);
void btCalcularClick(TFormPrincipal& f);

// Leaving vlrFora2 derives the other three out-of-state prices from it.
void vlrFora2Exit(TFormPrincipal& f);
// Refills the promotional-table row with the out-of-state or the in-state prices of the
// rows that derive from the loaded product. Reads the database through Qry_Geral.
void chForaClick(TFormPrincipal& f);

}  // namespace valtriq::pricing
