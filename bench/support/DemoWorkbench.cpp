/*
 * Drives a workbench form without a window, through the same user events a person would cause. The
 * constructor points the state at the demo databases, opens the form and may activate it; pick()
 * and load() then act on its controls. What the form shows collects in io, which quiet() checks
 * and empties, and loaded() builds on that check.
 */
#include "bench/support/DemoWorkbench.h"

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "workbench/Stores.h"

namespace valtriq::bench {

DemoWorkbench::DemoWorkbench(const DemoFolder& demo, bool activate) {
    // The database paths are in the state before the form is created and opened.
    for (const StoreInfo& s : kStores)
        state.StoreDatabaseName[*storeIndex(s.code)] = demo.store(s.code);
    state.SupportDatabaseName = demo.support();
    form = std::make_unique<TFormPrincipal>(state, io);
    form->FormCreate();
    installBehaviour(*form);
    openWorkbench(*form, {.caption = "Valtriq",
                          .databaseName = demo.store("VARENS"),
                          .userName = "DEMO",
                          .password = "demo",
                          .dbConfigFile = demo.dbConfig(),
                          .logFolder = std::filesystem::path(demo.dbConfig()).parent_path()});
    // Without activate the && stops early and activateWorkbench is not called.
    if (activate && !activateWorkbench(*form))
        throw std::runtime_error("the activation failed: " + io.texts().back());
}

DemoWorkbench::~DemoWorkbench() {
    form->FormClose();
}

void DemoWorkbench::pick(const std::string& storeCode) {
    form->w.userSelectItem("eLojas", static_cast<int>(*storeIndex(storeCode)));
}

void DemoWorkbench::load(const std::string& code) {
    Window& w = form->w;
    w.userFocus("eCodigo");
    w.userText("eCodigo", code);
    w.userKey("eCodigo", Key::of(Key::Enter));
}

bool DemoWorkbench::loaded(benchmark::State& s, const std::string& code) {
    // Messages are checked first, so the benchmark reports what was shown rather than the general
    // text below.
    if (!quiet(s)) return false;
    // The label holds the code and one space: "123" must read "123 ".
    if (form->w.text("lblCodigo") == code + " ") return true;
    s.SkipWithError("the load did not end with the product on screen");
    return false;
}

bool DemoWorkbench::quiet(benchmark::State& s) {
    // The reminders of the ICMS credit rates are part of a load at some stores.
    for (const ScriptedInteraction::Shown& shown : io.shown) {
        if (shown.message.text.rfind("ORIGEM DO PRODUTO", 0) == 0) continue;
        s.SkipWithError(shown.message.text.c_str());
        return false;
    }
    // Reached only when nothing but hints was shown; emptying the list keeps them out of the next
    // check.
    io.shown.clear();
    return true;
}

std::string bestSeller(const DemoFolder& demo, const std::string& storeCode) {
    return scalarText(demo.store(storeCode),
                      "select first 1 codigo_referencia from pedidos_produtos "
                      "group by codigo_referencia order by count(*) desc");
}

}  // namespace valtriq::bench
