/*
 * Builds the dialog's window model in code and converts between its fields and plain values. The
 * constructor adds the controls in tab order, which is the path Enter follows through them. A
 * caller fills the fields with show, lets the user edit, and reads the result back through flags
 * and letter; nothing is stored outside the controls.
 */
#include "persist/FlagsDialog.h"

#include "model/NumberText.h"
#include "workbench/form/ControlTable.h"

namespace valtriq::persist {

namespace {

std::string flagField(int i) {
    return "eFlag" + std::to_string(i);
}

// Only digits, Backspace and Enter reach a flag field; Enter moves on.
void flagKey(Window& w, Key& key) {
    if (key.code == Key::Enter) {
        // Discarded before the focus moves, so the field does not handle Enter as well.
        key.discard();
        w.focusNext();
        return;
    }
    if (!key.isDigit() && key.code != Key::Backspace) key.discard();
}

}  // namespace

TFormFlags::TFormFlags() : w("TFormFlags") {
    w.caption = "Flags";
    for (int i = 1; i <= 6; ++i) {
        Control c;
        c.name = flagField(i);
        c.kind = ControlKind::Edit;
        c.colour = colour::White;
        c.maxLength = 3;
        c.upperCase = true;
        w.add(std::move(c));
        // The handler captures this, so the dialog must stay at its address; copying is deleted
        // for the same reason.
        w.onKeyPress(flagField(i), [this](Key& k) { flagKey(w, k); });
    }
    Control abc;
    abc.name = "eFlagAbc";
    abc.kind = ControlKind::ComboBox;
    abc.colour = colour::White;
    // The empty item takes index 0, which puts A at 1 and Z at 26.
    abc.items.emplace_back("");
    for (char letter = 'A'; letter <= 'Z'; ++letter) abc.items.emplace_back(1, letter);
    w.add(std::move(abc));
    w.onKeyPress("eFlagAbc", [this](Key& k) {
        if (k.code != Key::Enter) return;
        k.discard();
        w.focusNext();
    });
    controls::Builder buttons(w);
    buttons.button("btOk", "Ok");
    buttons.button("Button2", "Cancelar");
}

void TFormFlags::show(const std::array<long long, 6>& values, const std::string& letter) {
    for (int i = 1; i <= 6; ++i)
        w.setText(flagField(i), std::to_string(values[static_cast<std::size_t>(i - 1)]));
    const auto& items = w["eFlagAbc"].items;
    // An empty letter matches the first item and selects index 0; an unknown one leaves -1, which
    // clears the selection.
    int index = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == letter) index = static_cast<int>(i);
    w.setItemIndex("eFlagAbc", index);
}

std::array<long long, 6> TFormFlags::flags() const {
    std::array<long long, 6> values{};
    for (int i = 1; i <= 6; ++i)
        values[static_cast<std::size_t>(i - 1)] = integerOr0(w.text(flagField(i)));
    return values;
}

std::string TFormFlags::letter() const {
    const Control& abc = w["eFlagAbc"];
    // Testing for above 0 covers both no selection (-1) and the empty item (0), and keeps -1 from
    // being used as an index.
    return abc.itemIndex > 0 ? abc.items[static_cast<std::size_t>(abc.itemIndex)] : std::string();
}

}  // namespace valtriq::persist
