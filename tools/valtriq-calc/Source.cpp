#include "Source.h"

#include "controls/Principal.h"
#include "product/LoadFromRows.h"
#include "stores/Stores.h"

namespace valtriq::calc {

using namespace controls::principal;

// The store pick without its database: what ConnectStore leaves in the state.
void Source::pickStore(TFormPrincipal& f, const std::string& store) {
    const auto index = storeIndex(store);
    f.w.setItemIndex(eLojas, index ? static_cast<int>(*index) : -1);
    f.state.CurrentStore = store;
    f.state.IsBikeStore = isBikeStoreCode(store);
}

// Without databases the error goes with the result, not into a log or a box.
void Source::report(TFormPrincipal&, const std::exception&) {}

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
