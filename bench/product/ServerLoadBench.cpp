// The buyer's product load in the window model through the Firebird server, the same
// program built for Linux and for Windows (run under Wine, where the client is Linux's behind
// fbclient.dll for Wine), so that the two are measured on the same databases: from Enter in
// "Código" to the product on the form, at the main store VARENS, without and with the sales
// footer. The Windows view's own painting comes on top of this.
//
//   VALTRIQ_BENCH_DBCONFIG=dbconfig.ini VALTRIQ_TEST_FB_USER=... VALTRIQ_TEST_FB_PASSWORD=...
//   bench_product_server [--benchmark_repetitions=5]
//
// dbconfig.ini names the demo stores through the server (scripts/bench-windows-load.sh
// makes such a folder and runs this program from both builds).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "platform/Process.h"
#include "platform/WideText.h"
#include "workbench/DbConfig.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace {

using namespace valtriq;

std::string required(const char* name) {
    const auto value = platform::environmentText(name);
    if (!value || value->empty())
        throw std::runtime_error(std::string(name) + " is not set (see the head of this file)");
    return *value;
}

// The workbench opened as the host opens it, on the main store through the server.
struct Workbench {
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;

    Workbench() {
        const std::filesystem::path config =
            platform::pathFromUtf8(required("VALTRIQ_BENCH_DBCONFIG"));
        if (!loadDbConfig(config, state))
            throw std::runtime_error("no such file: " + platform::utf8FromPath(config));
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        installBehaviour(*form);
        openWorkbench(*form, {.caption = "Valtriq",
                              .databaseName = state.storeDatabase("VARENS"),
                              .userName = required("VALTRIQ_TEST_FB_USER"),
                              .password = required("VALTRIQ_TEST_FB_PASSWORD"),
                              .dbConfigFile = config,
                              .logFolder = std::filesystem::absolute(config).parent_path()});
        if (!activateWorkbench(*form))
            throw std::runtime_error("the activation failed: " + io.texts().back());
    }
    ~Workbench() { form->FormClose(); }

    void load(const std::string& code) {
        Window& w = form->w;
        w.userFocus("eCodigo");
        w.userText("eCodigo", code);
        w.userKey("eCodigo", Key::of(Key::Enter));
    }
    // The product on the form and nothing reported but the reminders of the origin.
    bool loaded(benchmark::State& s, const std::string& code) {
        for (const ScriptedInteraction::Shown& shown : io.shown) {
            if (shown.message.text.rfind("ORIGEM DO PRODUTO", 0) == 0) continue;
            s.SkipWithError(shown.message.text.c_str());
            return false;
        }
        io.shown.clear();
        if (form->w.text("lblCodigo") == code + " ") return true;
        s.SkipWithError("the load did not end with the product on the form");
        return false;
    }
};

void BM_LoadThroughServer(benchmark::State& s, bool footer) {
    const std::string code = "1010011";
    Workbench wb;
    wb.form->w.setChecked("eRodape", footer);
    wb.load(code);  // the first load prepares the statements
    if (!wb.loaded(s, code)) return;
    for (auto _ : s) {
        wb.load(code);
        if (!wb.loaded(s, code)) return;
    }
    s.SetLabel("VARENS " + code);
}
BENCHMARK_CAPTURE(BM_LoadThroughServer, NoFooter, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadThroughServer, Footer, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
