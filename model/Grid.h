#pragma once
// The rows and columns a grid control shows. The window model attaches a source to a grid
// control by name; the screen asks the source for what it paints (only the rows in sight),
// so a source of any size costs nothing to show. The source owns its data and its rules:
// it converts what the user types into a cell, or refuses it.

#include <string>
#include <vector>

#include "model/Control.h"

namespace valtriq {

class GridObserver {
  public:
    virtual ~GridObserver() = default;
    // Everything may have changed: rows, their number, the current row.
    virtual void gridReset() = 0;
    virtual void gridRowsInserted(int first, int count) = 0;
    virtual void gridRowsRemoved(int first, int count) = 0;
    // The cells of one row changed.
    virtual void gridRowChanged(int row) = 0;
    // Columns were shown or hidden.
    virtual void gridColumnsChanged() = 0;
    virtual void gridCurrentRowChanged(int row) = 0;
};

class GridSource {
  public:
    GridSource() = default;
    GridSource(const GridSource&) = delete;
    GridSource& operator=(const GridSource&) = delete;
    virtual ~GridSource() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual std::string columnTitle(int column) const = 0;
    virtual bool columnVisible(int column) const = 0;
    // How many characters wide the column starts; 0: as the screen chooses.
    virtual int columnWidth(int) const { return 0; }
    virtual std::string cellText(int row, int column) const = 0;
    virtual bool cellReadOnly(int row, int column) const = 0;
    // The background of a cell, as a control's colour (colour::Default: the grid's own).
    virtual int cellColour(int, int) const { return colour::Default; }
    // What the user typed into a cell. The source converts it as its data converts, or
    // throws (and keeps the cell as it was) when the text does not convert.
    virtual void setCellText(int row, int column, const std::string& text) = 0;
    // -1 when there is no row.
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;

    void addObserver(GridObserver* observer);
    void removeObserver(GridObserver* observer);

  protected:
    void notifyReset();
    void notifyRowsInserted(int first, int count);
    void notifyRowsRemoved(int first, int count);
    void notifyRowChanged(int row);
    void notifyColumnsChanged();
    void notifyCurrentRowChanged(int row);

  private:
    template <typename F>
    void tell(F&& f) {
        // An observer may go away while told: walk a copy.
        const std::vector<GridObserver*> observers = observers_;
        for (GridObserver* o : observers) f(*o);
    }
    std::vector<GridObserver*> observers_;
};

}  // namespace valtriq
