#pragma once
// A QTableView over a grid control's GridSource: one table model that asks the source for
// the cells in sight, so a grid of any length opens and scrolls at once (no item per cell).
// Column titles and visibility, the current row and the user's edits go both ways; an edit
// reaches the window model after the cell editor has closed, so a refusal's message box
// never meets a half-closed editor. The model's current row is shown once per turn of the
// event loop: a list filled row by row moves the view to its last row once, not each time.
// Rows appended at the end are told to the view in one insertion at the next turn of the
// loop (or before any other change of the rows), so a list filled row by row costs the
// view one insertion per stretch of rows, not one per row.

#include <string>

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include "model/Grid.h"
#include "model/Window.h"

namespace valtriq::ui {

class GridModel : public QAbstractTableModel, public GridObserver {
  public:
    GridModel(Window& window, std::string name, QTableView* view);
    ~GridModel() override;
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // GridObserver
    void gridReset() override;
    void gridRowsInserted(int first, int count) override;
    void gridRowsRemoved(int first, int count) override;
    void gridRowChanged(int row) override;
    void gridColumnsChanged() override;
    void gridCurrentRowChanged(int row) override;

  private:
    // Tells the view of the rows appended since it last heard.
    void showAppended();
    void showColumns();
    void showCurrentRow();
    void userMovedTo(const QModelIndex& current);

    Window& window_;
    std::string name_;
    GridSource& source_;
    QPointer<QTableView> view_;
    int mirroring_ = 0;            // > 0 while the model's current row is being shown
    bool currentPending_ = false;  // the current row is shown at the next turn of the loop
    int shown_ = 0;                // rows the view has been told of
    int appended_ = 0;             // rows appended after them, told at the next turn
};

// Makes the table model of a grid widget, when the window has rows attached to it.
void attachGridModel(Window& window, const std::string& name, QWidget* widget);

}  // namespace valtriq::ui
