#pragma once
// One row of a batch list applied to the store selected in the main window: all of it, or
// nothing of it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "batch/BatchList.h"
#include "batch/apply/ApplyOptions.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

struct RowOutcome {
    bool written = false;  // the row's mark: "SIM"
    // Why the row's prices were not written when a check refused them (the save gate, the
    // save itself, a product the store does not have, price fields locked for the user);
    // empty otherwise.
    std::string refusal;
    // The prices written to the row's code, 1 to 6; a price left as it was is absent.
    std::array<std::optional<double>, 6> prices{};
};

// The row's writes in their order: promotion flags, purchase notes, origin, removal from
// and addition to its promotional table, quantities; then, when the run sets prices, the
// product recalculated in the main window and saved as F5 saves it, or its prices written
// directly. Every write of the row, the save's included, joins one unit of work on the main
// connection (inside a unit the caller holds, a savepoint of it). The row then takes its
// mark, "SIM" or "NÃO" (and, recalculated, the window's profit and output cost). A write the
// user's rights refuse (a restricted promotion, no right to calculate) refuses the row: its
// writes rolled back, the refusal told in a box and returned, the row marked "NÃO". Any
// other error rolls the row's writes back, marks it "NÃO", leaves its profit and cost as
// they were and goes on to the caller.
RowOutcome ApplyRow(TFormPrincipal& f, BatchList& list, std::size_t row, const RunOptions& run);

}  // namespace valtriq::batch
