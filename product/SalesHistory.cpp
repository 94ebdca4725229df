#include "product/SalesHistory.h"

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/FieldText.h"
#include "product/FooterCells.h"
#include "product/ParallelFooters.h"
#include "product/Reconnect.h"
#include "stores/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

constexpr const char* kQuantityMask = "#,###,##0";
constexpr const char* kValueMask = "#,###,##0.00";
constexpr const char* kMarginMask = "#,###,##0.0";

// The footer's rows from the database the main connection points at.
class MainConnectionRows : public FooterSource {
  public:
    explicit MainConnectionRows(MainConnection& c) : f_(c) {}
    std::vector<SalesRow> sales(long long reference) override {
        f_.Tra_Geral.restart();
        return ReadSales(f_.Qry_Geral, reference);
    }
    std::optional<ArrivalRow> arrival(long long reference) override {
        f_.Tra_Geral.restart();
        return ReadArrival(f_.Qry_Geral, reference);
    }
    std::vector<EntryRow> entries(long long code) override {
        f_.Tra_Geral.restart();
        return ReadEntries(f_.Qry_Geral, code);
    }

  private:
    MainConnection& f_;
};

void showTally(FormContext& f, const SalesTally& t) {
    Window& w = f.w;
    for (std::size_t p = 0; p < 3; ++p) {
        for (std::size_t c = 0; c < 6; ++c)
            w.setText(cells::kQuantity[p][c], formatMask(t.quantity[p][c], kQuantityMask));
        w.setText(cells::kQuantity[p][cells::kTotalColumn],
                  formatMask(t.total(static_cast<int>(p)), kQuantityMask));
        if (!t.valueAdded[p]) continue;
        w.setText(cells::kSalesValue[p], formatMask(t.value[p], kValueMask));
        w.setText(cells::kProfit[p], formatMask(t.profit[p], kValueMask));
    }
    for (std::size_t c = 0; c < 5; ++c)
        w.setText(cells::kTransfer[c], formatMask(t.transfer[c], kQuantityMask));
    w.setText(cells::kTransfer[6], formatMask(t.transferTotal(), kQuantityMask));
}

void showLastArrival(FormContext& f, FooterSource& rows, long long reference, ArrivalDate arrival) {
    Window& w = f.w;
    f.ShowStatus("Rodapé... Última Chegada e estoque");
    const std::optional<ArrivalRow> last = rows.arrival(reference);
    if (!last) {
        w.setText(Label12, "");
        w.setText(Label13, "");
        w.setText(LblUltimaChegada, "Não houve lançamentos desse código");
        return;
    }
    w.setText(Label12, last->date);
    if (arrival == ArrivalDate::IsEntryDate) w.setText(eDataEntrada, last->date);
    w.setText(Label13, std::to_string(last->stockBefore));
    w.setText(LblUltimaChegada, last->supplier.empty() ? last->note : last->supplier);
    w.setText(Label17, last->quantity);
}

void showLastEntries(FormContext& f, FooterSource& rows) {
    Window& w = f.w;
    const std::vector<EntryRow> entries = rows.entries(f.loaded.ReferenceCode);
    if (entries.size() >= 2) {
        w.setText(Label44, entries[1].date);
        w.setText(Label48, entries[1].quantity);
    }
    if (entries.size() >= 3) {
        w.setText(Label56, entries[2].date);
        w.setText(Label58, entries[2].quantity);
    }
}

void addSales(FormContext& f, FooterSource& rows, long long reference, SalesTally& tally) {
    f.ShowStatus("Rodapé.... Colhendo informações de Vendas nos últimos 366 dias");
    for (const SalesRow& row : rows.sales(reference)) tally.add(row);
}

std::string marginText(double profit, double value, const char* none) {
    // A zero on either side gives the caller's fallback text, which also prevents a division by
    // zero. Otherwise a profit of 15 on sales of 200 gives 7.5, and a loss gives a negative
    // margin.
    if (profit == 0 || value == 0) return none;
    return formatMask(profit / value * 100, kMarginMask);
}

void showFooterMargins(FormContext& f) {
    Window& w = f.w;
    for (std::size_t p = 0; p < 3; ++p)
        w.setText(cells::kMargin[p],
                  marginText(TextToNumber(w.text(cells::kProfit[p])),
                             TextToNumber(w.text(cells::kSalesValue[p])), "0,0"));
}

// The summary block of the ticked store, when it has one, copied from the footer.
void copyToSummaryBlock(FormContext& f) {
    Window& w = f.w;
    if (!w[panCompras].visible) return;
    std::optional<Store> ticked;
    for (const Store s : kSummaryBlockStores)
        if (w.checked(storeButton(s))) ticked = s;
    if (!ticked) return;
    const Store store = *ticked;
    const auto copy = [&](auto cell) { w.setText(blockCell(store, cell), w.text(cell)); };
    for (const auto c : cells::kArrival) copy(c);
    for (const auto& period : cells::kQuantity)
        for (const auto c : period) copy(c);
    for (const auto c : cells::kSalesValue) copy(c);
    for (const auto c : cells::kProfit) copy(c);
    for (const auto c : cells::kPromoCodeLabels) copy(c);
    for (const auto c : cells::kPromoValues) copy(c);
    // The block's copy of the strip acts as the strip does: the same boxes ticked (quietly:
    // showing a tick writes nothing) and the same fields open.
    const auto mirror = [&](auto cell) {
        const Control& main = w[cell];
        w.modify(blockCell(store, cell), [&](Control& c) {
            c.enabled = main.enabled;
            c.checked = main.checked;
        });
    };
    for (const auto c : cells::kPromoBoxes) mirror(c);
    for (const auto c : cells::kPromoCodeLabels) mirror(c);
    for (const auto c : cells::kPromoValues) mirror(c);
    for (std::size_t p = 0; p < 3; ++p) {
        const double profit = TextToNumber(w.text(blockCell(store, cells::kProfit[p])));
        const double value = TextToNumber(w.text(blockCell(store, cells::kSalesValue[p])));
        w.setText(blockCell(store, cells::kMargin[p]), marginText(profit, value, "0,0"));
    }
}

using SalesCollector = std::function<void(long long reference, SalesTally& tally)>;

void fillFooter(FormContext& f, ArrivalDate arrival, const SalesCollector& collect,
                FooterSource& rows) {
    if (f.TypedCode() <= 0) return;
    f.ShowStatus("Rodapé.... Colhendo informações de Vendas");
    // No product loaded: nothing to show, the footer stays empty.
    const auto reference = FooterReference(f);
    if (!reference) {
        f.HidePanel1();
        return;
    }
    SalesTally tally;
    collect(*reference, tally);
    f.ShowStatus("Rodapé.... Mostrando valores");
    showTally(f, tally);
    showLastArrival(f, rows, *reference, arrival);
    showLastEntries(f, rows);
    copyToSummaryBlock(f);
    f.HidePanel1();
    showFooterMargins(f);
}

}  // namespace

std::optional<long long> FooterReference(const FormContext& f) {
    return parseInteger(trim(f.w.text(lblCodigo)));
}

void AddStoreSales(TFormPrincipal& f, long long referenceCode, SalesTally& tally) {
    MainConnectionRows rows(f);
    addSales(f, rows, referenceCode, tally);
}

void FillSalesHistory(TFormPrincipal& f, ArrivalDate arrival) {
    MainConnectionRows rows(f);
    FillSalesHistory(f, arrival, rows);
}

void FillSalesHistory(FormContext& f, ArrivalDate arrival, FooterSource& rows) {
    fillFooter(
        f, arrival,
        [&](long long reference, SalesTally& tally) { addSales(f, rows, reference, tally); }, rows);
}

void FillTotalSalesHistory(TFormPrincipal& f) {
    const std::string home = f.AIBQZV.databaseName();
    MainConnectionRows rows(f);
    fillFooter(
        f, ArrivalDate::FooterOnly,
        [&](long long reference, SalesTally& tally) {
            ReturningTo(f, home, [&] {
                // Every store is read at once; the sums are made in the store list's order,
                // as reading one store after the other makes them.
                std::vector<std::size_t> everyStore(kStores.size());
                for (std::size_t i = 0; i < everyStore.size(); ++i) everyStore[i] = i;
                const std::vector<StoreFooter> stores =
                    ReadStoreFooters(f, everyStore, reference, 0, true);
                for (const StoreFooter& store : stores) {
                    // A store that did not open stops the sum before its status shows.
                    if (store.reached == StoreFooter::Step::Open)
                        std::rethrow_exception(store.error);
                    ReadAhead read(store);
                    addSales(f, read, reference, tally);
                }
            });
        },
        rows);
}

void ShowLastEntries(TFormPrincipal& f) {
    MainConnectionRows rows(f);
    showLastEntries(f, rows);
}

void AIBQZVAfterConnect(FormContext& f) {
    Window& w = f.w;
    for (std::size_t p = 0; p < 3; ++p) {
        const double value = TextToNumber(w.text(cells::kSalesValue[p]));
        const double profit = TextToNumber(w.text(cells::kProfit[p]));
        w.setText(cells::kMargin[p],
                  value == 0 ? "0" : formatMask(profit / value * 100, kMarginMask));
    }
}

}  // namespace valtriq::product
