#pragma once
// Counter margins, the second counter price, the automatic/manual switch and the
// out-of-state prices.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

// eDifBalcao1/2 := (1 - eCusto / counter price) x 100. A counter price of 0 leaves its margin
// as it was and, while a product is on the window, is reported to the window's error handler
// (once, until both margins can be worked out again); the load or calculation that changed
// the cost or the price goes on, as a product without a counter price must not stop it.
void CounterMargins(FormContext& f);
// Entering VlBalcao6 (or eDifBalcao2) replaces it by a fixed mark-up on VlBalcao5.
void VlBalcao6Enter(FormContext& f);
// Shared by chCalculado and chPrecoPadrao.
void chCalculadoClick(FormContext& f);
void btCalcularClick(FormContext& f);

// Leaving vlrFora2 derives the other three out-of-state prices from it.
void vlrFora2Exit(FormContext& f);

}  // namespace valtriq::pricing
