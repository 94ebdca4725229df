// The batch list window over a list of 20 000 rows: filled row by row as the import fills
// it, off and on screen, and opened on screen (its widgets, the grid over the rows, the
// first paint and a scroll to the last row). Offscreen. On screen the fill is one event of
// the window, as an import is, told its progress at every row as the import tells it: the
// window's interaction repaints once its interval (50 ms) has passed, as during a run. The
// same fill painted every hundred rows is kept beside it (...PaintedEvery100Rows).
//
//   batch_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QTableView>

#include "batch/forms/ImportProgress.h"
#include "batch/forms/TFrmLote.h"
#include "layout/Layouts.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/TempDir.h"
#include "ui/view/Binder.h"
#include "ui/view/QtInteraction.h"
#include "ui/view/WindowView.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;
using namespace valtriq::batch;

constexpr int kRows = 20000;

BatchList::Row row(int r) {
    // The braces value-initialise the whole row, so a field not assigned below keeps its default
    // instead of an indeterminate value.
    BatchList::Row v{};
    v[index(Field::Codigo)] = 1000000LL + r;
    v[index(Field::CodRef)] = 1000000LL + r;
    v[index(Field::Produto)] = std::string("GUIDAO ARO 26 PRETO ") + std::to_string(r);
    v[index(Field::Empresa)] = std::string("VARENS");
    for (int i = 1; i <= 6; ++i) {
        // For r = 0 and i = 1 the current price is 11.0 and the new one 12.0.
        v[index(preco(i))] = 10.0 + r * 0.01 + i;
        v[index(novoPreco(i))] = 11.0 + r * 0.01 + i;
    }
    v[index(Field::ABC)] = std::string("-");
    v[index(Field::Obs)] = std::string("Observação da linha ") + std::to_string(r);
    return v;
}

struct Workbench {
    test::TempDir host;
    WorkbenchState state;
    TFormPrincipal form;
    explicit Workbench(Interaction& io) : form(state, io) {
        form.DbConfigPath = host.path() / "dbconfig.ini";
    }
};

void BM_ListWindowFilledRowByRow(benchmark::State& s) {
    ScriptedInteraction io;
    Workbench wb(io);
    for (auto _ : s) {
        TFrmLote lote(wb.form);
        for (int r = 0; r < kRows; ++r) lote.AppendRow(row(r));
        benchmark::DoNotOptimize(lote.csDados.size());
    }
    s.SetItemsProcessed(s.iterations() * kRows);
}
BENCHMARK(BM_ListWindowFilledRowByRow)->Unit(benchmark::kMillisecond);

// As an import fills the list: one event of the window on screen, its progress told at
// every row, until what it changed is painted.
void BM_ListWindowFilledOnScreen(benchmark::State& s) {
    ui::QtInteraction io;
    Workbench wb(io);
    for (auto _ : s) {
        TFrmLote lote(wb.form);
        QDialog box;
        io.setOwner(&box);
        ui::WindowView view(lote.w, &box, layout::dialogLayout(lote.w.name()));
        ui::Binder binder(view, io.refreshes());
        box.show();
        lote.w.dispatch([&] {
            ImportProgressShown shown(lote);
            const ImportProgress progress = shown.callbacks();
            for (int r = 0; r < kRows; ++r) {
                lote.AppendRow(row(r));
                progress.rowHandled(r + 1, kRows);
                if (progress.stopRequested()) break;
            }
        });
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(lote.csDados.size());
    }
    s.SetItemsProcessed(s.iterations() * kRows);
}
BENCHMARK(BM_ListWindowFilledOnScreen)->Unit(benchmark::kMillisecond);

// The same fill painted every hundred rows, as the import was once painted.
void BM_ListWindowFilledOnScreenPaintedEvery100Rows(benchmark::State& s) {
    ScriptedInteraction io;
    Workbench wb(io);
    for (auto _ : s) {
        TFrmLote lote(wb.form);
        QDialog box;
        ui::WindowView view(lote.w, &box, layout::dialogLayout(lote.w.name()));
        ui::Binder binder(view);
        box.show();
        for (int r = 0; r < kRows; ++r) {
            lote.AppendRow(row(r));
            if (r % 100 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(lote.csDados.size());
    }
    s.SetItemsProcessed(s.iterations() * kRows);
}
BENCHMARK(BM_ListWindowFilledOnScreenPaintedEvery100Rows)->Unit(benchmark::kMillisecond);

void BM_ListWindowOpenedAndScrolled(benchmark::State& s) {
    ScriptedInteraction io;
    Workbench wb(io);
    TFrmLote lote(wb.form);
    for (int r = 0; r < kRows; ++r) lote.AppendRow(row(r));
    lote.ShowColumnsFor(true);
    for (auto _ : s) {
        QDialog box;
        ui::WindowView view(lote.w, &box, layout::dialogLayout(lote.w.name()));
        ui::Binder binder(view);
        box.show();
        QCoreApplication::processEvents();
        auto* grid = box.findChild<QTableView*>("DBGrid1");
        grid->scrollToBottom();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid->model()->rowCount());
    }
}
BENCHMARK(BM_ListWindowOpenedAndScrolled)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment wins, so the windows can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
