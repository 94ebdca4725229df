#include "batch/ApplyBatch.h"

#include "batch/BatchStore.h"
#include "batch/TFrmLote.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

BatchOptions ReadBatchOptions(const TFrmLote& lote, const BatchSession& session) {
    const Window& w = lote.w;
    return {session.CalculatePrices,     w.checked("eNaoCalcular"), w.checked("eSalvarPrecos"),
            w.checked("eLucroNegativo"), w.checked("eMaiorValor"),  w.checked("eTodasEmpresas")};
}

void ApplyBatch(TFormPrincipal& f, BatchSession& session) {
    BatchRunningScope running(f.state);
    f.state.BatchAutomatico = false;
    BatchList working;
    BatchOptions options;
    {
        TFrmLote lote(f, session);
        lote.BatchStore = BatchStoreOf(f);
        lote.w.setEnabled("btCalcular", false);
        session.CalculatePrices = false;
        session.RunBatch = false;
        f.io.showModal(lote.w);
        working = lote.csDados;
        options = ReadBatchOptions(lote, session);
    }
    f.state.BatchFile = f.state.LastSpreadsheet;
    if (working.empty() || !session.RunBatch) {
        f.w.setFocus("eCodigo");
        return;
    }
    RunBatchList(f, running, session, std::move(working), options);
}

void RunBatchList(TFormPrincipal& f, BatchRunningScope& running, BatchSession&, BatchList,
                  const BatchOptions&) {
    running.release();
    f.w.setFocus("eCodigo");
}

}  // namespace valtriq::batch
