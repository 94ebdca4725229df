/*
 * Wires one form's events when the workbench is assembled; VALTRIQ_WITH_BATCH decides at compile
 * time whether the batch is bound last or its button switched off.
 */
#include "assembly/InstallBehaviour.h"

#include "persist/Bind.h"
#include "pricing/Bind.h"
#include "product/Bind.h"
#include "workbench/BatchButton.h"
#include "workbench/TFormPrincipal.h"
#if VALTRIQ_WITH_BATCH
#include "batch/run/Bind.h"
#endif

namespace valtriq {

void installBehaviour(TFormPrincipal& form) {
    bindPricing(form);
    bindProduct(form);
    bindPersist(form);
#if VALTRIQ_WITH_BATCH
    bindBatch(form);
#else
    SetBatchButtonEnabled(form.w, false);
#endif
}

}  // namespace valtriq
