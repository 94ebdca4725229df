#include "batch/ListGrid.h"

#include <algorithm>

#include "batch/Utf8Text.h"
#include "model/Errors.h"
#include "model/NumberText.h"

namespace valtriq::batch {

namespace {

// The column is not range-checked: callers pass 0 to kGridColumnCount - 1.
Field fieldAt(int column) {
    return gridColumns()[static_cast<std::size_t>(column)];
}

// Only for fields the grid shows. A gridPosition of -1 would become a huge index, so setVisible
// and visible test for it first.
std::size_t position(Field f) {
    return static_cast<std::size_t>(spec(f).gridPosition);
}

// The texts the import takes trimmed and in upper case (the ABC class, the table mark, the
// purchase notes and the remark) are typed into the grid the same way: a class "b" typed
// there is the class "B" of the sheets, and a mark "s" puts the product into its table.
bool upperCased(Field f) {
    switch (f) {
        case Field::ABC:
        case Field::Tabela:
        case Field::Compras1:
        case Field::Compras2:
        case Field::Compras3:
        case Field::Obs:
            return true;
        default:
            return false;
    }
}

}  // namespace

ListGrid::ListGrid(BatchList& list) : list_(list) {
    visible_.fill(true);
}

int ListGrid::rowCount() const {
    return static_cast<int>(list_.size());
}

int ListGrid::columnCount() const {
    return static_cast<int>(kGridColumnCount);
}

std::string ListGrid::columnTitle(int column) const {
    return std::string(spec(fieldAt(column)).title);
}

bool ListGrid::columnVisible(int column) const {
    return visible_[static_cast<std::size_t>(column)];
}

int ListGrid::columnWidth(int column) const {
    // Descriptions and remarks are long texts; the rest fit the grid's usual width.
    switch (fieldAt(column)) {
        case Field::Produto:
            return 40;
        case Field::Obs:
            return 30;
        default:
            return 0;
    }
}

std::string ListGrid::cellText(int row, int column) const {
    return list_.displayText(static_cast<std::size_t>(row), fieldAt(column));
}

bool ListGrid::cellReadOnly(int, int column) const {
    return spec(fieldAt(column)).readOnly;
}

void ListGrid::setCellText(int row, int column, const std::string& text) {
    const Field f = fieldAt(column);
    if (spec(f).readOnly) return;
    try {
        list_.set(static_cast<std::size_t>(row), f, upperCased(f) ? upperText(trim(text)) : text);
    } catch (const ConvertError& e) {
        if (refused) refused(e.what());
        return;
    }
    rowStored(static_cast<std::size_t>(row));
}

void ListGrid::setCurrentRow(int row) {
    // With 5 rows, 9 becomes 4 and -3 becomes 0. The empty list is tested first because std::clamp
    // needs its lower bound not above its upper one, and here that would be 0 and -1.
    const int clamped = list_.empty() ? -1 : std::clamp(row, 0, rowCount() - 1);
    if (clamped == current_) return;
    current_ = clamped;
    notifyCurrentRowChanged(current_);
}

void ListGrid::setVisible(Field f, bool visible) {
    if (spec(f).gridPosition < 0 || visible_[position(f)] == visible) return;
    visible_[position(f)] = visible;
    notifyColumnsChanged();
}

bool ListGrid::visible(Field f) const {
    return spec(f).gridPosition >= 0 && visible_[position(f)];
}

std::size_t ListGrid::append(BatchList::Row values) {
    const std::size_t row = list_.append(std::move(values));
    notifyRowsInserted(static_cast<int>(row), 1);
    setCurrentRow(static_cast<int>(row));
    changed();
    return row;
}

void ListGrid::rowStored(std::size_t row) {
    notifyRowChanged(static_cast<int>(row));
    changed();
}

void ListGrid::remove(std::size_t row) {
    list_.remove(row);
    notifyRowsRemoved(static_cast<int>(row), 1);
    // The row after the deleted one takes its place; the last row when there is none.
    const int next = list_.empty() ? -1 : std::min(static_cast<int>(row), rowCount() - 1);
    // Set directly, not through setCurrentRow: after row 2 of 5 goes, the index is still 2 but
    // stands for another row, and setCurrentRow would return without notifying.
    current_ = next;
    notifyCurrentRowChanged(current_);
    changed();
}

void ListGrid::clear() {
    list_.clear();
    replaced();
}

void ListGrid::replaced() {
    current_ = list_.empty() ? -1 : 0;
    notifyReset();
    changed();
}

void ListGrid::changed() {
    if (afterChange) afterChange();
}

}  // namespace valtriq::batch
