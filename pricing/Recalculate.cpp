#include <optional>
#include <stdexcept>

#include "pricing/Product.h"
#include "pricing/StoreRoutines.h"

namespace valtriq::pricing {

namespace {

using Routine = void (*)(FormContext&);

constexpr Routine routineOf(StoreRoutine r) {
    switch (r) {
        case StoreRoutine::CalcVarens:
            return CalcVarens;
        case StoreRoutine::CalcKeldrain:
            return CalcKeldrain;
        case StoreRoutine::CalcDorvalex:
            return CalcDorvalex;
        case StoreRoutine::CalcLtDorvale:
            return CalcLtDorvale;
        case StoreRoutine::CalcZoberani:
            return CalcZoberani;
        case StoreRoutine::CalcSirfa:
            return CalcSirfa;
        case StoreRoutine::CalcQuilmeta:
            return CalcQuilmeta;
        case StoreRoutine::CalcLtStores:
            return CalcLtStores;
        case StoreRoutine::CalcTesmora:
            return CalcTesmora;
    }
    return nullptr;
}

}  // namespace

void Recalculate(FormContext& f) {
    if (f.TypedCode() <= 0) return;
    // The store whose entry eLojas shows runs its routine; any other text has none.
    const std::optional<Store> selected = storeOf(store(f));
    const Routine routine = selected ? routineOf(storeInfo(*selected).routine) : nullptr;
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
