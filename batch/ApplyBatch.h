#pragma once
// The batch button of the workbench: the list window shown modally, and, when it was
// closed with "Executar" over a list with rows, the run of its rows.

#include "batch/BatchList.h"
#include "batch/BatchSession.h"
#include "workbench/WorkbenchState.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

class TFrmLote;

// What the list window's options said when it closed.
struct BatchOptions {
    bool CalculatePrices = false;
    bool NaoCalcular = false;    // write the prices without recalculating
    bool SalvarPrecos = false;   // keep the current prices as previous prices first
    bool LucroNegativo = false;  // also save rows whose profit is not positive
    bool MaiorValor = false;     // the higher of new and current price 3 and price 4
    bool TodasEmpresas = false;
};
BatchOptions ReadBatchOptions(const TFrmLote& window, const BatchSession& session);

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

  private:
    WorkbenchState& state_;
};

// "Automático": the list window; its rows, options and sheet read when it closes.
void ApplyBatch(TFormPrincipal& form, BatchSession& session);

// The run of the rows of a list closed with "Executar" (not yet written: it ends the
// command and puts the focus on the product code).
void RunBatchList(TFormPrincipal& form, BatchRunningScope& running, BatchSession& session,
                  BatchList working, const BatchOptions& options);

}  // namespace valtriq::batch
