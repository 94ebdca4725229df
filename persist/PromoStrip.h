#pragma once
// The events of the promotional-table strip and of its copies in panCompras.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

void bindPromoStrip(TFormPrincipal& f);

}  // namespace valtriq::persist
