// The product load in the Qt window, offscreen, against the same load on the window model
// alone (suffix _Bare), in one program on the demo data set: the code typed and Enter at
// QUILMETA, without and with the sales footer. Both workbenches are opened and activated
// alike, every database held by an attachment of its own as in a shop. The window's figure
// includes painting what the load changed, up to the paint after the load (also shown on
// its own as paintAfter, in ms); the bare form has nothing to paint. The product is the
// best seller of the store, as in the product benchmarks.
//
//   bench_ui --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "assembly/OpenWorkbench.h"
#include "bench/support/DemoFolder.h"
#include "bench/support/DemoWorkbench.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/WorkbenchWidget.h"
#include "workbench/Stores.h"

namespace {

using namespace valtriq;
using namespace valtriq::bench;

constexpr const char* kStore = "QUILMETA";

// The workbench in its window, opened and activated as DemoWorkbench opens the bare one.
struct WindowWorkbench {
    WorkbenchState state;
    test::ModalWatcher watcher;  // a message box would stop the run: it is answered
    ui::WorkbenchWidget widget{state, nullptr};
    TFormPrincipal& form = widget.form();

    explicit WindowWorkbench(const DemoFolder& demo) {
        for (const StoreInfo& s : kStores)
            state.StoreDatabaseName[*storeIndex(s.code)] = demo.store(s.code);
        state.SupportDatabaseName = demo.support();
        openWorkbench(form, {.caption = "Valtriq",
                             .databaseName = demo.store("VARENS"),
                             .userName = "DEMO",
                             .password = "demo",
                             .dbConfigFile = demo.dbConfig(),
                             .logFolder = std::filesystem::path(demo.dbConfig()).parent_path()});
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) throw std::runtime_error("not shown");
        test::settle();  // the activation runs from the event loop
        if (!watcher.seen.empty())
            throw std::runtime_error("the activation showed " +
                                     watcher.seen.back().text.toStdString());
        form.w.userSelectItem("eLojas", static_cast<int>(*storeIndex(kStore)));
        QApplication::processEvents();
    }
    ~WindowWorkbench() { form.FormClose(); }

    bool loaded(benchmark::State& s, const std::string& code) {
        if (!watcher.seen.empty()) {
            s.SkipWithError(watcher.seen.back().text.toStdString().c_str());
            return false;
        }
        if (form.w.text("lblCodigo") == code + " ") return true;
        s.SkipWithError("the load did not end with the product on screen");
        return false;
    }
};

void loadBare(benchmark::State& s, DemoWorkbench& bare, const std::string& code, bool footer) {
    bare.form->w.setChecked("eRodape", footer);
    for (auto _ : s) {
        bare.load(code);
        if (!bare.loaded(s, code)) return;
    }
}

void loadInWindow(benchmark::State& s, WindowWorkbench& wb, const std::string& code, bool footer) {
    wb.form.w.setChecked("eRodape", footer);
    QApplication::processEvents();
    qint64 paintNs = 0;
    QElapsedTimer paint;
    for (auto _ : s) {
        Window& w = wb.form.w;
        w.userFocus("eCodigo");
        w.userText("eCodigo", code);
        w.userKey("eCodigo", Key::of(Key::Enter));
        paint.start();
        QApplication::processEvents();  // what the load changed, painted
        paintNs += paint.nsecsElapsed();
        if (!wb.loaded(s, code)) return;
    }
    s.counters["paintAfter"] =
        benchmark::Counter(static_cast<double>(paintNs) / 1e6, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DemoFolder demo;
    const Holders holders(demo);
    const std::string code = bestSeller(demo, kStore);
    DemoWorkbench bare(demo, true);
    bare.pick(kStore);
    WindowWorkbench inWindow(demo);
    for (const bool footer : {false, true}) {
        const std::string name = footer ? "ProductLoadQtWindowFooter" : "ProductLoadQtWindow";
        benchmark::RegisterBenchmark(name.c_str(), [&, footer](benchmark::State& s) {
            loadInWindow(s, inWindow, code, footer);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "_Bare").c_str(), [&, footer](benchmark::State& s) {
            loadBare(s, bare, code, footer);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
