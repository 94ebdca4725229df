#pragma once
// What the load asks of the calculation engine.

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::pricing {
void Recalculate(TFormPrincipal& f);
void CounterMargins(TFormPrincipal& f);
}  // namespace valtriq::pricing
