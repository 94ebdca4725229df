/*
 * Shows a grid of the window model in a Qt table view and passes the user's edits and row moves
 * back to the window. Cell contents are read from the source on demand; what is kept here is how
 * many rows the view knows of (shown_) and how many were added at the end but not yet announced
 * (appended_). Notifications from the source become Qt model signals, with appended rows and
 * current-row changes held until the event loop runs.
 */
#include "ui/view/GridModel.h"

#include "model/Control.h"
#include "ui/view/WidgetSync.h"

#include <QBrush>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTimer>

namespace valtriq::ui {

// The view is the QObject parent and so deletes the model. Rows already in the source count as
// shown from the start and need no announcement.
GridModel::GridModel(Window& window, std::string name, QTableView* view)
    : QAbstractTableModel(view),
      window_(window),
      name_(std::move(name)),
      source_(window.grid(name_)),
      view_(view),
      shown_(source_.rowCount()) {
    source_.addObserver(this);
    view->setModel(this);
    // Every row has the height of one line of text: the view never measures rows.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::EditKeyPressed);
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would listen to the old one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) { userMovedTo(current); });
    const int charWidth = view->fontMetrics().averageCharWidth();
    // A width of 0 or less keeps the view's default; 10 characters of 7 pixels give 10 * 7 + 12 =
    // 82.
    for (int c = 0; c < source_.columnCount(); ++c)
        if (const int chars = source_.columnWidth(c); chars > 0)
            view->setColumnWidth(c, chars * charWidth + 12);
    showColumns();
    showCurrentRow();
}

GridModel::~GridModel() {
    source_.removeObserver(this);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The count is what the view has been told, which lags behind the source while appended rows
    // wait.
    return parent.isValid() ? 0 : shown_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : source_.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= source_.rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(source_.cellText(index.row(), index.column()));
    // A text its column cuts is read whole where the mouse points.
    if (role == Qt::ToolTipRole) {
        const std::string text = source_.cellText(index.row(), index.column());
        return text.empty() ? QVariant() : QVariant(QString::fromStdString(text));
    }
    if (role == Qt::BackgroundRole) {
        const int c = source_.cellColour(index.row(), index.column());
        if (c != colour::Default) return QBrush(fromHostColour(c));
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QString::fromStdString(source_.columnTitle(section));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !window_[name_].readOnly &&
        !source_.cellReadOnly(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= source_.rowCount()) return false;
    const int row = index.row();
    const int column = index.column();
    const std::string text = value.toString().toStdString();
    // An edit that changes nothing is not reported to the window.
    if (text == source_.cellText(row, column)) return false;
    // The window gets the text after setData has returned, so its reaction, a grid reset for
    // instance, does not run while the view is still committing the editor.
    QTimer::singleShot(
        0, this, [this, row, column, text] { window_.userCellText(name_, row, column, text); });
    return true;
}

void GridModel::gridReset() {
    beginResetModel();
    shown_ = source_.rowCount();
    // The reset has already counted the waiting rows; a timer still due then finds 0 and does
    // nothing.
    appended_ = 0;
    endResetModel();
    showColumns();
    showCurrentRow();
}

void GridModel::gridRowsInserted(int first, int count) {
    if (count <= 0) return;
    // Appends are gathered into one insertion. With 10 rows shown, single rows added at 10, 11 and
    // 12 arm one timer and reach the view as rows 10 to 12.
    if (first == shown_ + appended_) {
        if (appended_ == 0) QTimer::singleShot(0, this, [this] { showAppended(); });
        appended_ += count;
        return;
    }
    // The waiting rows go first, so that the view's count is up to date before an insertion
    // elsewhere shifts rows.
    showAppended();
    beginInsertRows({}, first, first + count - 1);
    shown_ += count;
    endInsertRows();
}

void GridModel::showAppended() {
    if (appended_ == 0) return;
    const int first = shown_;
    const int count = appended_;
    // Cleared before the signals go out, so a call that comes back here during the insertion does
    // not announce the rows twice.
    appended_ = 0;
    beginInsertRows({}, first, first + count - 1);
    shown_ += count;
    endInsertRows();
}

void GridModel::gridRowsRemoved(int first, int count) {
    if (count <= 0) return;
    // The rows removed may be among those the view has not heard of yet.
    showAppended();
    beginRemoveRows({}, first, first + count - 1);
    shown_ -= count;
    endRemoveRows();
}

void GridModel::gridRowChanged(int row) {
    // A row the view has not heard of yet shows as it is when it is told.
    if (row < 0 || row >= shown_ || row >= source_.rowCount()) return;
    emit dataChanged(index(row, 0), index(row, source_.columnCount() - 1));
}

void GridModel::gridColumnsChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, source_.columnCount() - 1);
    showColumns();
}

void GridModel::gridCurrentRowChanged(int) {
    // Several changes before the timer fires make one update, which reads the row current by then.
    if (currentPending_) return;
    currentPending_ = true;
    QTimer::singleShot(0, this, [this] {
        currentPending_ = false;
        showCurrentRow();
    });
}

void GridModel::showColumns() {
    if (!view_) return;
    for (int c = 0; c < source_.columnCount(); ++c)
        view_->setColumnHidden(c, !source_.columnVisible(c));
}

void GridModel::showCurrentRow() {
    if (!view_) return;
    // The current row may be a waiting one, and index() gives an invalid index for a row beyond
    // shown_.
    showAppended();
    const int row = source_.currentRow();
    QItemSelectionModel* selection = view_->selectionModel();
    if (row < 0 || row >= source_.rowCount()) return;
    const QModelIndex now = selection->currentIndex();
    if (now.isValid() && now.row() == row) return;
    // Keeps the user's column, or moves right to the next visible one; when there is none, column
    // 0 is taken.
    int column = now.isValid() ? now.column() : 0;
    while (column < source_.columnCount() && view_->isColumnHidden(column)) ++column;
    if (column >= source_.columnCount()) column = 0;
    // setCurrentIndex emits currentChanged before it returns; the counter makes userMovedTo ignore
    // it, so the source's own move is not reported as the user's.
    ++mirroring_;
    selection->setCurrentIndex(index(row, column),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    --mirroring_;
}

void GridModel::userMovedTo(const QModelIndex& current) {
    // A move sideways within the current row is not reported either.
    if (mirroring_ > 0 || !current.isValid() || current.row() == source_.currentRow()) return;
    window_.userCurrentRow(name_, current.row());
}

void attachGridModel(Window& window, const std::string& name, QWidget* widget) {
    auto* table = qobject_cast<QTableView*>(widget);
    if (!table || !window.hasGrid(name)) return;
    // Not leaked: the table owns the model as its QObject parent.
    new GridModel(window, name, table);
}

}  // namespace valtriq::ui
