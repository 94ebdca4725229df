/*
 * Carries a column layout into the dialog's controls and back out to its file. Fill spreads a
 * layout over the controls and lets the rule handlers settle which price fields stay open; Layout
 * reads the controls into a new layout; Confirm saves that one and closes. Fields and controls are
 * paired by position, through lists of pointers into the layout, so both directions share one
 * order. The price groups go through one table of columns, which the rule and clear handlers use
 * as well.
 */
#include "batch/forms/TFormConfig.h"

#include <algorithm>

#include "batch/list/DecimalText.h"
#include "controls/Config.h"
#include "model/Errors.h"

namespace valtriq::batch {

using namespace controls::config;

namespace {

// Screen order, which is not the order of the numbers: 70000 stands before 50000. Look a group up
// with configColumn instead of indexing by it.
constexpr std::array<ConfigColumn, kPriceGroupCount> kGroupColumns{{
    {PriceGroup::Normal, &controls::config::kColumns[0]},
    {PriceGroup::T70000, &controls::config::kColumns[1]},
    {PriceGroup::T50000, &controls::config::kColumns[2]},
    {PriceGroup::T60000, &controls::config::kColumns[3]},
    {PriceGroup::T80000, &controls::config::kColumns[4]},
    {PriceGroup::T90000, &controls::config::kColumns[5]},
}};

// Where each letter of the layout sits; the order of kColumnLetters and kPurchaseLetters.
std::array<std::string*, 10> columnLetters(ColumnLayout& l) {
    // The pointers lead into `l` and hold only while that layout lives; Fill reads through them,
    // Layout writes through them.
    return {&l.Codigo,  &l.Empresa, &l.Origem,  &l.Flag[0], &l.Flag[1],
            &l.Flag[2], &l.Flag[3], &l.Flag[4], &l.Flag[5], &l.ABC};
}
std::array<std::string*, 4> purchaseLetters(ColumnLayout& l) {
    return {&l.Compras[0], &l.Compras[1], &l.Compras[2], &l.Obs};
}

// Puts the field's caption in front of the conversion's message; Confirm reads that prefix to find
// the field to focus.
int wholeNumber(const Window& w, id::Edit field, const char* fieldCaption) {
    try {
        return parseInteger32(w.text(field));
    } catch (const ConvertError& e) {
        throw ConvertError(std::string(fieldCaption) + ": " + e.what());
    }
}

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

const std::array<ConfigColumn, kPriceGroupCount>& configColumns() {
    return kGroupColumns;
}

// A group missing from the table gets the first column, the normal one.
const ConfigColumn& configColumn(PriceGroup group) {
    for (const ConfigColumn& c : kGroupColumns)
        if (c.group == group) return c;
    return kGroupColumns.front();
}

TFormConfig::TFormConfig(Interaction& io, std::filesystem::path file)
    : w(controls::config::table()), io_(io), file_(std::move(file)) {
    // Ok may have to keep the dialog open: it closes itself.
    w.genericButtonRoles = false;
    bindKeys();
    bindRules();
}

void TFormConfig::Fill(const ColumnLayout& source) {
    // A copy, because the letter lists hand out pointers to non-const strings.
    ColumnLayout l = source;
    w.setText(eCabecalho, std::to_string(l.Cabecalho));
    w.setText(eAba, std::to_string(l.Aba));
    const auto columns = columnLetters(l);
    for (std::size_t i = 0; i < columns.size(); ++i) w.setText(kColumnLetters[i], *columns[i]);
    const auto purchases = purchaseLetters(l);
    for (std::size_t i = 0; i < purchases.size(); ++i)
        w.setText(kPurchaseLetters[i], *purchases[i]);

    // The normal rule first: it resets every table's rule, which the tables then override.
    const ConfigColumn& normal = configColumn(PriceGroup::Normal);
    const TTabela& nr = l.group(PriceGroup::Normal);
    for (int i = 1; i <= 6; ++i)
        w.setText(normal.price(i), nr.Preco[static_cast<std::size_t>(i - 1)]);
    w.setItemIndex(normal.rule(), nr.RegraPrecoCalculo);
    NormalRuleChanged();

    for (PriceGroup g : {PriceGroup::T50000, PriceGroup::T60000, PriceGroup::T70000,
                         PriceGroup::T80000, PriceGroup::T90000}) {
        const ConfigColumn& col = configColumn(g);
        const TTabela& t = l.group(g);
        for (int i = 1; i <= 6; ++i)
            w.setText(col.price(i), t.Preco[static_cast<std::size_t>(i - 1)]);
        if (col.hasQuantity()) w.setText(col.quantity(), t.Quantidade);
        w.setText(col.tableMark(), t.EntraSaiTabela);
        // The box is ticked for a table that has prices but no letter for its mark. Layout does
        // not read the box back.
        w.setChecked(col.tableCheck(), t.HasPrices && blank(t.EntraSaiTabela));
        w.setItemIndex(col.rule(), t.RegraPrecoCalculo);
        // Comes after the texts and the rule are set, since it blanks the letters that the rule
        // leaves unused: under "Cálculo" only price 1 of the six remains.
        RuleChanged(col);
    }
}

ColumnLayout TFormConfig::Layout() const {
    ColumnLayout l;
    l.Cabecalho = wholeNumber(w, eCabecalho, kHeaderCaption);
    l.Aba = wholeNumber(w, eAba, kSheetCaption);
    const auto columns = columnLetters(l);
    for (std::size_t i = 0; i < columns.size(); ++i) *columns[i] = w.text(kColumnLetters[i]);
    const auto purchases = purchaseLetters(l);
    for (std::size_t i = 0; i < purchases.size(); ++i) *purchases[i] = w.text(kPurchaseLetters[i]);
    for (const ConfigColumn& col : kGroupColumns) {
        TTabela& t = l.group(col.group);
        for (int i = 1; i <= 6; ++i)
            t.Preco[static_cast<std::size_t>(i - 1)] = w.text(col.price(i));
        if (col.hasQuantity()) t.Quantidade = w.text(col.quantity());
        if (col.hasTableMark()) t.EntraSaiTabela = w.text(col.tableMark());
        // Worked out from the letters just read, so it has to follow them.
        t.HasPrices = HasPrices(t);
        t.RegraPrecoCalculo = w[col.rule()].itemIndex;
    }
    return l;
}

void TFormConfig::Confirm() {
    ColumnLayout layout;
    try {
        layout = Layout();
    } catch (const ConvertError& e) {
        io_.showMessage({e.what(), "", MessageIcon::Error, MessageButtons::Ok});
        const std::string what = e.what();
        // The header line is read first, so when both numbers are bad the message and the focus
        // are about that one.
        w.setFocus(what.rfind(kSheetCaption, 0) == 0 ? eAba : eCabecalho);
        return;
    }
    // Saved before closing: if the save throws, the close is not reached.
    SaveColumnLayout(file_, layout);
    w.closeModal(Answer::Ok);
}

}  // namespace valtriq::batch
