/*
 * Fills and reads a dialog of six number fields and one letter list. kFlags fixes which array
 * position belongs to which field, and both show and flags go through it, so a value comes back in
 * the position it was given.
 */
#include "persist/FlagsDialog.h"

#include "controls/Flags.h"
#include "model/NumberText.h"

namespace valtriq::persist {

using namespace controls::flags;

namespace {

// Only digits, Backspace and Enter reach a flag field; Enter moves on.
void flagKey(Window& w, Key& key) {
    if (key.code == Key::Enter) {
        key.discard();
        w.focusNext();
        return;
    }
    if (!key.isDigit() && key.code != Key::Backspace) key.discard();
}

}  // namespace

// The handlers capture this, so the object must stay where it is; a copied window would keep
// calling into the first one.
TFormFlags::TFormFlags() : w(table()) {
    w.caption = "Flags";
    for (const id::Edit flag : kFlags) w.onKeyPress(flag, [this](Key& k) { flagKey(w, k); });
    w.onKeyPress(eFlagAbc, [this](Key& k) {
        if (k.code != Key::Enter) return;
        k.discard();
        w.focusNext();
    });
}

void TFormFlags::show(const std::array<long long, 6>& values, const std::string& letter) {
    for (std::size_t i = 0; i < kFlags.size(); ++i) w.setText(kFlags[i], std::to_string(values[i]));
    const auto& items = w[eFlagAbc].items;
    int index = -1;
    // The loop does not stop at a match, so among duplicate items the last one is selected.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == letter) index = static_cast<int>(i);
    w.setItemIndex(eFlagAbc, index);
}

std::array<long long, 6> TFormFlags::flags() const {
    std::array<long long, 6> values{};
    for (std::size_t i = 0; i < kFlags.size(); ++i) values[i] = integerOr0(w.text(kFlags[i]));
    return values;
}

std::string TFormFlags::letter() const {
    const Control& abc = w[eFlagAbc];
    // Index 0 and the -1 that show sets for an unknown letter both give the empty text.
    return abc.itemIndex > 0 ? abc.items[static_cast<std::size_t>(abc.itemIndex)] : std::string();
}

}  // namespace valtriq::persist
