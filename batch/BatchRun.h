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
// Each row is all or nothing (ApplyRow). An error ends the run at its row: the row is marked
// "NÃO", the error reported naming it, and the rows after it stay unmarked, as do the rows
// after a stop. A dry run holds one unit of work around all its rows and never commits it:
// the list shows what would have been written, and no database changes.

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "batch/BatchList.h"
#include "batch/RunMessages.h"
#include "batch/RunProgress.h"
#include "batch/apply/ApplyOptions.h"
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
};

class BatchRun {
  public:
    BatchRun(TFormPrincipal& f, BatchList& list, const RunOptions& options, const RunMode& mode);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    std::size_t rowsToRun() const { return pending_.size(); }
    bool finished() const { return stopped_ || failed_ || next_ == pending_.size(); }
    // Applies the next row, then tells the status line how far the run is.
    void step();
    // No row after the one that ran last.
    void stop();
    // The dry run's writes undone; after a database error, the main connection opened
    // again if it no longer answers (when it cannot be yet, it stays closed, and the next
    // command opens it). Runs once; the destructor runs it too.
    void end();

    const RunCounts& counts() const { return counts_; }
    bool stopped() const { return stopped_; }
    // The list index of the row whose error ended the run.
    std::optional<std::size_t> failedRow() const { return failedAt_; }
    // Rows were left unmarked: a stop or an error came before the last.
    bool rowsLeft() const { return next_ < pending_.size(); }
    // Why rows were not written: refusals, the rows' kept boxes, the error.
    std::vector<RowNote> notes() const;

  private:
    void apply(std::size_t row);
    void showProgress(std::size_t row, const std::string& note);

    TFormPrincipal& f_;
    BatchList& list_;
    RunOptions options_;
    RunMode mode_;
    RowMessages messages_;
    std::optional<hostdb::Connection::UnitOfWork> dryRun_;
    std::vector<std::size_t> pending_;
    std::size_t next_ = 0;
    RunCounts counts_;
    bool stopped_ = false;
    bool failed_ = false;
    bool databaseFailed_ = false;
    bool ended_ = false;
    std::optional<std::size_t> failedAt_;
    std::vector<RowNote> notes_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace valtriq::batch
