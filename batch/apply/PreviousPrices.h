#pragma once
// The prices a batch is about to replace, kept in preco_anterior so that a later batch can
// bring them back.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

// Copies the prices, costs and stock of the code into preco_anterior, dated today, one row
// per code (replacing what an earlier copy left). A normal code copies its whole family (the
// product and every promotional code that refers to it); any other code copies only itself.
// Without the right to calculate it fails and copies nothing.
void SavePreviousPrices(TFormPrincipal& f, long long code);

}  // namespace valtriq::batch
