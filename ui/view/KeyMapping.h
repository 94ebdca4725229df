#pragma once
// Which key presses the window model hears, and which of them it owns outright.

#include <optional>

#include <QKeyEvent>

#include "model/Control.h"
#include "model/Key.h"

namespace valtriq::ui {

// The model's view of a key press; nullopt for keys it has no name for (arrows, Delete,
// Home, shortcuts with Ctrl), which stay with the widget.
std::optional<Key> modelKey(const QKeyEvent& event);

// Whether the widget must not see the key as well. Typed characters and Backspace in an
// input field are the model's to apply (digits-only fields, full stop to comma); a date
// picker edits its own sections; a space still ticks a check box.
bool modelOwnsKey(ControlKind kind, const Key& key);
// Whether the key is sent to the model at all for this kind of control.
bool modelHearsKey(ControlKind kind, const Key& key);

}  // namespace valtriq::ui
