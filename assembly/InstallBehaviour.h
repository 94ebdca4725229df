#pragma once
// Puts the workbench together: binds every subsystem's handlers to the main form.

namespace valtriq {

class TFormPrincipal;

// Binds the calculation, the product lookup, the save and the batch, in that order, so that
// a handler that several subsystems bind to one event runs in that order. A build without
// the batch disables "Automático" for good instead.
void installBehaviour(TFormPrincipal& form);

}  // namespace valtriq
