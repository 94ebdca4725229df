// The behaviour of the column-layout dialog: the rule boxes, "Limpar", the keys, the buttons.

#include <initializer_list>
#include <optional>
#include <vector>

#include "batch/forms/TFormConfig.h"
#include "controls/Config.h"

namespace valtriq::batch {

using namespace controls::config;

namespace {

// Enter moves along a fixed chain; from a first price field it skips a disabled second one
// (to the column the buyer fills next), or goes nowhere.
struct EnterStep {
    id::Focusable from;
    id::Focusable next;
    std::optional<id::Focusable> whenNextDisabled;  // none: the step goes to `next` or nowhere
};

// Builds the steps as pairs: a run of 14 fields gives 13 steps, and its last field gets none from
// that run. A field without a step has no Enter handler here.
std::vector<EnterStep> enterChain() {
    std::vector<EnterStep> chain;
    const auto run = [&](std::initializer_list<id::Focusable> names) {
        const id::Focusable* previous = nullptr;
        for (const id::Focusable& n : names) {
            if (previous) chain.push_back({*previous, n, std::nullopt});
            previous = &n;
        }
    };
    // Runs stop at a first price field and resume at the second, because the step between the two
    // needs a fallback and is added by hand further down.
    run({eCabecalho, eAba, eCodigo, eEmpresa, eOrigem, eFlag1, eFlag2, eFlag3, eFlag4, eFlag5,
         eFlag6, eFlagAbc, eRegraNr, eNrPreco1});
    run({eNrPreco2, eNrPreco3, eNrPreco4, eNrPreco5, eNrPreco6, eRegra70, e70Preco1});
    run({e70Preco2, e70Preco3, e70Preco4, e70Preco5, e70Preco6, eQuantidade70, eEntraSaiTabela70,
         eRegra50, e50Preco1});
    run({e50Preco2, e50Preco3, e50Preco4, e50Preco5, e50Preco6, eQuantidade50, eEntraSaiTabela50});
    run({eCompras1, eCompras2, eCompras3, eObs});
    // With "Cálculo" as the normal rule the second price is disabled, so Enter goes from the first
    // normal price straight to the first price of table 70000.
    chain.push_back({eNrPreco1, eNrPreco2, e70Preco1});
    chain.push_back({e70Preco1, e70Preco2, e50Preco2});
    chain.push_back({e50Preco1, e50Preco2, e60Preco2});
    chain.push_back({e60Preco1, e60Preco2, e80Preco2});
    chain.push_back({e80Preco1, e80Preco2, e90Preco2});
    chain.push_back({e90Preco1, e50Preco2, std::nullopt});
    return chain;
}

// The header line and the worksheet number take digits, and the full stop, which the
// conversion then refuses.
bool numberKey(const Key& k) {
    return k.isDigit() || k.isChar(".") || k.code == Key::Backspace || k.code == Key::Enter ||
           k.code == Key::Esc;
}

}  // namespace

void TFormConfig::bindKeys() {
    // Esc is taken at the window's preview and discarded there, then closes without saving,
    // whichever field has the focus.
    w.onKeyPreview([this](Key& k) {
        if (k.code != Key::Esc) return;
        k.discard();
        w.closeModal(Answer::Cancel);
    });
    // Enter has to pass this filter, since both fields also have a step in the Enter chain.
    for (const auto field : {eCabecalho, eAba})
        w.onKeyPress(field, [](Key& k) {
            if (!numberKey(k)) k.discard();
        });
    for (const EnterStep& step : enterChain()) {
        // The step is captured by value: the vector it comes from is gone once the loop ends,
        // while the handler stays.
        w.onKeyPress(step.from, [this, step](Key& k) {
            if (k.code != Key::Enter) return;
            // Discarded even when the focus then has nowhere to go.
            k.discard();
            if (w.isEnabledChain(step.next)) {
                w.setFocus(step.next);
            } else if (step.whenNextDisabled) {
                w.setFocus(*step.whenNextDisabled);
            }
        });
    }
    w.onClick(btOk, [this] { Confirm(); });
    w.onClick(Button2, [this] { w.closeModal(Answer::Cancel); });
}

void TFormConfig::bindRules() {
    for (const ConfigColumn& col : configColumns()) {
        if (col.group == PriceGroup::Normal) {
            w.onChange(col.rule(), [this] { NormalRuleChanged(); });
        } else {
            // Capturing `col` by reference works because configColumns returns a table with static
            // lifetime.
            w.onChange(col.rule(), [this, &col] { RuleChanged(col); });
        }
        w.onClick(col.clear(), [this, &col] { ClearColumn(col); });
    }
}

// Opens all six price fields, then shuts those the rule does not use, so a change from a narrow
// rule to a wider one frees them again. The letters blanked on the way do not come back.
void TFormConfig::RuleChanged(const ConfigColumn& col) {
    for (int i = 1; i <= 6; ++i) w.setEnabled(col.price(i), true);
    const int rule = w[col.rule()].itemIndex;
    // "Cálculo" takes one price and derives the rest; "Preço Anterior" takes none.
    const int firstUnused = rule == RuleCalculo ? 2 : rule == RulePrecoAnterior ? 1 : 7;
    // From 2 it blanks prices 2 to 6, from 1 all six; from 7 the loop does not run and the column
    // stays whole.
    for (int i = firstUnused; i <= 6; ++i) {
        w.setText(col.price(i), "");
        w.setEnabled(col.price(i), false);
    }
}

void TFormConfig::NormalRuleChanged() {
    const ConfigColumn& normal = configColumn(PriceGroup::Normal);
    for (int i = 1; i <= 6; ++i) w.setEnabled(normal.price(i), true);
    const int rule = w[normal.rule()].itemIndex;
    static constexpr PriceGroup kTables[] = {PriceGroup::T70000, PriceGroup::T50000,
                                             PriceGroup::T60000, PriceGroup::T80000,
                                             PriceGroup::T90000};
    // Every table takes the normal rule, and RuleChanged then blanks what that rule leaves unused
    // there too. Fill therefore has to call this before it writes the tables' own letters and
    // rules.
    for (PriceGroup g : kTables) w.setItemIndex(configColumn(g).rule(), rule);
    for (PriceGroup g : kTables) RuleChanged(configColumn(g));
    RuleChanged(normal);
}

// Empties texts only: fields that the rule disabled stay disabled.
void TFormConfig::ClearColumn(const ConfigColumn& col) {
    for (int i = 1; i <= 6; ++i) w.setText(col.price(i), "");
    if (col.hasQuantity()) w.setText(col.quantity(), "");
    // The mark's presence stands for the check box too, so a column with one must have both.
    if (col.hasTableMark()) {
        w.setText(col.tableMark(), "");
        w.setChecked(col.tableCheck(), false);
    }
}

}  // namespace valtriq::batch
