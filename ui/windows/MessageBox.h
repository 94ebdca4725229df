#pragma once
// A message of the window model in a Windows message box: its text, its icon, its buttons
// with the workbench's own captions ("Sim", "Não", "Ok", "Cancelar", whatever the system's
// language) and the button the model preselects.

#include <windows.h>

#include "model/Interaction.h"

namespace valtriq::win {

// Shows the message modally over the owner (none: on its own); the caption is the message's
// or "Valtriq". None when no box could be shown (no desktop to show it on).
Answer showMessageBox(HWND owner, const Message& message);

}  // namespace valtriq::win
