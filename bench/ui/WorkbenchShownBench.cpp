// The workbench opened in a host's window until it is shown, activated and painted, as
// CallProc opens it: the form and its widgets made inside the host's area, the main
// connection opened on the host's database, the window shown, the activation run from the
// event loop (dbconfig.ini, standard values, rights from the support database, back home)
// and the window painted. Beside it the same opening on the window model alone (suffix
// _Bare), with nothing to make or paint. Every database held by an attachment of its own,
// as in a shop; offscreen.
//
//   bench_workbench_shown --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <filesystem>
#include <memory>
#include <optional>

#include "assembly/OpenWorkbench.h"
#include "bench/support/DemoFolder.h"
#include "bench/support/DemoWorkbench.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/WorkbenchWidget.h"

namespace {

using namespace valtriq;
using namespace valtriq::bench;

class Painted : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

HostArguments hostArguments(const DemoFolder& demo) {
    return {.caption = "Valtriq",
            .databaseName = demo.store("VARENS"),
            .userName = "DEMO",
            .password = "demo",
            .dbConfigFile = demo.dbConfig(),
            .logFolder = std::filesystem::path(demo.dbConfig()).parent_path()};
}

void shownInWindow(benchmark::State& s, const DemoFolder& demo) {
    test::ModalWatcher watcher;  // a message box would stop the run: it is answered
    QWidget host;
    host.resize(1040, 780);
    host.show();
    QCoreApplication::processEvents();
    for (auto _ : s) {
        WorkbenchState state;
        auto* window = new ui::WorkbenchWidget(state, &host);
        const LaidOutWidths widths{window->width(), window->view().widget("Grupo")->width()};
        openWorkbench(window->form(), hostArguments(demo), widths);
        Painted painted;
        window->installEventFilter(&painted);
        window->show();
        // The activation runs from the event loop; then what is left is painted.
        for (int turn = 0; turn < 100 && !state.PermissaoCalculo; ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        s.PauseTiming();
        const bool shown = state.PermissaoCalculo && painted.paints > 0 && watcher.seen.empty();
        window->form().FormClose();
        delete window;
        QCoreApplication::processEvents();
        s.ResumeTiming();
        if (!shown) {
            s.SkipWithError("the workbench was not shown, activated and painted");
            return;
        }
    }
}

void shownBare(benchmark::State& s, const DemoFolder& demo) {
    for (auto _ : s) {
        std::optional<DemoWorkbench> wb;
        wb.emplace(demo, true);
        s.PauseTiming();
        const bool rights = wb->state.PermissaoCalculo;
        wb.reset();
        s.ResumeTiming();
        if (!rights) {
            s.SkipWithError("the rights were not read");
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const DemoFolder demo;
    const Holders holders(demo);
    benchmark::RegisterBenchmark("WorkbenchShown", [&](benchmark::State& s) {
        shownInWindow(s, demo);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WorkbenchShown_Bare", [&](benchmark::State& s) {
        shownBare(s, demo);
    })->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
