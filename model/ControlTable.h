#pragma once
// The controls of one window, as its table declares them: each control's name, kind,
// container and the state it starts in, in tab order. The window model is built from it,
// and a view of any toolkit walks it; plain data.

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "model/Control.h"

namespace valtriq {

class ControlTable {
  public:
    explicit ControlTable(std::string window) : window_(std::move(window)) {}

    // The window's name ("TFormPrincipal").
    const std::string& window() const { return window_; }
    // The controls in tab order; a container comes before what it holds.
    const std::deque<Control>& rows() const { return rows_; }
    // The control of this name; nullptr when the table has none.
    const Control* find(std::string_view name) const;

    // Adds a control inside a container added before it. A row stays where it is while
    // others are added (the rows are never moved).
    Control& add(Control control);

  private:
    std::string window_;
    std::deque<Control> rows_;
    std::map<std::string, const Control*, std::less<>> byName_;
};

}  // namespace valtriq
