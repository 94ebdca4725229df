#include "batch/run/ApplyBatch.h"

#include <optional>

#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "batch/forms/TFrmLote.h"
#include "batch/run/BatchRun.h"
#include "batch/run/BatchStore.h"
#include "batch/run/RunJournal.h"
#include "batch/run/StoreConnection.h"
#include "controls/Lote.h"
#include "controls/Principal.h"
#include "product/Reset.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::principal;

namespace {

// The sound the host makes for an error (its message-beep type MB_ICONHAND).
constexpr int kErrorBeep = 16;

void endCommand(FormContext& f, BatchRunningScope& running) {
    running.release();
    f.w.setFocus(eCodigo);
}

bool confirmed(FormContext& f, std::size_t rows, const RunOptions& options, bool dryRun) {
    const std::string n = std::to_string(rows);
    std::string question;
    if (dryRun)
        question = options.apply.noRecalculation
                       ? "Deseja simular a atualização dos preços de todos os " + n + " itens?"
                       : "Deseja simular o cálculo de todos os " + n + " itens?";
    else
        question = options.apply.noRecalculation
                       ? "Deseja apena atualizar os preços de todos os " + n + " itens?"
                       : "Deseja calcular todos os " + n + " itens?";
    return f.io.showMessage({question, "Confirmação", MessageIcon::Question, MessageButtons::YesNo,
                             Answer::No}) == Answer::Yes;
}

void showProgressBar(FormContext& f, std::size_t rows) {
    f.w.modify(eProgressBar, [rows](Control& c) {
        c.visible = true;
        c.position = 0;
        c.maxPosition = static_cast<int>(rows);
    });
}

// "Parar" stands beside the progress bar while rows run.
class StopButtonOnMainWindow {
  public:
    explicit StopButtonOnMainWindow(FormContext& f) : f_(f) { f_.w.setVisible(btParar, true); }
    ~StopButtonOnMainWindow() { f_.w.setVisible(btParar, false); }
    StopButtonOnMainWindow(const StopButtonOnMainWindow&) = delete;
    StopButtonOnMainWindow& operator=(const StopButtonOnMainWindow&) = delete;

  private:
    FormContext& f_;
};

struct RunEnd {
    bool rowsLeft = false;  // unmarked rows a "Continuar" can run
    bool dryRun = false;
    std::optional<std::size_t> failedRow;  // from 1
    std::optional<Message> summary;        // of the rows not written, on a screen
    std::optional<std::string> listNotKept;
};

std::string notKeptText(const std::string& why) {
    return "A lista de trabalho não pôde ser guardada (" + workingListFile().string() +
           "): " + why + ". O resultado da execução vale assim mesmo.";
}

// The working list written as the run leaves it; why not, when it cannot be.
std::optional<std::string> keepWorkingList(const BatchList& working) {
    try {
        ensureListFolder();
        writeListFile(working, workingListFile());
    } catch (const std::exception& e) {
        return notKeptText(e.what());
    }
    return std::nullopt;
}

// What the runs of one command made of the rows ("Continuar" adds to them).
void keepShown(std::vector<ShownResult>& kept, const std::vector<ShownResult>& run) {
    kept.resize(run.size());
    for (std::size_t r = 0; r < run.size(); ++r)
        if (!run[r].empty()) kept[r] = run[r];
}

// The rows, one per step; between two rows the window repaints and only a click on
// "Parar" gets through. A real run keeps its marks on disk as its rows commit.
RunEnd runRows(TFormPrincipal& f, BatchList& working, const RunOptions& options,
               const RunMode& mode, std::vector<ShownResult>& shown) {
    BatchRun run(f, working, options, mode);
    std::optional<RunJournal> journal;
    std::optional<std::string> notKept;
    if (!mode.dryRun) {
        try {
            ensureListFolder();
        } catch (const std::exception&) {
            // The journal says why the list cannot be written.
        }
        journal.emplace(working, workingListFile(), f.AIBQZV.databaseName());
        if (journal->keeping()) run.setCommitLog(&*journal);
    }
    {
        const StopButtonOnMainWindow parar(f);
        while (!run.finished()) {
            run.step();
            if (journal) {
                journal->rowDone(run.outcomes().back());
                for (const RunRow& changed : run.changedByLastStep()) journal->rowDone(changed);
            }
            if (!run.finished() && f.io.stopRequested()) run.stop();
        }
    }
    run.end();
    keepShown(shown, run.shownResults());
    RunEnd end{run.rowsLeft(), mode.dryRun, std::nullopt, std::nullopt, std::nullopt};
    if (run.failedRow()) end.failedRow = *run.failedRow() + 1;
    if (journal && journal->keeping()) {
        journal->finish();
        if (journal->failure()) end.listNotKept = notKeptText(*journal->failure());
    } else {
        // A dry run, or a run that could keep no journal: the list as it ends.
        end.listNotKept = keepWorkingList(working);
    }
    if (mode.collectMessages && run.summaryCounts().any())
        end.summary = RunSummaryMessage(run.notes(), run.summaryCounts(), working.size());
    return end;
}

// The second list window, over the working list as saved (as the run left it, when it
// could not be saved); true when it was closed with "Continuar", `working` then holding
// its rows.
bool showResult(TFormPrincipal& f, BatchList& working, const RunOptions& options, const RunEnd& end,
                const std::vector<ShownResult>& shown) {
    TFrmLote result(f);
    if (end.dryRun) result.w.caption += " (simulação: nada foi gravado)";
    result.ShowColumnsFor(options.calculatePrices);
    result.CalculatePrices = options.calculatePrices;
    result.w.setChecked(controls::lote::eTodasEmpresas, options.apply.allStores);
    if (end.listNotKept)
        result.csDados = working;
    else
        loadListFile(result.csDados, workingListFile());
    result.grid.replaced();
    result.ShowResults(shown, options.calculatePrices);
    result.ShowAsResult(end.rowsLeft && !end.dryRun);
    f.io.showModal(result.w);
    working = result.csDados;
    return result.ClosedBy == ListWindowClose::Continuar;
}

void finishCommand(FormContext& f, BatchRunningScope& running) {
    running.release();
    f.w.setEnabled(btGravar, false);
    f.state.BatchAutomatico = false;
    f.state.BatchSaving = false;
    f.w.setChecked(eRodape, true);
    f.w.setFocus(eCodigo);
    // Entering the code field cleared the form of the last row's product; its code (a
    // promotional code, say) and the header of its reference product go with it.
    f.w.setText(eCodigo, "");
    product::ClearProductHeader(f);
}

void tellNotKept(TFormPrincipal& f, const std::string& why) {
    f.io.showMessage({why, "Calculo em Lote", MessageIcon::Warning, MessageButtons::Ok});
}

}  // namespace

BatchCommandResult ApplyBatch(TFormPrincipal& f, const BatchSession& session) {
    BatchRunningScope running(f.state);
    f.state.BatchAutomatico = false;
    // A server that went away since (or under) the last run left the connection dead.
    ReopenIfLost(f);
    BatchCommandResult result;
    // A run that ended before its end (the process killed, say): its marks into the working
    // list, its writes left pending ended as it decided, before anything reads those rows.
    if (const std::optional<std::string> why = RecoverRun(f.AIBQZV, workingListFile())) {
        tellNotKept(f, *why);
        result.listNotKept.push_back(*why);
    }
    ListWindowResult chosen;
    {
        TFrmLote lote(f);
        lote.BatchStore = BatchStoreOf(f);
        lote.ShowRowMessages = session.ShowRowMessages;
        lote.SetRunEnabled(false);
        f.io.showModal(lote.w);
        chosen = lote.TakeResult();
    }
    f.state.BatchFile = f.state.LastSpreadsheet;
    if (chosen.rows.empty() || chosen.closedBy == ListWindowClose::Fechar) {
        result.list = std::move(chosen.rows);
        f.w.setFocus(eCodigo);
        return result;
    }
    BatchCommandResult run =
        RunBatchList(f, running, session, std::move(chosen.rows), chosen.options, chosen.closedBy);
    run.listNotKept.insert(run.listNotKept.begin(), result.listNotKept.begin(),
                           result.listNotKept.end());
    return run;
}

BatchCommandResult RunBatchList(TFormPrincipal& f, BatchRunningScope& running,
                                const BatchSession& session, BatchList working,
                                const RunOptions& options, ListWindowClose how) {
    BatchCommandResult result;
    if (!confirmed(f, working.size(), options, how == ListWindowClose::Simular)) {
        result.list = std::move(working);
        endCommand(f, running);
        return result;
    }
    if (working.text(0, Field::Empresa) != BatchStoreOf(f)) {
        result.list = std::move(working);
        f.io.showMessage(
            {"Cálculo não realizado.", "", MessageIcon::Information, MessageButtons::Ok});
        endCommand(f, running);
        return result;
    }
    result.list = working;
    try {
        f.w.setChecked(eRodape, false);
        f.state.BatchSaving = true;
        RunMode mode;
        mode.dryRun = how == ListWindowClose::Simular;
        mode.unmarkedOnly = how == ListWindowClose::Continuar;
        mode.collectMessages = !session.ShowRowMessages;
        // A row continued after a stop still hears of the code its reference wrote before.
        RowsWrittenBy writtenBy;
        mode.writtenBy = &writtenBy;
        for (;;) {
            showProgressBar(f, working.size());
            const RunEnd end = runRows(f, working, options, mode, result.shown);
            result.ran = true;
            result.failedRow = end.failedRow;
            f.w.setVisible(eProgressBar, false);
            f.io.beep(kErrorBeep);
            f.w.setText(Label8, "");
            running.release();
            if (end.summary) f.io.showMessage(*end.summary);
            const bool again = showResult(f, working, options, end, result.shown);
            result.list = working;
            if (end.listNotKept) {
                // After the result: the run's outcome stands, the list alone was not kept.
                tellNotKept(f, *end.listNotKept);
                result.listNotKept.push_back(*end.listNotKept);
            }
            if (!again) break;
            running.resume();
            mode.unmarkedOnly = true;
            ReopenIfLost(f);
        }
    } catch (...) {
        finishCommand(f, running);
        throw;
    }
    finishCommand(f, running);
    return result;
}

}  // namespace valtriq::batch
