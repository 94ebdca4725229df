#pragma once
// The prices of a batch row, the last part of applying it: recalculated in the main window
// and saved, or written without recalculation.

#include <cstddef>

#include "batch/apply/ApplyOptions.h"
#include "batch/apply/ApplyRow.h"
#include "batch/list/BatchList.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

// The product loaded into the main window, its quantities and prices put in, and saved
// through the save of F5 when the save gate and the save's own checks let it. A row without
// a cash price is refused (its other writes stay); prices the user may not change, a margin
// the gate or the save does not let through, and any other refusal of the save refuse the
// row whole (RightRefusal, RowRefusal). A written row's outcome names the other codes its
// save wrote (its product's promotional codes) with what was written for each.
RowOutcome PriceWithRecalculation(TFormPrincipal& f, BatchList& list, std::size_t row,
                                  const ApplyOptions& options);

// The prices written by the row's rule without the main window: derived from its one given
// price for rule "Cálculo", the six prices otherwise when every one is above 0, and only to
// a code the store has. A product under a restricted promotion is refused whole
// (RightRefusal) unless the user may reprice those.
RowOutcome PriceDirectly(TFormPrincipal& f, const BatchList& list, std::size_t row,
                         const ApplyOptions& options);

}  // namespace valtriq::batch
