#pragma once
// What the buttons of the model's windows mean to every view, by the names and captions the
// windows give them: the button that closes a dialog with Ok or with Cancel, and the stop
// button, the one input that gets through while a long operation runs. Conventions every
// window shares, not controls of one table.

#include <string_view>

#include "model/Control.h"
#include "model/Interaction.h"

namespace valtriq {

// A long operation's stop button ("Parar"), in whichever window runs it.
inline constexpr std::string_view kStopButton = "btParar";

// What a click on a dialog's button means: Ok (btOk, or a button captioned "Ok"), Cancel
// (Button2, btCancelar, or a button captioned "Cancelar"), or None (the dialog stays open).
Answer dialogButtonRole(const Control& button);

}  // namespace valtriq
