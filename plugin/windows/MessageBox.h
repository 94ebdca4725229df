#pragma once
// A message of the window model in a Windows message box.

#include <windows.h>

#include "model/Interaction.h"

namespace valtriq::plugin {

// Shows the message modally over the owner (none: on its own) with its icon, its buttons and
// its preselected button; the caption is the message's or "Valtriq". None when no box could
// be shown (no desktop to show it on).
Answer showMessageBox(HWND owner, const Message& message);

}  // namespace valtriq::plugin
