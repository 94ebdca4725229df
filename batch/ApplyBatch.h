#pragma once
// The batch button of the workbench: the list window shown modally, and, when it was
// closed with "Executar" (or "Simular") over a list with rows, the run of its rows and the
// window that shows their result.

#include "batch/BatchList.h"
#include "batch/BatchSession.h"
#include "batch/apply/ApplyOptions.h"
#include "workbench/WorkbenchState.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

class TFrmLote;

// What the list window's options said when it closed.
RunOptions ReadBatchOptions(const TFrmLote& window, const BatchSession& session);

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

// "Automático": the list window; its rows, options and sheet read when it closes.
void ApplyBatch(TFormPrincipal& form, BatchSession& session);

// The run of the rows of a list closed with "Executar" or "Simular": the confirmation, the
// store of the first row, the rows one by one with their progress (and "Parar" between
// them), the list saved as the working list, the result window, and "Continuar" from it.
void RunBatchList(TFormPrincipal& form, BatchRunningScope& running, BatchSession& session,
                  BatchList working, const RunOptions& options);

}  // namespace valtriq::batch
