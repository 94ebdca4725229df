#pragma once
// The right to calculate is also the right to write: a user without PermissaoCalculo looks
// at products and tries prices, and the workbench changes nothing in a store for them.

#include "model/Errors.h"

namespace valtriq {

class FormContext;

inline constexpr const char* kNoCalculationRight = "Usuário sem permissão de cálculo";

// Without the right, the controls that write as soon as they are used (the promotional
// boxes and quantities, the flags, the promotion fields, the switch and the site flag)
// stay on screen disabled, and the status line says why. With it, the two that nothing
// else switches (eAutomatico, eECommerce) are enabled. Run after every change of the
// strip's or the flags' enabled state and when the rights are read.
void ApplyCalculationRight(FormContext& f);

// For writers that refuse quietly: true when the user holds the right; otherwise the
// status line says why.
bool MayWrite(FormContext& f);

// A write the user's rights refuse, before anything of it is written. Whoever writes many
// things at once (a batch row) refuses that one and goes on; anywhere else it reaches the
// error handler as any error does.
class RightRefusal : public Error {
  public:
    using Error::Error;
};

// For writers that cannot just do nothing (the save's): a RightRefusal without the right.
void RequireWriteRight(FormContext& f);

}  // namespace valtriq
