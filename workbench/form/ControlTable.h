#pragma once
// Builders for the control tables of the workbench windows. The order in which controls
// are added is their tab order.

#include <initializer_list>
#include <string>

#include "model/Window.h"
#include "stores/Stores.h"

namespace valtriq::controls {

class Builder {
  public:
    explicit Builder(Window& w) : w_(w) {}
    // Everything added from now on lives inside this container.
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
    Window& w_;
    std::string parent_;
};

// The controls of the main workbench window.
void addMainControls(Window& w);
void addPanelControls(Window& w);

// Stores with a block in the summary panel, top to bottom.
inline constexpr Store kSummaryBlockStores[] = {Store::Varens, Store::Zoberani, Store::Quilmeta,
                                                Store::Dorvalex, Store::Sirfa};
// Name of a block's copy of a footer or strip cell, prefixed by the store's entry in the store
// list: "pcVARENS_Label32".
std::string blockCell(Store store, const std::string& cell);
std::string blockCell(const std::string& storeCode, const std::string& cell);

}  // namespace valtriq::controls
