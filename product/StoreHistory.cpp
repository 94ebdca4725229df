#include "product/StoreHistory.h"

#include <optional>

#include "controls/Principal.h"
#include "product/ParallelFooters.h"
#include "product/Reconnect.h"
#include "product/Reset.h"
#include "product/SalesHistory.h"
#include "stores/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

// The stores whose footer "Rodapé Geral" shows, in this order; the last one stays on screen.
constexpr Store kSummarySequence[] = {
    Store::Varens,  Store::Zoberani, Store::Quilmeta,  Store::Prendova, Store::Dorvalex,
    Store::Tesmora, Store::Sirfa,    Store::LtDorvale, Store::LtGirva,  Store::Ltm1};

std::optional<std::size_t> tickedStore(const FormContext& f) {
    for (std::size_t i = 0; i < kStores.size(); ++i)
        if (f.w.checked(kStoreButtons[i])) return i;
    return std::nullopt;
}

class WaitCursor {
  public:
    explicit WaitCursor(Interaction& io) : io_(io) { io_.setWaitCursor(true); }
    ~WaitCursor() { io_.setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    Interaction& io_;
};

// Whether a footer read ahead is the one the ticked store would read now.
bool stillFits(const FormContext& f, const StoreFooter* ready, std::optional<std::size_t> store) {
    return ready != nullptr && store && ready->database == f.state.StoreDatabaseName[*store] &&
           FooterReference(f) == ready->reference && f.loaded.ReferenceCode == ready->entriesCode;
}

}  // namespace

void ShowStoreHistory(TFormPrincipal& f, const StoreFooter* ready) {
    WaitCursor wait(f.io);
    const std::string home = f.AIBQZV.databaseName();
    // Another store's history, and nothing else: the strip and the entry date stay as the
    // load left them, for the save reads them.
    ClearFooter(f);
    if (f.w.checked(cTotal)) {
        FillTotalSalesHistory(f);
        return;
    }
    ReturningTo(f, home, [&] {
        const auto store = tickedStore(f);
        if (stillFits(f, ready, store)) {
            if (ready->reached == StoreFooter::Step::Open) std::rethrow_exception(ready->error);
            ReadAhead rows(*ready);
            FillSalesHistory(f, ArrivalDate::FooterOnly, rows);
            return;
        }
        if (store) RepointToStore(f, *store);
        FillSalesHistory(f, ArrivalDate::FooterOnly);
    });
}

void cVarensMouseUp(TFormPrincipal& f) {
    ShowStoreHistory(f);
}

void Button7Click(TFormPrincipal& f) {
    if (f.TypedCode() <= 0) return;
    Window& w = f.w;
    WaitCursor wait(f.io);
    ClearFooter(f);
    w.modify(panCompras, [](Control& c) {
        c.visible = true;
        c.left = 1;
        c.top = 2;
    });
    f.io.processPendingMessages();
    w.setFocus(Edit2);
    w.setFocus(Edit1);
    // Every store's footer is read at once; they are shown one after the other as before.
    std::vector<std::size_t> sequence;
    for (const Store store : kSummarySequence) sequence.push_back(index(store));
    std::vector<StoreFooter> ready;
    if (const auto reference = FooterReference(f))
        ready = ReadStoreFooters(f, sequence, *reference, f.loaded.ReferenceCode, false);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        w.setChecked(kStoreButtons[sequence[i]], true);
        ShowStoreHistory(f, ready.empty() ? nullptr : &ready[i]);
    }
    f.io.processPendingMessages();
    w.setFocus(Edit3);
    w.setFocus(Edit4);
    f.io.processPendingMessages();
}

void Button7KeyPress(FormContext& f, Key& key) {
    if (key.code != Key::Enter) return;
    key.discard();
    f.w.setFocus(eData);
}

void eRodapeClick(FormContext& f) {
    f.w.setFocus(eCodigo);
}

}  // namespace valtriq::product
