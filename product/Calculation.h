#pragma once
// What the load asks of the calculation engine.

namespace valtriq {
class FormContext;
}

namespace valtriq::pricing {
void Recalculate(FormContext& f);
void CounterMargins(FormContext& f);
}  // namespace valtriq::pricing
