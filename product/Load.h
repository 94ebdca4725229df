#pragma once
// The product load that entering the purchase date starts, and leaving that date.

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::product {

// The whole interactive (or batch) load of the code in eCodigo.
void eDataEnter(TFormPrincipal& f);
// A loaded product may now be saved; the calculation runs again.
void eDataExit(FormContext& f);

// The opening of a load: checks the code and the store, empties the form. False when the
// load stops there (the focus has gone back to eCodigo or eLojas).
bool BeginLoad(FormContext& f);
// The typed code names no product: the form stays as the opening left it, the buyer hears
// it, is told so and types the code again.
void CodeNotFound(FormContext& f);
// The end of a load: the tracking values cleared, the margins and the calculation, the
// strip armed, the focus on the purchase date.
void FinishLoad(FormContext& f);

}  // namespace valtriq::product
