#pragma once
// Builds the rows of a control table, or the controls of a window directly, each kind with
// the workbench's defaults (an input white, a figure the calculation writes grey and out of
// the tab order, a label out of the tab order). The order in which controls are added is
// their tab order. A table names its controls by their typed handles; a window put
// together on the spot (the tests' own windows) may name them by text.

#include <initializer_list>
#include <string>

#include "model/ControlId.h"
#include "model/ControlTable.h"
#include "model/Window.h"

namespace valtriq::controls {

class Builder {
  public:
    explicit Builder(ControlTable& table) : table_(&table) {}
    explicit Builder(Window& w) : window_(&w) {}

    // Everything added from now on lives inside this container, or in the window itself.
    Builder& in(id::Container parent) {
        parent_ = std::string(parent.name());
        return *this;
    }
    Builder& atTop() {
        parent_.clear();
        return *this;
    }

    Control& label(id::Label c, std::string caption = {});
    Control& edit(id::Edit c, std::string text = {});
    Control& number(id::Number c, int decimals, bool input = true);
    Control& date(id::Date c);
    Control& check(id::Check c, std::string caption, bool checked = false);
    Control& radio(id::Radio c, std::string caption);
    Control& combo(id::Combo c, std::initializer_list<const char*> items);
    Control& button(id::Button c, std::string caption);
    Control& panel(id::Panel c, bool visible = true);
    Control& group(id::Group c, std::string caption);
    Control& scroll(id::Scroll c);
    Control& progress(id::Progress c);
    Control& spin(id::Spin c);
    Control& grid(id::Grid c);

    // The same by name, for a window put together on the spot.
    Builder& in(std::string parent) {
        parent_ = std::move(parent);
        return *this;
    }
    Control& label(const std::string& name, std::string caption = {});
    Control& edit(const std::string& name, std::string text = {});
    Control& number(const std::string& name, int decimals, bool input = true);
    Control& date(const std::string& name);
    Control& check(const std::string& name, std::string caption, bool checked = false);
    Control& radio(const std::string& name, std::string caption);
    Control& combo(const std::string& name, std::initializer_list<const char*> items);
    Control& button(const std::string& name, std::string caption);
    Control& panel(const std::string& name, bool visible = true);
    Control& group(const std::string& name, std::string caption);
    Control& scroll(const std::string& name);
    Control& progress(const std::string& name);

  private:
    Control& add(Control c);
    ControlTable* table_ = nullptr;
    Window* window_ = nullptr;
    std::string parent_;
};

}  // namespace valtriq::controls
