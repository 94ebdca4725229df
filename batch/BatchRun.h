#pragma once
// The rows of a batch list applied one per step, so that a window can run a step per turn of
// its event loop (repainting, and letting "Parar" through between rows) and a program
// without a screen a plain loop:
//
//   BatchRun run(form, list, options, {});
//   while (!run.finished()) {
//       run.step();
//       if (!run.finished() && form.io.stopRequested()) run.stop();
//   }
//   run.end();
//
// Each row is all or nothing (ApplyRow), and what became of it is a value the run keeps
// (RowOutcome). An error ends the run at its row: the row fails, marked "NÃO", the error
// reported naming it, and the rows after it stay unmarked, as do the rows after a stop. A
// dry run holds one unit of work around all its rows and never commits it: its rows are
// simulated, the list shows what would have been written, and no database changes.

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "batch/BatchList.h"
#include "batch/ListGrid.h"
#include "batch/RunMessages.h"
#include "batch/RunProgress.h"
#include "batch/apply/ApplyOptions.h"
#include "batch/apply/ApplyRow.h"
#include "hostdb/Database.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::batch {

struct RunMode {
    bool dryRun = false;
    // Only the rows not yet marked (a run continued); otherwise every row, from the first,
    // its old mark cleared.
    bool unmarkedOnly = false;
    // The rows' message boxes and questions are kept (RowMessages) rather than shown.
    bool collectMessages = true;
    // Told of each row's commit (not in a dry run, which commits nothing).
    RowCommitLog* commitLog = nullptr;
};

// A row of the list and what became of it.
struct RunRow {
    std::size_t row = 0;  // list index
    long long code = 0;
    RowOutcome outcome;
};

class BatchRun {
  public:
    BatchRun(TFormPrincipal& f, BatchList& list, const RunOptions& options, const RunMode& mode);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    std::size_t rowsToRun() const { return pending_.size(); }
    bool finished() const { return stopped_ || failedRow() || next_ == pending_.size(); }
    // From the next row on, each row's commit is told to `log` (not in a dry run).
    void setCommitLog(RowCommitLog* log) { mode_.commitLog = log; }
    // Applies the next row, then tells the status line how far the run is.
    void step();
    // No row after the one that ran last.
    void stop();
    // The dry run's writes undone; after a database error, the main connection opened
    // again if it no longer answers (when it cannot be yet, it stays closed, and the next
    // command opens it). Runs once; the destructor runs it too.
    void end();

    // The rows run so far, in the order they ran, each with its outcome.
    const std::vector<RunRow>& outcomes() const { return outcomes_; }
    RunCounts counts() const;
    bool stopped() const { return stopped_; }
    // The list index of the row whose error ended the run.
    std::optional<std::size_t> failedRow() const;
    // Rows were left unmarked: a stop or an error came before the last.
    bool rowsLeft() const { return next_ < pending_.size(); }
    // Why rows were not written: refusals, the rows' kept boxes, the error.
    std::vector<RowNote> notes() const;
    // The prices written to each row's code, by list row (none for a row not written).
    const std::vector<WrittenPrices>& writtenPrices() const { return written_; }

  private:
    RowOutcome apply(std::size_t row, long long code);
    void showProgress(std::size_t row, const std::string& note);

    TFormPrincipal& f_;
    BatchList& list_;
    RunOptions options_;
    RunMode mode_;
    RowMessages messages_;
    std::optional<hostdb::Connection::UnitOfWork> dryRun_;
    std::vector<std::size_t> pending_;
    std::size_t next_ = 0;
    std::vector<RunRow> outcomes_;
    bool stopped_ = false;
    bool databaseFailed_ = false;
    bool ended_ = false;
    std::vector<WrittenPrices> written_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace valtriq::batch
