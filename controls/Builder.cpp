/*
 * Turns a typed handle or a plain name into a Control row in two steps. A free function in the
 * unnamed namespace fills a fresh Control with what its kind needs, then the Builder method passes
 * it to add(), which stamps the current parent and stores it in the table or window the Builder
 * was made with. in() and atTop() change that parent for later rows only, so they go before the
 * rows they concern. Callers receive a reference from the store and can still adjust the row.
 */
#include "controls/Builder.h"

namespace valtriq::controls {

namespace {

// Common start of every kind: what is not set here or by the caller keeps the default from Control
// itself. The name is copied, so the view need not outlive the call.
Control make(std::string_view name, ControlKind kind, std::string text = {}) {
    Control c;
    c.name = std::string(name);
    c.kind = kind;
    c.text = std::move(text);
    return c;
}

Control label(std::string_view name, std::string caption) {
    Control c = make(name, ControlKind::Label, std::move(caption));
    c.tabStop = false;
    return c;
}

Control edit(std::string_view name, std::string text) {
    Control c = make(name, ControlKind::Edit, std::move(text));
    c.colour = colour::White;
    return c;
}

// One flag decides three things together: with input false the field is read-only, skipped by Tab
// and drawn in the locked colour.
Control number(std::string_view name, int decimals, bool input) {
    Control c = make(name, ControlKind::NumberEdit);
    c.readOnly = !input;
    c.tabStop = input;
    c.colour = input ? colour::White : colour::Locked;
    c.decimals = decimals;
    // The zero is written with a decimal comma and as many places as asked: decimals 2 gives
    // "0,00", decimals 0 a bare "0" without comma. A negative count must not be passed, since the
    // cast would turn it into an enormous length.
    c.text = decimals == 0 ? "0" : "0," + std::string(static_cast<std::size_t>(decimals), '0');
    return c;
}

Control date(std::string_view name) {
    Control c = make(name, ControlKind::DateEdit);
    c.colour = colour::White;
    return c;
}

Control check(std::string_view name, std::string caption, bool checked) {
    Control c = make(name, ControlKind::CheckBox, std::move(caption));
    c.checked = checked;
    return c;
}

Control combo(std::string_view name, std::initializer_list<const char*> items) {
    Control c = make(name, ControlKind::ComboBox);
    c.colour = colour::White;
    // Entries keep the order of the list, so an entry's position is its index. No entry is chosen
    // here; a caller that cares sets itemIndex on the returned row.
    for (const char* i : items) c.items.emplace_back(i);
    return c;
}

Control panel(std::string_view name, bool visible) {
    Control c = make(name, ControlKind::Panel);
    c.visible = visible;
    c.tabStop = false;
    return c;
}

Control container(std::string_view name, ControlKind kind, std::string caption = {}) {
    Control c = make(name, kind, std::move(caption));
    c.tabStop = false;
    return c;
}

Control progress(std::string_view name) {
    Control c = make(name, ControlKind::ProgressBar);
    // Starts hidden, so it has to be made visible before it can show anything.
    c.visible = false;
    c.tabStop = false;
    return c;
}

Control spin(std::string_view name) {
    Control c = make(name, ControlKind::SpinEdit, "0");
    c.colour = colour::White;
    return c;
}

}  // namespace

Control& Builder::add(Control c) {
    // The parent is set before the move, while c is still whole. Each constructor sets just one of
    // the two pointers, so a null table_ means that window_ is the target.
    c.parent = parent_;
    return table_ ? table_->add(std::move(c)) : window_->add(std::move(c));
}

Control& Builder::label(id::Label c, std::string caption) {
    // The qualifier is needed: inside the class, plain label would find the member functions and
    // hide the free one. make and container share no name with a member and go without it.
    return add(controls::label(c.name(), std::move(caption)));
}
Control& Builder::edit(id::Edit c, std::string text) {
    return add(controls::edit(c.name(), std::move(text)));
}
Control& Builder::number(id::Number c, int decimals, bool input) {
    return add(controls::number(c.name(), decimals, input));
}
Control& Builder::date(id::Date c) {
    return add(controls::date(c.name()));
}
Control& Builder::check(id::Check c, std::string caption, bool checked) {
    return add(controls::check(c.name(), std::move(caption), checked));
}
Control& Builder::radio(id::Radio c, std::string caption) {
    return add(make(c.name(), ControlKind::RadioButton, std::move(caption)));
}
Control& Builder::combo(id::Combo c, std::initializer_list<const char*> items) {
    return add(controls::combo(c.name(), items));
}
Control& Builder::button(id::Button c, std::string caption) {
    return add(make(c.name(), ControlKind::Button, std::move(caption)));
}
Control& Builder::panel(id::Panel c, bool visible) {
    return add(controls::panel(c.name(), visible));
}
Control& Builder::group(id::Group c, std::string caption) {
    // Adding a group does not enter it. Later rows land inside only after in() is called with its
    // handle or name.
    return add(container(c.name(), ControlKind::GroupBox, std::move(caption)));
}
Control& Builder::scroll(id::Scroll c) {
    return add(container(c.name(), ControlKind::ScrollBox));
}
Control& Builder::progress(id::Progress c) {
    return add(controls::progress(c.name()));
}
Control& Builder::spin(id::Spin c) {
    return add(controls::spin(c.name()));
}
Control& Builder::grid(id::Grid c) {
    return add(make(c.name(), ControlKind::Grid));
}

// The overloads by name share the same free functions, so a control gets the same defaults
// whichever way it is named. Spin and grid exist by handle only.
Control& Builder::label(const std::string& name, std::string caption) {
    return add(controls::label(name, std::move(caption)));
}
Control& Builder::edit(const std::string& name, std::string text) {
    return add(controls::edit(name, std::move(text)));
}
Control& Builder::number(const std::string& name, int decimals, bool input) {
    return add(controls::number(name, decimals, input));
}
Control& Builder::date(const std::string& name) {
    return add(controls::date(name));
}
Control& Builder::check(const std::string& name, std::string caption, bool checked) {
    return add(controls::check(name, std::move(caption), checked));
}
Control& Builder::radio(const std::string& name, std::string caption) {
    return add(make(name, ControlKind::RadioButton, std::move(caption)));
}
Control& Builder::combo(const std::string& name, std::initializer_list<const char*> items) {
    return add(controls::combo(name, items));
}
Control& Builder::button(const std::string& name, std::string caption) {
    return add(make(name, ControlKind::Button, std::move(caption)));
}
Control& Builder::panel(const std::string& name, bool visible) {
    return add(controls::panel(name, visible));
}
Control& Builder::group(const std::string& name, std::string caption) {
    return add(container(name, ControlKind::GroupBox, std::move(caption)));
}
Control& Builder::scroll(const std::string& name) {
    return add(container(name, ControlKind::ScrollBox));
}
Control& Builder::progress(const std::string& name) {
    return add(controls::progress(name));
}

}  // namespace valtriq::controls
