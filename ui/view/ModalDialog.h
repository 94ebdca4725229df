#pragma once
// A dialog built from a window model, shown modally: the same generic widgets and binder
// as the main window, inside a QDialog.
//
// The dialog closes when the model asks (Window::closeModal) with the answer asked for.
// Unless the window decides itself when it closes (genericButtonRoles cleared), it also
// closes with Ok after the model has handled a click on its accepting button (btOk, or a
// button captioned "Ok"), and with Cancel after its cancelling button (Button2,
// btCancelar, or a button captioned "Cancelar") or Esc. Closing the window (its close
// box) always cancels. The window's close handlers run once it has closed. A layout
// marked resizable makes a dialog that may grow from its laid-out size; any other is of
// fixed size.

#include <QWidget>

#include "model/Interaction.h"
#include "model/Window.h"
#include "ui/view/PendingRefreshes.h"

namespace valtriq::ui {

// Errors escaping the dialog's handlers go to the given handler (none: they are dropped).
// The dialog's widgets share the given refreshes (none: refreshes of its own).
Answer runModalDialog(Window& dialog, QWidget* owner, const Window::ErrorHandler& errors = {},
                      PendingRefreshes* refreshes = nullptr);

}  // namespace valtriq::ui
