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
#include "model/Interaction.h"
#include "model/Window.h"

namespace valtriq::batch {

// A column of the dialog's grid of price groups, left to right on screen.
struct ConfigColumn {
    PriceGroup group;
    const char* suffix;   // of the control names: "Nr", "70", "50" ...
    const char* heading;  // "Normal", "70.000" ...
    bool hasTableMark() const { return group != PriceGroup::Normal; }
    bool hasQuantity() const { return group != PriceGroup::Normal && group != PriceGroup::T90000; }
    std::string price(int i) const;  // "eNrPreco1" .. "e90Preco6"
    std::string rule() const;        // "eRegraNr"
    std::string quantity() const;    // "eQuantidade70"
    std::string tableMark() const;   // "eEntraSaiTabela70"
    std::string tableCheck() const;  // "eEntraTabela70"
    std::string clear() const;       // "btLimpar70"
};
const std::array<ConfigColumn, kPriceGroupCount>& configColumns();
const ConfigColumn& configColumn(PriceGroup group);

// The entries of a rule box, by rule value.
inline constexpr const char* kRuleNames[] = {"Cálculo", "Individual", "Preço Anterior"};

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
    void build();
    void bindKeys();
    void bindRules();

    Interaction& io_;
    std::filesystem::path file_;
};

}  // namespace valtriq::batch
