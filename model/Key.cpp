/*
 * Translates between keys and their written names. The two functions mirror each other, so a
 * special key added to one must be added to the other.
 */
#include "model/Key.h"

namespace valtriq {

Key keyFromName(const std::string& name) {
    // Names match exactly, case included: "enter" is not Enter but goes on to Key::character, as
    // does any other unknown text.
    if (name == "Enter") return Key::of(Key::Enter);
    if (name == "Backspace") return Key::of(Key::Backspace);
    if (name == "Esc") return Key::of(Key::Esc);
    if (name == "Tab") return Key::of(Key::Tab);
    if (name == "F5") return Key::of(Key::F5);
    if (name == "F6") return Key::of(Key::F6);
    return Key::character(name);
}

std::string keyName(const Key& key) {
    switch (key.code) {
        case Key::Enter:
            return "Enter";
        case Key::Backspace:
            return "Backspace";
        case Key::Esc:
            return "Esc";
        case Key::Tab:
            return "Tab";
        case Key::F5:
            return "F5";
        case Key::F6:
            return "F6";
        case Key::Char:
            return key.ch;
        case Key::None:
            break;
    }
    return "";
}

}  // namespace valtriq
