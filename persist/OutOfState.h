#pragma once
// The out-of-state pass of a DORVALEX save: the product's 50 000 code is loaded and its
// cash and instalment prices take the out-of-state prices, ready to be saved again.

namespace valtriq {
class FormContext;
}

namespace valtriq::persist {

void OutOfStateStep(FormContext& f);

}  // namespace valtriq::persist
