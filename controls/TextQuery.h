#pragma once
// The control table of the text query ("textQuery") a view without a dialog of its own
// shows as a window model: the prompt, the text, Ok and Cancelar. It has no layout table:
// a view stacks its controls one under the other, as it does for any dialog without one.

#include "model/ControlId.h"
#include "model/ControlTable.h"

namespace valtriq::controls::textquery {

const ControlTable& table();

VALTRIQ_CONTROL(Label, lblPrompt);
VALTRIQ_CONTROL(Edit, eTexto);
VALTRIQ_CONTROL(Button, btOk);
VALTRIQ_CONTROL(Button, Button2);

}  // namespace valtriq::controls::textquery
