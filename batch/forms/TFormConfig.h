#pragma once
// The column-layout dialog: where a supplier sheet keeps each datum, edited as letters, with
// a price rule per price group. Filled from a ColumnLayout; confirming writes
// config_columns.ini and closes with Ok, unless "Linha Cabeçalho" or "Número da Aba" holds
// no whole number: then the dialog says which and stays open, the file untouched.
// "Cancelar" and Esc close it with Cancel and write nothing.

#include <array>
#include <filesystem>
#include <string>

#include "batch/list/ColumnLayout.h"
#include "controls/Config.h"
#include "model/Interaction.h"
#include "model/Window.h"

namespace valtriq::batch {

// A column of the dialog's grid of price groups, left to right on screen: its price group
// and its controls.
struct ConfigColumn {
    PriceGroup group;
    const controls::config::Column* controls;
    bool hasTableMark() const { return controls->tableMark.has_value(); }
    bool hasQuantity() const { return controls->quantity.has_value(); }
    id::Edit price(int i) const { return controls->prices[static_cast<std::size_t>(i - 1)]; }
    id::Combo rule() const { return controls->rule; }
    id::Edit quantity() const { return *controls->quantity; }
    id::Edit tableMark() const { return *controls->tableMark; }
    id::Check tableCheck() const { return *controls->tableCheck; }
    id::Button clear() const { return controls->clear; }
};
const std::array<ConfigColumn, kPriceGroupCount>& configColumns();
const ConfigColumn& configColumn(PriceGroup group);

// The entries of a rule box, by rule value.
using controls::config::kRuleNames;

class TFormConfig {
  public:
    // Messages go through `io`; confirming writes `file`.
    TFormConfig(Interaction& io, std::filesystem::path file);
    TFormConfig(const TFormConfig&) = delete;
    TFormConfig& operator=(const TFormConfig&) = delete;

    Window w;

    // Shows a layout: the numbers and letters, the normal column with its rule (which
    // resets every table's rule), then each table with its own letters, mark and rule.
    void Fill(const ColumnLayout& layout);
    // What the dialog holds. A header line or worksheet number that is no whole number
    // throws ConvertError whose message starts with the field's caption.
    ColumnLayout Layout() const;

    // The rule handlers: a table column, and the normal column (which sets every table to
    // its rule first).
    void RuleChanged(const ConfigColumn& column);
    void NormalRuleChanged();
    // "Limpar" under a column: its letters (and the table's mark box); rules stay.
    void ClearColumn(const ConfigColumn& column);
    // "Ok": validates, writes the file, closes.
    void Confirm();

  private:
    void bindKeys();
    void bindRules();

    Interaction& io_;
    std::filesystem::path file_;
};

}  // namespace valtriq::batch
