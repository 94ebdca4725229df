// The grids of a window: sources attached by control name, and the user's edits of them.

#include <stdexcept>

#include "model/Window.h"

namespace valtriq {

void Window::attachGrid(std::string_view name, GridSource& source) {
    if (find(name).kind != ControlKind::Grid)
        throw std::logic_error(std::string(name) + " is no grid");
    // Only the address is kept, so a second attach under the same name replaces the first source,
    // and the caller remains its owner.
    grids_.insert_or_assign(std::string(name), &source);
}

void Window::detachGrid(std::string_view name) {
    auto it = grids_.find(name);
    if (it != grids_.end()) grids_.erase(it);
}

bool Window::hasGrid(std::string_view name) const {
    return grids_.find(name) != grids_.end();
}

GridSource& Window::grid(std::string_view name) const {
    auto it = grids_.find(name);
    if (it == grids_.end())
        throw std::logic_error("no rows attached to the grid " + std::string(name));
    return *it->second;
}

void Window::userCellText(std::string_view name, int row, int column, const std::string& text) {
    const std::string n(name);
    dispatch([&] {
        if (!canFocus(n)) return;
        setFocus(n);
        // Enter and leave handlers may have sent the focus elsewhere; the text is then dropped
        // instead of being written to a grid the user is not in.
        if (focused_ != n) return;
        GridSource& source = grid(n);
        // Checked after the focus has moved, against the rows as the handlers left them. With 3
        // rows, row 2 is the last one accepted.
        if (row < 0 || row >= source.rowCount() || column < 0 || column >= source.columnCount())
            return;
        if ((*this)[n].readOnly || source.cellReadOnly(row, column)) return;
        // The row becomes current before its cell is written, and an edit in the current row
        // causes no row change.
        if (source.currentRow() != row) source.setCurrentRow(row);
        source.setCellText(row, column, text);
    });
}

void Window::userCurrentRow(std::string_view name, int row) {
    const std::string n(name);
    dispatch([&] {
        if (!canFocus(n)) return;
        setFocus(n);
        GridSource& source = grid(n);
        if (row < 0 || row >= source.rowCount() || source.currentRow() == row) return;
        source.setCurrentRow(row);
    });
}

}  // namespace valtriq
