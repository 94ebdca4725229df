#include "batch/apply/MainWindowPrices.h"

#include <optional>
#include <string>

#include "batch/list/ColumnLayout.h"
#include "controls/Principal.h"
#include "workbench/form/FormContext.h"

namespace valtriq::batch {

using namespace controls::principal;

namespace {

// What the row gives for price k (2 to 4): its new price, its current price when the new
// one is 0, nothing when the new one is negative.
std::optional<double> termPrice(const BatchList& list, std::size_t row, int k,
                                bool higherOfNewAndCurrent) {
    const double given = list.number(row, novoPreco(k));
    const double current = list.number(row, preco(k));
    if (given < 0) return std::nullopt;
    if (given == 0) return current;
    if (higherOfNewAndCurrent && (k == 3 || k == 4) && given < current) return current;
    return given;
}

// The counter prices fall back on what the window holds when the row comes to them.
std::optional<double> counterPrice(const FormContext& f, const BatchList& list, std::size_t row,
                                   int k) {
    const double given = list.number(row, novoPreco(k));
    if (given > 0) return given;
    if (given < 0) return std::nullopt;
    if (k == 5) return f.w.number(VlCalculado4);
    return f.w.number(VlBalcao5) * (f.state.IsBikeStore ? 1.1 : 1.05);
}

// Moves the focus to the field, running the handlers of the field left and of this one.
void visit(FormContext& f, id::Number field) {
    f.w.setFocus(field);
    if (!f.w.hasFocus(field))
        throw FieldFocusError(std::string("Cannot focus a disabled or invisible window (") +
                              std::string(field.name()) + ")");
}

// Prices 2 to 6, the focus visiting each field in turn; the window derives them for a row of
// rule "Cálculo", and the row puts its own in for any other rule.
void putOtherPrices(FormContext& f, const BatchList& list, std::size_t row,
                    const ApplyOptions& options) {
    const bool derivedByWindow = list.integer(row, Field::RegraPrecoCalculo) == RuleCalculo;
    for (int k = 2; k <= 6; ++k) {
        const id::Number field = kPriceFields[k - 1];
        visit(f, field);
        if (derivedByWindow) continue;
        // Read only now: the fallbacks of the counter prices are what the window holds once
        // the previous field's exit has rounded it and this field's entry has run.
        const std::optional<double> value =
            k <= 4 ? termPrice(list, row, k, options.higherOfNewAndCurrent)
                   : counterPrice(f, list, row, k);
        if (value) f.w.setNumber(field, *value);
    }
}

}  // namespace

double ChoosePricesInMainWindow(FormContext& f, BatchList& list, std::size_t row,
                                const ApplyOptions& options) {
    const double given = list.number(row, Field::NovoPreco1);
    const double d = given > 0 ? given : list.number(row, Field::Preco1);
    visit(f, kPriceFields[0]);
    f.w.setNumber(kPriceFields[0], d);

    if (priceGroupOfCode(list.integer(row, Field::Codigo)) == PriceGroup::T60000) {
        // Table 60 000 sells at one price: leaving the cash price gives it to the other five,
        // as for a buyer who types it and saves. Passing through them would round each up
        // the standard values and the counter mark-up would replace the last.
        visit(f, kPriceFields[1]);
    } else {
        putOtherPrices(f, list, row, options);
    }

    list.set(row, Field::Lucro, f.w.number(eLucro));
    list.set(row, Field::CustoSaida, f.w.number(eCusto));
    return d;
}

bool SaveAllowed(const FormContext& f, double d, const ApplyOptions& options) {
    return (options.allowNegativeProfit || f.w.number(eLucro) > 0) && d > 0;
}

}  // namespace valtriq::batch
