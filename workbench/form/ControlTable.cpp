/*
 * Turns short builder calls into the controls of a window. Each method starts from make, sets what
 * differs for its kind and passes the control to add, which places it in the container last named
 * with in() and moves it into the window. Containers therefore have to be chosen before their
 * contents are added. The blockCell functions form the names that keep one store's copies of the
 * cells apart from another's.
 */
#include "workbench/form/ControlTable.h"

namespace valtriq::controls {

namespace {
Control make(const std::string& name, ControlKind kind, std::string text = {}) {
    Control c;
    c.name = name;
    c.kind = kind;
    c.text = std::move(text);
    return c;
}
}  // namespace

Control& Builder::add(Control c) {
    c.parent = parent_;
    // The window's own control is returned, so a caller can still adjust it after adding, as the
    // strip does with enabled.
    return w_.add(std::move(c));
}

Control& Builder::label(const std::string& name, std::string caption) {
    Control c = make(name, ControlKind::Label, std::move(caption));
    c.tabStop = false;
    return add(std::move(c));
}

Control& Builder::edit(const std::string& name, std::string text) {
    Control c = make(name, ControlKind::Edit, std::move(text));
    c.colour = colour::White;
    return add(std::move(c));
}

Control& Builder::number(const std::string& name, int decimals, bool input) {
    Control c = make(name, ControlKind::NumberEdit);
    // One flag drives three settings: a field that takes no input is read-only, skipped by Tab and
    // shown in the locked colour.
    c.readOnly = !input;
    c.tabStop = input;
    c.colour = input ? colour::White : colour::Locked;
    c.decimals = decimals;
    // Two decimals start as "0,00", none as a plain "0" without the comma. A negative count must
    // not be passed: the cast would make it a huge length.
    c.text = decimals == 0 ? "0" : "0," + std::string(static_cast<std::size_t>(decimals), '0');
    return add(std::move(c));
}

Control& Builder::date(const std::string& name) {
    Control c = make(name, ControlKind::DateEdit);
    c.colour = colour::White;
    return add(std::move(c));
}

Control& Builder::check(const std::string& name, std::string caption, bool checked) {
    Control c = make(name, ControlKind::CheckBox, std::move(caption));
    c.checked = checked;
    return add(std::move(c));
}

Control& Builder::radio(const std::string& name, std::string caption) {
    return add(make(name, ControlKind::RadioButton, std::move(caption)));
}

Control& Builder::combo(const std::string& name, std::initializer_list<const char*> items) {
    Control c = make(name, ControlKind::ComboBox);
    c.colour = colour::White;
    for (const char* i : items) c.items.emplace_back(i);
    return add(std::move(c));
}

Control& Builder::button(const std::string& name, std::string caption) {
    return add(make(name, ControlKind::Button, std::move(caption)));
}

Control& Builder::panel(const std::string& name, bool visible) {
    Control c = make(name, ControlKind::Panel);
    c.visible = visible;
    c.tabStop = false;
    return add(std::move(c));
}

Control& Builder::group(const std::string& name, std::string caption) {
    Control c = make(name, ControlKind::GroupBox, std::move(caption));
    c.tabStop = false;
    return add(std::move(c));
}

Control& Builder::scroll(const std::string& name) {
    Control c = make(name, ControlKind::ScrollBox);
    c.tabStop = false;
    return add(std::move(c));
}

Control& Builder::progress(const std::string& name) {
    Control c = make(name, ControlKind::ProgressBar);
    // Starts hidden, so the code that reports progress has to show it first.
    c.visible = false;
    c.tabStop = false;
    return add(std::move(c));
}

std::string blockCell(Store store, const std::string& cell) {
    // Going through the store's code makes both overloads give the same name for the same store.
    return blockCell(storeInfo(store).code, cell);
}

std::string blockCell(const std::string& storeCode, const std::string& cell) {
    // An empty cell gives the bare prefix, such as "pcVARENS_", which the summary panel puts
    // before whole sets of names.
    return "pc" + storeCode + "_" + cell;
}

}  // namespace valtriq::controls
