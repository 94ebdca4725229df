#pragma once
// The batch list as the rows of the list window's grid: the grid's columns left to right
// with their titles, which of them show, and the list's changes told to the grid. Every
// change of the list goes through here, so the grid and the row count follow it.

#include <array>
#include <functional>
#include <string>

#include "batch/BatchList.h"
#include "model/Grid.h"

namespace valtriq::batch {

class ListGrid : public GridSource {
  public:
    explicit ListGrid(BatchList& list);

    // GridSource: column c is the list field at grid position c.
    int rowCount() const override;
    int columnCount() const override;
    std::string columnTitle(int column) const override;
    bool columnVisible(int column) const override;
    int columnWidth(int column) const override;
    std::string cellText(int row, int column) const override;
    bool cellReadOnly(int row, int column) const override;
    // Stores the text as the list converts it; a text that does not convert is refused
    // (`refused` hears why) and the cell keeps its value.
    void setCellText(int row, int column, const std::string& text) override;
    int currentRow() const override { return current_; }
    void setCurrentRow(int row) override;

    void setVisible(Field f, bool visible);
    bool visible(Field f) const;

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

    BatchList& list_;
    std::array<bool, kGridColumnCount> visible_;
    int current_ = -1;
};

}  // namespace valtriq::batch
