// Applying a batch list of 2 000 rows to the demo store VARENS in an embedded database, with
// recalculation (each row loaded into the main window, calculated, priced and saved as F5
// saves) and without (the prices written directly), each beside the same rows' statements
// run bare, with the values the rows bind: every statement prepared once on a query of its
// own, the row's statements in one transaction (_Bare), and the same with a commit after
// each statement, as when every writer commits on its own (_CommitEach, a bound the design
// of a commit per statement cannot beat, having the window's work on top).
//
// _Kept: the run keeps its marks on disk as its rows commit, as a run from the window does
// (each row's unit prepared, its journal line written and synchronised, then committed; the
// list written whole at the start, at most once a second and at the end), in a folder of
// the system's temporary folder.
//
// _Server: the same run with the workbench on the same store through the Firebird server on
// 127.0.0.1 (the test login from VALTRIQ_TEST_FB_USER and VALTRIQ_TEST_FB_PASSWORD), beside
// the embedded run above it.
//
// ApplyCommit_Floor: what durability alone costs a row, a commit per row: one update of the
// row's product in a transaction of its own, committed, for each of the 2 000 rows.
//
// Each iteration applies all 2 000 rows; "rows/s" is the rate in wall-clock time.
//
//   batch_apply_run_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "batch/run/BatchRun.h"
#include "batch/run/RunJournal.h"
#include "bench/batch/DemoBatch.h"
#include "bench/batch/RowStatements.h"
#include "tests/support/FixtureDatabase.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;
using namespace valtriq::bench;

constexpr std::size_t kRows = 2000;

const batch::RunOptions kRecalculated{true, {.keepPreviousPrices = true}};
const batch::RunOptions kDirect{true, {.noRecalculation = true, .keepPreviousPrices = true}};

// The demo store let go by the process and opened through the server instead.
void throughServer(DemoBatch& d) {
    const test::ServerLogin login = test::serverLogin();
    d.f().AIBQZV.detachAll();
    d.wb.db.release();
    namespace fs = std::filesystem;
    const fs::path file = d.wb.db.path();
    fs::permissions(file.parent_path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    const std::string served = "127.0.0.1:" + file.string();
    d.wb.state.StoreDatabaseName[0] = served;
    d.f().AIBQZV.clearParams();
    d.f().AIBQZV.addParam("user_name=" + login.user);
    d.f().AIBQZV.addParam("password=" + login.password);
    d.f().Repoint(served);
}

std::unique_ptr<DemoBatch> demoBatch(bool served = false) {
    auto d = std::make_unique<DemoBatch>(kRows);
    if (served) throughServer(*d);
    // As the command leaves the workbench while its rows run.
    d->wb.state.BatchRunning = true;
    d->wb.state.BatchSaving = true;
    d->f().w.setChecked("eRodape", false);
    return d;
}

void reportRows(benchmark::State& state) {
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void apply(benchmark::State& state, const batch::RunOptions& options, bool kept = false,
           bool served = false) {
    std::unique_ptr<DemoBatch> d;
    try {
        d = demoBatch(served);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("valtriq-bench-journal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        batch::BatchList list = d->list;
        batch::BatchRun run(d->f(), list, options, {});
        std::optional<batch::RunJournal> journal;
        if (kept) {
            journal.emplace(list, folder / "CalcTemp.xml", d->f().AIBQZV.databaseName());
            run.setCommitLog(&*journal);
        }
        while (!run.finished()) {
            run.step();
            if (journal) journal->rowDone(run.outcomes().back());
        }
        run.end();
        if (journal) journal->finish();
        if (run.counts().written != kRows) {
            state.SkipWithError("a row was not written");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    reportRows(state);
}

void bare(benchmark::State& state, bool recalculate, bool commitEach) {
    const auto d = demoBatch();
    const std::vector<RowStatements> rows = recordRows(d->f(), d->list, recalculate);
    BareRows bareRows(d->f().AIBQZV);
    std::size_t statements = 0;
    for (const RowStatements& r : rows) statements += r.size();
    for (auto _ : state)
        for (const RowStatements& r : rows) bareRows.run(r, commitEach);
    reportRows(state);
    state.counters["statements/row"] = static_cast<double>(statements) / kRows;
}

// A commit per row and nothing else.
void ApplyCommit_Floor(benchmark::State& state) {
    const auto d = demoBatch();
    hostdb::Connection& c = d->f().AIBQZV;
    hostdb::Transaction t(c);
    hostdb::Query q(c, t);
    for (auto _ : state) {
        for (std::size_t r = 0; r < kRows; ++r) {
            t.start();
            q.setSql("Update Produtos Set Quant1 = Quant1 Where Codigo = :Codigo");
            q.param("Codigo").setInteger(d->list.integer(r, batch::Field::Codigo));
            q.execute();
            t.commit();
        }
    }
    reportRows(state);
}

void ApplyRecalculated(benchmark::State& s) {
    apply(s, kRecalculated);
}
void ApplyRecalculated_Kept(benchmark::State& s) {
    apply(s, kRecalculated, true);
}
void ApplyRecalculated_Bare(benchmark::State& s) {
    bare(s, true, false);
}
void ApplyRecalculated_CommitEach(benchmark::State& s) {
    bare(s, true, true);
}
void ApplyDirect(benchmark::State& s) {
    apply(s, kDirect);
}
void ApplyDirect_Kept(benchmark::State& s) {
    apply(s, kDirect, true);
}
void ApplyDirect_Bare(benchmark::State& s) {
    bare(s, false, false);
}
void ApplyDirect_CommitEach(benchmark::State& s) {
    bare(s, false, true);
}
void ApplyRecalculated_Server(benchmark::State& s) {
    apply(s, kRecalculated, false, true);
}
void ApplyDirect_Server(benchmark::State& s) {
    apply(s, kDirect, false, true);
}

BENCHMARK(ApplyRecalculated)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyRecalculated_Kept)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyRecalculated_Bare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyRecalculated_CommitEach)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(ApplyDirect)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyDirect_Kept)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyDirect_Bare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyDirect_CommitEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ApplyRecalculated_Server)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyDirect_Server)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(ApplyCommit_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
