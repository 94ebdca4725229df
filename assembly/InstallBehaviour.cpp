#include "assembly/InstallBehaviour.h"

#include "persist/Bind.h"
#include "pricing/Bind.h"
#include "product/Bind.h"

namespace valtriq {

void installBehaviour(TFormPrincipal& form) {
    bindPricing(form);
    bindProduct(form);
    bindPersist(form);
}

}  // namespace valtriq
