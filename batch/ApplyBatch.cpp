/*
 * Carries the batch command from the list window to its result window. ApplyBatch shows the list
 * modally, copies rows and options out before that window is destroyed, and hands them to
 * RunBatchList. That asks for confirmation, checks the store and then loops: run the rows, save
 * the list, reload it into a result window, and go round again while that window asks to continue.
 * BatchSession carries the windows' choices between the steps, and a single BatchRunningScope,
 * passed by reference, is switched off and on around the result window.
 */
#include "batch/ApplyBatch.h"

#include <optional>

#include "batch/BatchRun.h"
#include "batch/BatchStore.h"
#include "batch/StoreConnection.h"
#include "batch/TFrmLote.h"
#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

// The sound the host makes for an error (its message-beep type MB_ICONHAND).
constexpr int kErrorBeep = 16;

// The scope belongs to ApplyBatch, so without the explicit release BatchRunning would still be set
// while the focus moves. The later release by its destructor just stores false again.
void endCommand(FormContext& f, BatchRunningScope& running) {
    running.release();
    f.w.setFocus("eCodigo");
}

// The wording depends on noRecalculation alone, so a dry run is asked about like a real one.
// Whatever comes back other than Yes cancels.
bool confirmed(FormContext& f, std::size_t rows, const RunOptions& options) {
    const std::string n = std::to_string(rows);
    const std::string question =
        options.apply.noRecalculation
            ? "Deseja apena atualizar os preços de todos os " + n + " itens?"
            : "Deseja calcular todos os " + n + " itens?";
    return f.io.showMessage({question, "Confirmação", MessageIcon::Question, MessageButtons::YesNo,
                             Answer::No}) == Answer::Yes;
}

void showProgressBar(FormContext& f, std::size_t rows) {
    f.w.modify("eProgressBar", [rows](Control& c) {
        c.visible = true;
        c.position = 0;
        c.maxPosition = static_cast<int>(rows);
    });
}

// "Parar" stands beside the progress bar while rows run.
class StopButtonOnMainWindow {
  public:
    explicit StopButtonOnMainWindow(FormContext& f) : f_(f) { f_.w.setVisible("btParar", true); }
    // Hiding it in the destructor takes the button away even when a step throws.
    ~StopButtonOnMainWindow() { f_.w.setVisible("btParar", false); }
    StopButtonOnMainWindow(const StopButtonOnMainWindow&) = delete;
    StopButtonOnMainWindow& operator=(const StopButtonOnMainWindow&) = delete;

  private:
    FormContext& f_;
};

struct RunEnd {
    bool rowsLeft = false;  // unmarked rows a "Continuar" can run
    bool dryRun = false;
    std::optional<Message> summary;  // of the rows not written, on a screen
};

// The rows, one per step; between two rows the window repaints and only a click on
// "Parar" gets through.
RunEnd runRows(TFormPrincipal& f, BatchSession& session, BatchList& working,
               const RunOptions& options, const RunMode& mode) {
    BatchRun run(f, working, options, mode);
    {
        const StopButtonOnMainWindow parar(f);
        while (!run.finished()) {
            run.step();
            // Once the last row has run, no stop is asked for, so a complete run does not count as
            // stopped.
            if (!run.finished() && f.io.stopRequested()) run.stop();
        }
    }
    run.end();
    // A failure left by an earlier run is dropped first; then the list index becomes a row number
    // counted from 1, so index 4 is stored as 5.
    session.FailedRow.reset();
    if (run.failedRow()) session.FailedRow = *run.failedRow() + 1;
    RunEnd end{run.rowsLeft(), mode.dryRun, std::nullopt};
    if (mode.collectMessages && run.counts().refused > 0)
        end.summary = RunSummaryMessage(run.notes(), run.counts().refused, working.size());
    return end;
}

// The second list window, over the working list as saved; true when it was closed with
// "Continuar", `working` then holding its rows.
bool showResult(TFormPrincipal& f, BatchSession& session, BatchList& working,
                const RunOptions& options, const RunEnd& end) {
    TFrmLote result(f, session);
    if (end.dryRun) result.w.caption += " (simulação: nada foi gravado)";
    result.ShowColumnsFor(options.calculatePrices);
    session.CalculatePrices = options.calculatePrices;
    result.w.setChecked("eTodasEmpresas", options.apply.allStores);
    // Reads back the file RunBatchList has just written, so the save must come before this window.
    // The rows are loaded past the grid, which replaced() then tells.
    loadListFile(result.csDados, workingListFile());
    result.grid.replaced();
    // A dry run cannot be continued, even when a stop left rows unmarked.
    result.ShowAsResult(end.rowsLeft && !end.dryRun);
    // Cleared before the window opens, so that a true left over cannot start another pass.
    session.ContinueRun = false;
    f.io.showModal(result.w);
    if (!session.ContinueRun) return false;
    session.ContinueRun = false;
    working = result.csDados;
    return true;
}

// Both the normal end and the error path come through here, so the workbench gets its controls and
// flags back either way.
void finishCommand(FormContext& f, BatchRunningScope& running) {
    running.release();
    f.w.setEnabled("btGravar", false);
    f.state.BatchAutomatico = false;
    f.state.BatchSaving = false;
    f.w.setChecked("eRodape", true);
    f.w.setFocus("eCodigo");
}

}  // namespace

RunOptions ReadBatchOptions(const TFrmLote& lote, const BatchSession& session) {
    const Window& w = lote.w;
    RunOptions o;
    o.calculatePrices = session.CalculatePrices;
    o.apply.noRecalculation = w.checked("eNaoCalcular");
    o.apply.keepPreviousPrices = w.checked("eSalvarPrecos");
    o.apply.allowNegativeProfit = w.checked("eLucroNegativo");
    o.apply.higherOfNewAndCurrent = w.checked("eMaiorValor");
    o.apply.allStores = w.checked("eTodasEmpresas");
    return o;
}

void ApplyBatch(TFormPrincipal& f, BatchSession& session) {
    BatchRunningScope running(f.state);
    f.state.BatchAutomatico = false;
    // A server that went away since (or under) the last run left the connection dead.
    ReopenIfLost(f);
    BatchList working;
    RunOptions options;
    {
        TFrmLote lote(f, session);
        lote.BatchStore = BatchStoreOf(f);
        lote.SetRunEnabled(false);
        // The previous command's choices are wiped before the window opens: closed without asking
        // for a run, it leaves RunBatch false and the command ends below.
        session.CalculatePrices = false;
        session.RunBatch = false;
        session.DryRun = false;
        f.io.showModal(lote.w);
        working = lote.csDados;
        options = ReadBatchOptions(lote, session);
    }
    f.state.BatchFile = f.state.LastSpreadsheet;
    // Nothing is released by hand here; the scope's destructor clears BatchRunning on return.
    if (working.empty() || !session.RunBatch) {
        f.w.setFocus("eCodigo");
        return;
    }
    RunBatchList(f, running, session, std::move(working), options);
}

void RunBatchList(TFormPrincipal& f, BatchRunningScope& running, BatchSession& session,
                  BatchList working, const RunOptions& options) {
    if (!confirmed(f, working.size(), options)) {
        endCommand(f, running);
        return;
    }
    // Reads row 0, so the list must not be empty; ApplyBatch has already turned empty lists away.
    // Only this first row's store is compared, and in its batch form: with "DORVALEX" selected,
    // the row must say "DORVALE".
    if (working.text(0, Field::Empresa) != BatchStoreOf(f)) {
        f.io.showMessage(
            {"Cálculo não realizado.", "", MessageIcon::Information, MessageButtons::Ok});
        endCommand(f, running);
        return;
    }
    // Both refusals above return before any of the state that finishCommand restores is changed.
    try {
        f.w.setChecked("eRodape", false);
        f.state.BatchSaving = true;
        RunMode mode;
        mode.dryRun = session.DryRun;
        mode.collectMessages = !session.ShowRowMessages;
        for (;;) {
            showProgressBar(f, working.size());
            const RunEnd end = runRows(f, session, working, options, mode);
            f.w.setVisible("eProgressBar", false);
            f.io.beep(kErrorBeep);
            f.w.setText("Label8", "");
            // The batch no longer counts as running while the list is saved and the result window
            // is open; resume() sets it again for another pass.
            running.release();
            ensureListFolder();
            writeListFile(working, workingListFile());
            if (end.summary) f.io.showMessage(*end.summary);
            if (!showResult(f, session, working, options, end)) break;
            running.resume();
            // Later passes skip marked rows: stopped after 3 of 10 rows, the next pass runs the
            // other 7.
            mode.unmarkedOnly = true;
            ReopenIfLost(f);
        }
    } catch (...) {
        finishCommand(f, running);
        throw;
    }
    finishCommand(f, running);
}

}  // namespace valtriq::batch
