/*
 * Hands one form to four bind functions in turn, each adding to the handlers the earlier ones
 * left.
 */
#include "assembly/InstallBehaviour.h"

#include "batch/Bind.h"
#include "persist/Bind.h"
#include "pricing/Bind.h"
#include "product/Bind.h"

namespace valtriq {

void installBehaviour(TFormPrincipal& form) {
    bindPricing(form);
    bindProduct(form);
    bindPersist(form);
    bindBatch(form);
}

}  // namespace valtriq
