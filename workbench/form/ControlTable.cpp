#include "workbench/form/ControlTable.h"

namespace valtriq::controls {

Control& Builder::add(Control c) {
    c.parent = parent_;
    return w_.add(std::move(c));
}

Control& Builder::label(const std::string& name, std::string caption) {
    return add(Control{.name = name, .kind = ControlKind::Label, .text = std::move(caption),
                       .tabStop = false});
}

Control& Builder::edit(const std::string& name, std::string text) {
    return add(Control{.name = name, .kind = ControlKind::Edit, .text = std::move(text),
                       .colour = colour::White});
}

Control& Builder::number(const std::string& name, int decimals, bool input) {
    Control c{.name = name, .kind = ControlKind::NumberEdit, .readOnly = !input,
              .tabStop = input, .colour = input ? colour::White : colour::Locked,
              .decimals = decimals};
    c.text = decimals == 0 ? "0" : "0," + std::string(static_cast<std::size_t>(decimals), '0');
    return add(std::move(c));
}

Control& Builder::date(const std::string& name) {
    return add(Control{.name = name, .kind = ControlKind::DateEdit, .colour = colour::White});
}

Control& Builder::check(const std::string& name, std::string caption, bool checked) {
    return add(Control{.name = name, .kind = ControlKind::CheckBox, .text = std::move(caption),
                       .checked = checked});
}

Control& Builder::radio(const std::string& name, std::string caption) {
    return add(Control{.name = name, .kind = ControlKind::RadioButton, .text = std::move(caption)});
}

Control& Builder::combo(const std::string& name, std::initializer_list<const char*> items) {
    Control c{.name = name, .kind = ControlKind::ComboBox, .colour = colour::White};
    for (const char* i : items) c.items.emplace_back(i);
    return add(std::move(c));
}

Control& Builder::button(const std::string& name, std::string caption) {
    return add(Control{.name = name, .kind = ControlKind::Button, .text = std::move(caption)});
}

Control& Builder::panel(const std::string& name, bool visible) {
    return add(Control{.name = name, .kind = ControlKind::Panel, .visible = visible,
                       .tabStop = false});
}

Control& Builder::group(const std::string& name, std::string caption) {
    return add(Control{.name = name, .kind = ControlKind::GroupBox, .text = std::move(caption),
                       .tabStop = false});
}

Control& Builder::scroll(const std::string& name) {
    return add(Control{.name = name, .kind = ControlKind::ScrollBox, .tabStop = false});
}

Control& Builder::progress(const std::string& name) {
    return add(Control{.name = name, .kind = ControlKind::ProgressBar, .visible = false,
                       .tabStop = false});
}

std::string blockCell(const std::string& store, const std::string& cell) {
    return "pc" + store + "_" + cell;
}

}  // namespace valtriq::controls
