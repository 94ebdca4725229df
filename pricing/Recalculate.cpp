#include <array>
#include <stdexcept>
#include <utility>

#include "pricing/Product.h"
#include "pricing/StoreRoutines.h"

namespace valtriq::pricing {

namespace {

using Routine = void (*)(FormContext&);

// Compared in this order; the first match runs.
constexpr std::array<std::pair<const char*, Routine>, 13> kRoutines{{
    {"VARENS", CalcVarens},
    {"KELDRAIN", CalcKeldrain},
    {"DORVALEX", CalcDorvalex},
    {"LT-DORVALE", CalcLtDorvale},
    {"ZOBERANI", CalcZoberani},
    {"SIRFA", CalcSirfa},
    {"QUILMETA", CalcQuilmeta},
    {"PRENDOVA", CalcQuilmeta},
    {"LTM-1", CalcLtStores},
    {"LTN-1", CalcLtStores},
    {"LT-GIRVA", CalcLtStores},
    {"LUNTREVO", CalcLtStores},
    {"TESMORA", CalcTesmora},
}};

}  // namespace

void Recalculate(FormContext& f) {
    if (f.TypedCode() <= 0) return;
    Routine routine = nullptr;
    for (const auto& [code, r] : kRoutines)
        if (storeIs(f, code)) {
            routine = r;
            break;
        }
    if (!routine) {
        f.io.showMessage(Message{kNoRoutineMessage, {}, MessageIcon::None, MessageButtons::Ok});
        return;
    }
    try {
        routine(f);
    } catch (const std::logic_error&) {
        throw;  // a misnamed control is a programming error, not a failed calculation
    } catch (const std::exception&) {
        // A failed step ends the calculation; the fields keep what was written so far.
    }
}

}  // namespace valtriq::pricing
