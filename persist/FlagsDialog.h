#pragma once
// The "Flags" dialog: six three-digit promotion flags ("Flag 1" .. "Flag 6") and a letter
// ("Flag ABC"), as a window model that the screen shows as a modal dialog (btOk closes
// with OK, Button2 with Cancel); the screen's layout captions the fields.

#include <array>
#include <string>

#include "model/Window.h"

namespace valtriq::persist {

class TFormFlags {
  public:
    TFormFlags();
    TFormFlags(const TFormFlags&) = delete;
    TFormFlags& operator=(const TFormFlags&) = delete;

    Window w;

    // Shows the values; a letter without an item selects nothing.
    void show(const std::array<long long, 6>& flags, const std::string& letter);
    // The integer of each field, 0 for an empty field or one that is no number.
    std::array<long long, 6> flags() const;
    // The selected letter, empty for the first (empty) item or none.
    std::string letter() const;
};

}  // namespace valtriq::persist
