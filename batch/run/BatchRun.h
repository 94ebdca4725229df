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
// (RowOutcome). A row whose code the save of another row wrote (a promotional code its
// reference product's save priced) is told so, whatever its own fate, unless it wrote the
// code itself after. An error the window reports while a row runs (its calculation's) is
// the row's: reported naming it, and the row goes on. An error that escapes a row ends the
// run at it: the row fails, marked "NÃO", the error reported naming it, and the rows after
// it stay unmarked, as do the rows after a stop. A dry run holds one unit of work around all
// its rows and never commits it: its rows are simulated, the result shows what would have
// been written, and neither the database nor the list's marks change.

#include <chrono>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "batch/apply/ApplyOptions.h"
#include "batch/apply/ApplyRow.h"
#include "batch/forms/ListGrid.h"
#include "batch/list/BatchList.h"
#include "batch/run/RunMessages.h"
#include "batch/run/RunProgress.h"
#include "hostdb/Database.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::batch {

// By list row: the row whose save wrote its code, that row's code, and what it wrote.
struct WrittenBy {
    std::size_t row = 0;
    long long code = 0;
    RowOutcome::OtherCode what;
};
using RowsWrittenBy = std::vector<std::optional<WrittenBy>>;

struct RunMode {
    bool dryRun = false;
    // Only the rows not yet marked (a run continued); otherwise every row, from the first,
    // its old mark cleared.
    bool unmarkedOnly = false;
    // The rows' message boxes and questions are kept (RowMessages) rather than shown.
    bool collectMessages = true;
    // Told of each row's commit (not in a dry run, which commits nothing).
    RowCommitLog* commitLog = nullptr;
    // The codes other rows' saves wrote in the earlier runs of the command (a run continued
    // after a stop), added to by this one; none: this run's alone.
    RowsWrittenBy* writtenBy = nullptr;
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
    // The rows run before the last step whose outcome that step changed (their codes written
    // by its row's save).
    const std::vector<RunRow>& changedByLastStep() const { return changed_; }
    // No row after the one that ran last.
    void stop();
    // The dry run's writes undone; after a database error, the main connection opened
    // again if it no longer answers (when it cannot be yet, it stays closed, and the next
    // command opens it). Runs once; the destructor runs it too.
    void end();

    // The rows run so far, in the order they ran, each with its outcome.
    const std::vector<RunRow>& outcomes() const { return outcomes_; }
    RunCounts counts() const;
    SummaryCounts summaryCounts() const;
    bool stopped() const { return stopped_; }
    // The list index of the row whose error ended the run.
    std::optional<std::size_t> failedRow() const;
    // Rows were left unmarked: a stop or an error came before the last.
    bool rowsLeft() const { return next_ < pending_.size(); }
    // What the rows have to say: refusals, the rows' kept boxes, what the save of another
    // row wrote, the errors of their calculation, the error that ended the run.
    std::vector<RowNote> notes() const;
    // What the run made of each row, by list row (empty for a row it did not run): its mark,
    // its outcome in words, the prices written to its code (or that would have been).
    std::vector<ShownResult> shownResults() const;

  private:
    RowOutcome apply(std::size_t row, long long code);
    // A row whose code an earlier row's save wrote.
    RowOutcome byReference(std::size_t row, RowOutcome out) const;
    // The rows whose codes the save of `row` wrote.
    void wroteOthers(std::size_t row, long long code, const RowOutcome& out);
    // Its cost, margin and mark in the list, as the other row's save wrote its code.
    void showWrittenBy(std::size_t row, const RowOutcome& out);
    void setOutcome(std::size_t row, const RowOutcome& out);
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
    std::vector<std::optional<std::size_t>> ran_;  // by list row: its place in outcomes_
    RowsWrittenBy ownWrittenBy_;
    RowsWrittenBy& writtenBy_;  // the mode's, or this run's own
    // The list rows of each code, to find at once the rows whose codes a save wrote.
    std::unordered_map<long long, std::vector<std::size_t>> rowsOfCode_;
    std::vector<RunRow> changed_;
    bool stopped_ = false;
    bool databaseFailed_ = false;
    bool ended_ = false;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace valtriq::batch
