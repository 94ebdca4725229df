#include "persist/WritePlan.h"

#include <map>
#include <optional>
#include <vector>

#include "persist/Writers.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

namespace {

struct Writer {
    TFormPrincipal& f;
    const SavePlan& plan;
    // The observations of the product rows, when they were read ahead of the writes.
    const std::map<long long, hostdb::Field>* own = nullptr;

    void operator()(const CatUpdate& w) const { UpdateCat(f, w); }
    void operator()(const ProductPrices& w) const {
        if (own == nullptr)
            WriteProductPrices(f, w, plan.productRow);
        else
            WriteProductPrices(f, w, plan.productRow, own->at(w.codigo));
    }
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
    // Writes that go together go without a read between them: the observations of every
    // product row the plan writes are read first, in one statement, before the save's unit
    // (a savepoint of the one around it) so that nothing of it need be sent before its end.
    std::optional<std::map<long long, hostdb::Field>> own;
    if (f.AIBQZV.sendingWritesTogether()) {
        RequireWriteRight(f);
        std::vector<long long> codes;
        for (const PlannedWrite& w : plan.writes)
            if (const auto* p = std::get_if<ProductPrices>(&w)) codes.push_back(p->codigo);
        own = OwnObservations(f, codes);
    }
    hostdb::Connection::UnitOfWork unit(f.AIBQZV);
    const Writer writer{f, plan, own ? &*own : nullptr};
    for (const PlannedWrite& w : plan.writes) std::visit(writer, w);
    unit.commit();
}

}  // namespace valtriq::persist
