/*
 * Keeps a window's controls in order and finds them by name; a refused control throws before
 * either container changes.
 */
#include "model/ControlTable.h"

#include <stdexcept>

namespace valtriq {

const Control* ControlTable::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& ControlTable::add(Control control) {
    if (control.name.empty()) throw std::logic_error("control without a name in " + window_);
    // The control itself is not stored yet, so one naming itself as its parent is refused too.
    if (!control.parent.empty() && !find(control.parent))
        throw std::logic_error("unknown parent " + control.parent + " of " + control.name);
    if (find(control.name)) throw std::logic_error("control added twice: " + control.name);
    Control& row = rows_.emplace_back(std::move(control));
    byName_.emplace(row.name, &row);
    return row;
}

}  // namespace valtriq
