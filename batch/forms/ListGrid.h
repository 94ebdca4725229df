#pragma once
// The batch list as the rows of the list window's grid: the grid's columns left to right
// with their titles, which of them show, and the list's changes told to the grid. Every
// change of the list goes through here, so the grid and the row count follow it.
//
// Beside the list's fields the grid shows figures it works out for each row: "Variação %",
// how far the row's new cash price moves from its current one (after "Lucro"), and in the
// window that shows a run's result what the run made of the row, which the list itself does
// not keep: the six prices it wrote for the row (after "NovoPreco6") and, after "Gravado",
// in words what was written for the row's code and by which row ("Resultado").

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "batch/list/BatchList.h"
#include "model/Grid.h"

namespace valtriq::batch {

// Prices 1 to 6 of a row as a run wrote them; a price it did not write is absent.
using WrittenPrices = std::array<std::optional<double>, 6>;

// What a run made of a row, as its result shows it.
struct ShownResult {
    WrittenPrices prices{};  // written, or those a dry run would have written
    std::string mark;        // shown under "Gravado" ("SIMULADO"); empty: the list's own
    std::string text;        // "gravado pela referência 1010011 (registro 1)", ...
    bool empty() const { return mark.empty() && text.empty(); }
};

// A figure of the grid's own.
enum class Figure : std::uint8_t {
    Variation,
    Written1,
    Written2,
    Written3,
    Written4,
    Written5,
    Written6,
    Outcome,  // a text: what the run made of the row
};

// A column of the grid: a list field or a figure.
using GridColumn = std::variant<Field, Figure>;

class ListGrid : public GridSource {
  public:
    explicit ListGrid(BatchList& list);

    // GridSource.
    int rowCount() const override;
    int columnCount() const override;
    std::string columnTitle(int column) const override;
    bool columnVisible(int column) const override;
    int columnWidth(int column) const override;
    std::string cellText(int row, int column) const override;
    bool cellReadOnly(int row, int column) const override;
    // The variation beyond the limit stands out.
    int cellColour(int row, int column) const override;
    // Stores the text as the list converts it; a text that does not convert is refused
    // (`refused` hears why) and the cell keeps its value.
    void setCellText(int row, int column, const std::string& text) override;
    int currentRow() const override { return current_; }
    void setCurrentRow(int row) override;

    // The columns left to right, and where a field or a figure stands among them.
    const std::vector<GridColumn>& columns() const { return columns_; }
    int columnOf(Field f) const;
    int columnOf(Figure f) const;

    void setVisible(Field f, bool visible);
    bool visible(Field f) const;
    void setVisible(Figure f, bool visible);
    bool visible(Figure f) const;

    // The figure of a row: the variation in percent, or a written price; none when there is
    // nothing to show (and for the outcome, which is a text: outcomeText). The variation compares
    // the price the run wrote when it wrote one, else the row's new cash price (none without one),
    // with its current cash price.
    std::optional<double> figure(std::size_t row, Figure f) const;
    // Beyond this many percent either way the variation stands out (config_columns.ini).
    void setVariationLimit(double percent);
    bool variationBeyondLimit(std::size_t row) const;
    // What a run made of each row, by list row: its mark and outcome shown, its written
    // prices shown and compared, once given.
    void showResults(std::vector<ShownResult> results);
    std::string outcomeText(std::size_t row) const;

    // Changes of the list.
    std::size_t append(BatchList::Row values);  // becomes the current row
    void rowStored(std::size_t row);            // after its values were set in the list
    void remove(std::size_t row);
    void clear();
    void replaced();  // the list was changed wholesale

    // After every change of the list (the row count shown beside the grid).
    std::function<void()> afterChange;
    // Why an edit was refused.
    std::function<void(const std::string&)> refused;

  private:
    void changed();
    int indexOf(const GridColumn& c) const;
    const WrittenPrices* writtenFor(std::size_t row) const;

    BatchList& list_;
    std::vector<GridColumn> columns_;
    std::vector<bool> visible_;
    std::vector<ShownResult> shown_;
    double variationLimit_;
    int current_ = -1;
};

}  // namespace valtriq::batch
