#pragma once
// The batch button of the workbench: the list window shown modally, and, when it was
// closed with "Executar" (or "Simular") over a list with rows, the run of its rows and the
// window that shows their result.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "batch/apply/ApplyOptions.h"
#include "batch/forms/TFrmLote.h"
#include "batch/list/BatchList.h"
#include "batch/run/BatchSession.h"
#include "workbench/WorkbenchState.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

// What a batch command hands back when it ends.
struct BatchCommandResult {
    // The list as the command left it: the result of its last run, or the list window's rows
    // when nothing ran.
    BatchList list;
    bool ran = false;  // rows were run
    // The list row number (from 1) at which an error ended the last run.
    std::optional<std::size_t> failedRow;
    // What the runs made of each row, by list row, as the result window shows it (empty for a
    // row not run): its mark (a dry run's own), in words what was written for its code, the
    // prices written.
    std::vector<ShownResult> shown;
    // Why the list could not be kept in the list folder, or a run left unfinished could not
    // be finished; the run's outcome stands all the same.
    std::vector<std::string> listNotKept;
};

// BatchRunning is set while it lives, and cleared when it ends or is released, whichever
// way the command ends.
class BatchRunningScope {
  public:
    explicit BatchRunningScope(WorkbenchState& state) : state_(state) {
        state_.BatchRunning = true;
    }
    ~BatchRunningScope() { release(); }
    BatchRunningScope(const BatchRunningScope&) = delete;
    BatchRunningScope& operator=(const BatchRunningScope&) = delete;
    void release() { state_.BatchRunning = false; }
    // Set again, for a run continued from its result window.
    void resume() { state_.BatchRunning = true; }

  private:
    WorkbenchState& state_;
};

// "Automático": a run left unfinished (killed, say) finished on paper first (RecoverRun), then
// the list window; its rows, options and sheet as it hands them back when it closes.
BatchCommandResult ApplyBatch(TFormPrincipal& form, const BatchSession& session);

// The run of the rows of a list closed with "Executar", "Simular" or "Continuar" (only its
// unmarked rows): the confirmation, the store of the first row, the rows one by one with
// their progress (and "Parar" between them), the working list kept as they commit, the
// result window, and "Continuar" from it.
BatchCommandResult RunBatchList(TFormPrincipal& form, BatchRunningScope& running,
                                const BatchSession& session, BatchList working,
                                const RunOptions& options,
                                ListWindowClose how = ListWindowClose::Executar);

}  // namespace valtriq::batch
