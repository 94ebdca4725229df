#include "batch/run/Bind.h"

#include <memory>

#include "batch/run/ApplyBatch.h"
#include "controls/Principal.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq {

using namespace controls::principal;

void bindBatch(TFormPrincipal& f) {
    // The batch's shared values live as long as the form's handlers.
    auto session = std::make_shared<batch::BatchSession>();
    f.w.modify(Button5, [](Control& c) { c.hint = "Calcular em lote"; });
    f.w.onClick(Button5, [&f, session] { batch::ApplyBatch(f, *session); });
}

}  // namespace valtriq
