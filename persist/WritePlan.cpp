/*
 * Carries out a plan by sending each write to its writer, all inside one unit of work that commits
 * after the last.
 */
#include "persist/WritePlan.h"

#include "persist/Writers.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

namespace {

// Holds references only, so it must not outlive the form or the plan. The plan is needed for the
// copied values shared by rows of one kind.
struct Writer {
    TFormPrincipal& f;
    const SavePlan& plan;

    void operator()(const CatUpdate& w) const { UpdateCat(f, w); }
    void operator()(const ProductPrices& w) const { WriteProductPrices(f, w, plan.productRow); }
    void operator()(const SixPrices& w) const { WriteSixPrices(f, w); }
    void operator()(const CalculationRecord& w) const { WriteCalculationRecord(f, w, plan.record); }
    void operator()(const TableRow& w) const { WriteTableRow(f, w); }
    void operator()(const TableRemoval& w) const {
        f.ShowStatus("Retirando as tabelas 90000 das Promoções");
        RemoveTableRows(f, w);
    }
};

}  // namespace

void WritePlan(TFormPrincipal& f, const SavePlan& plan) {
    if (plan.refusal) return;
    // Opened before the first writer runs; an exception from a writer skips the commit below.
    hostdb::Connection::UnitOfWork unit(f.AIBQZV);
    const Writer writer{f, plan};
    for (const PlannedWrite& w : plan.writes) std::visit(writer, w);
    unit.commit();
}

}  // namespace valtriq::persist
