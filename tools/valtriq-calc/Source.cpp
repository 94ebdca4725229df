#include "Source.h"

#include "product/LoadFromRows.h"

namespace valtriq::calc {

void CaseRows::prepare(TFormPrincipal& f) {
    f.tbPrecosPadrao.assign(case_.standardValues);
}

void CaseRows::load(TFormPrincipal& f) {
    // As the interactive load: a product never calculated arrives with ICMS 6.
    f.loaded.DefaultIcmsEntrada = 6;
    product::LoadFromRows(f, case_.product,
                          case_.lastCalculation ? &*case_.lastCalculation : nullptr);
}

}  // namespace valtriq::calc
