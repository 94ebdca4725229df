#pragma once
#include <string>

namespace valtriq {

// A key as the window model sees it: a typed character or one of the keys the behaviour names.
struct Key {
    enum Code { None, Char, Enter, Backspace, Esc, Tab, F5, F6 };
    Code code = None;
    std::string ch;  // UTF-8 character when code == Char

    static Key character(std::string c) { return Key{Char, std::move(c)}; }
    static Key of(Code c) { return Key{c, {}}; }
    void discard() { code = None, ch.clear(); }
    bool discarded() const { return code == None; }
    bool isChar(const char* c) const { return code == Char && ch == c; }
    bool isDigit() const { return code == Char && ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }
};

// "Enter", "Backspace", "Esc", "Tab", "F5", "F6" or a single character.
Key keyFromName(const std::string& name);
std::string keyName(const Key& key);

}  // namespace valtriq
