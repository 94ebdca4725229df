#pragma once
// Registers the batch on the workbench window: "Automático" opens the batch list.

namespace valtriq {

class TFormPrincipal;

void bindBatch(TFormPrincipal& f);

}  // namespace valtriq
