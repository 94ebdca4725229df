#pragma once
// A dialog built from a window model, shown modally: the same generic widgets and binder
// as the main window, inside a QDialog.
//
// The dialog closes with Ok after the model has handled a click on its accepting button
// (btOk, or a button captioned "Ok"), with Cancel after its cancelling button (Button2,
// btCancelar, or a button captioned "Cancelar"), and with Cancel on Esc or when the
// window is closed.

#include <QWidget>

#include "model/Interaction.h"
#include "model/Window.h"

namespace valtriq::ui {

// Errors escaping the dialog's handlers go to the given handler (none: they are dropped).
Answer runModalDialog(Window& dialog, QWidget* owner, const Window::ErrorHandler& errors = {});

// What a click on the named button of a dialog means: Ok, Cancel, or None (stays open).
Answer dialogButtonRole(const Control& button);

}  // namespace valtriq::ui
