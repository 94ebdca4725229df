// The interactive product load on demo databases: Enter in the code field until the load
// has ended, without and with the sales footer, and "Rodapé Geral" over the main stores.
// The product is the best seller of the selected store (a year of daily sales). Each store
// database stays attached by a connection of its own, as the host and the other
// workstations keep it open: re-pointing the form's connection then costs an attach, not
// the opening of the database file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "schema/demo/Catalog.h"
#include "tests/support/FixtureDatabase.h"
#include "tools/valtriq-demo-data/CalculatedStore.h"
#include "workbench/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;

constexpr const char* kStore = "QUILMETA";

// The demo chain: every store database made from the schema and the demo rows.
struct DemoChain {
    std::vector<std::unique_ptr<test::FixtureDatabase>> databases;
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;
    std::string code;

    DemoChain() {
        for (const StoreInfo& s : kStores) {
            auto db = std::make_unique<test::FixtureDatabase>(test::Schema::Store);
            std::ostringstream rows;
            demo::writeCalculatedStore(rows, *demo::findStore(s.code), "DEMO");
            db->exec(rows.str());
            state.StoreDatabaseName[*storeIndex(s.code)] = db->path();
            databases.push_back(std::move(db));
        }
        test::FixtureDatabase& home = *databases[*storeIndex(kStore)];
        code = home.scalar(
                       "select first 1 codigo_referencia from pedidos_produtos "
                       "group by codigo_referencia order by count(*) desc")
                   .asText();
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        installBehaviour(*form);
        openWorkbench(*form, {.databaseName = home.path()});
        form->w.userSelectItem("eLojas", static_cast<int>(*storeIndex(kStore)));
    }

    void load() {
        Window& w = form->w;
        w.userFocus("eCodigo");
        w.userText("eCodigo", code);
        w.userKey("eCodigo", Key::of(Key::Enter));
    }
    // A load that did not end with the product on screen stops the benchmark.
    bool loaded(benchmark::State& s) {
        if (form->w.text("lblCodigo") == code + " " && io.shown.empty()) return true;
        s.SkipWithError(("the load did not end: " +
                         (io.shown.empty() ? std::string() : io.shown.back().message.text))
                            .c_str());
        return false;
    }
};

void loadProduct(benchmark::State& s, DemoChain& chain, bool footer) {
    chain.form->w.setChecked("eRodape", footer);
    for (auto _ : s) {
        chain.load();
        if (!chain.loaded(s)) return;
    }
    s.SetLabel(footer ? "footer of " + chain.code + ": " + chain.form->w.text("Label43") +
                            " units in 366 days"
                      : chain.code);
}

void rodapeGeral(benchmark::State& s, DemoChain& chain) {
    chain.form->w.setChecked("eRodape", false);
    chain.load();
    if (!chain.loaded(s)) return;
    for (auto _ : s) {
        chain.form->w.userClick("Button7");
        if (!chain.io.shown.empty()) {
            s.SkipWithError(chain.io.shown.back().message.text.c_str());
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    DemoChain chain;
    benchmark::RegisterBenchmark("ProductLoad/WithoutFooter", [&](benchmark::State& s) {
        loadProduct(s, chain, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProductLoad/WithFooter", [&](benchmark::State& s) {
        loadProduct(s, chain, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RodapeGeral", [&](benchmark::State& s) {
        rodapeGeral(s, chain);
    })->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
