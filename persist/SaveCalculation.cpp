#include "persist/SaveCalculation.h"

#include "controls/Principal.h"
#include "persist/FormValues.h"
#include "persist/OutOfState.h"
#include "persist/PlanSave.h"
#include "persist/WritePlan.h"
#include "stores/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

// `busy`: the wait cursor is already shown and goes back to normal.
void refuse(FormContext& f, const Refusal& r, bool busy = false) {
    if (r.message) f.io.showMessage(*r.message);
    if (busy) f.io.setWaitCursor(false);
    if (r.focus) f.w.setFocus(*r.focus);
}

// A promotional code the load did not find shows "0" in its label.
void zeroMissingCodeLabels(FormContext& f) {
    const LoadedProduct& l = f.loaded;
    const std::pair<const std::string*, id::Label> labels[] = {{&l.Cod50, Label84},
                                                               {&l.Cod60, Label90},
                                                               {&l.Cod70, Label106},
                                                               {&l.Cod80, Label118},
                                                               {&l.Cod90, Label121}};
    for (const auto& [cod, label] : labels)
        if (!usableCode(*cod)) f.w.setText(label, "0");
}

void finish(FormContext& f) {
    if (!f.state.BatchRunning) f.io.beep(64);
    f.io.setWaitCursor(false);
    f.ShowStatus("Final de Gravação");
    f.HidePanel1();
    f.w.setFocus(eCodigo);
}

// The rest of the save, once it is allowed; the plan it wrote.
SavePlan writeAndFinish(TFormPrincipal& f) {
    const LoadedProduct& l = f.loaded;
    const std::string entry = f.w.text(eLojas);
    f.ShowStatus("Aguarde.... Gravando Produtos na loja " + entry);
    SavePlan plan = PlanWrites(f);
    WritePlan(f, plan);

    std::optional<Store> store = storeOf(entry);
    if (entry.empty()) {
        f.ShowStatus("Ajustando dados para loja Varens");
        f.Repoint(f.state.storeDatabase(Store::Varens));
        store = Store::Varens;
    }

    if (store == Store::Dorvalex && !f.flags.OutOfStateDone) {
        f.flags.OutOfStateDone = true;
        if (l.LoadedCstIcms == "60" && (l.LoadedCstPis == "04" || l.LoadedCstPis == "01")) {
            OutOfStateStep(f);
            return plan;
        }
    }
    finish(f);
    return plan;
}

}  // namespace

SavePlan SaveCalculation(TFormPrincipal& f) {
    // The checks are decided at once; their effects on the window come in the save's order.
    SavePlan refused;
    refused.refusal = SaveRefusal(f);
    const std::optional<Refusal>& refusal = refused.refusal;
    const auto stopsAt = [&refusal](SaveStop stop) { return refusal && refusal->stop == stop; };
    if (stopsAt(SaveStop::NoTableRight) || stopsAt(SaveStop::SaveDisabled)) {
        refuse(f, *refusal);
        return refused;
    }
    zeroMissingCodeLabels(f);
    if (stopsAt(SaveStop::RetiredTable)) {
        refuse(f, *refusal);
        return refused;
    }
    f.io.setWaitCursor(true);
    if (refusal) {  // a price or the margin
        refuse(f, *refusal, true);
        return refused;
    }

    try {
        return writeAndFinish(f);
    } catch (...) {
        // A failed write has rolled the whole save back; whatever failed, the window must
        // not look busy.
        f.io.setWaitCursor(false);
        f.HidePanel1();
        throw;
    }
}

void btGravarClick(TFormPrincipal& f) {
    f.state.BatchFile.clear();
    f.state.BatchSaving = false;
    SaveCalculation(f);
}

}  // namespace valtriq::persist
