#pragma once
// One row of a batch list applied to the store selected in the main window: all of it, or
// nothing of it.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "batch/apply/ApplyOptions.h"
#include "batch/apply/RowOutcome.h"
#include "batch/list/BatchList.h"
#include "model/Errors.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

// A check that refuses a row whole (a right the user lacks, a margin that may not be saved):
// its reason is the refusal. Thrown by the steps of a row; ApplyRow rolls the row back.
class RowRefusal : public Error {
  public:
    using Error::Error;
};

// Told what happens between a row's writes and their commit, so that a run that ends in any
// way (a kill included) leaves a record from which each row's fate can be known.
class RowCommitLog {
  public:
    virtual ~RowCommitLog() = default;
    // Whether it still records: a log that cannot is told nothing, and rows commit as usual.
    virtual bool keeping() const = 0;
    // Before the row's transaction is prepared: the Firebird transaction that holds its
    // writes (none when it wrote nothing).
    virtual void preparing(std::size_t row, std::optional<std::int64_t> transaction) = 0;
    // The row's transaction is prepared: it is committed next, with this outcome.
    virtual void committing(std::size_t row, const RowOutcome& outcome) = 0;
    // Its commit failed and it was rolled back after all.
    virtual void aborted(std::size_t row) = 0;
};

// The row's writes in their order: promotion flags, purchase notes, origin, removal from
// and addition to its promotional table, quantities; then, when the run sets prices, the
// product recalculated in the main window and saved as F5 saves it, or its prices written
// directly. Every write of the row, the save's included, joins one unit of work on the main
// connection (inside a unit the caller holds, a savepoint of it). The row then takes its
// mark, "SIM" or "NÃO" (and, recalculated, the window's profit and output cost). A row the
// user's rights or the save refuse (a restricted promotion, no right to calculate, a margin
// that may not be saved) is refused whole: its writes rolled back, the refusal returned.
// A row whose prices are not written for want of a price keeps its other writes, marked
// "NÃO". Any other error rolls the row's writes back, marks it "NÃO", leaves its profit and
// cost as they were and goes on to the caller. With a log, the row's unit is prepared
// before it is committed, and the log told both.
RowOutcome ApplyRow(TFormPrincipal& f, BatchList& list, std::size_t row, const RunOptions& run,
                    RowCommitLog* log = nullptr);

}  // namespace valtriq::batch
