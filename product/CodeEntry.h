#pragma once
// Typing a product code, and the keys of the numeric fields.

#include "model/Key.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::product {

// Only digits, Backspace, Enter and Esc; Enter moves to the purchase date, which loads.
void eCodigoKeyPress(FormContext& f, Key& key);
// Entering the code: the whole form is put back to its empty state.
void eCodigoEnter(FormContext& f);
void eCodigoExit(FormContext& f);
// Numeric fields: a full stop is the decimal comma; Enter and Backspace walk the tab order.
void eDataKeyPress(FormContext& f, Key& key);
// The code of the loaded reference product back into eCodigo, ready for Enter.
void lblCodigoClick(FormContext& f);

}  // namespace valtriq::product
