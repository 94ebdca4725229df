/*
 * Reads a button's name or caption as the answer it gives a dialog.
 */
#include "model/ButtonRoles.h"

namespace valtriq {

Answer dialogButtonRole(const Control& c) {
    if (c.kind != ControlKind::Button) return Answer::None;
    // Tested before Cancel, so a Button2 captioned "Ok" answers Ok.
    if (c.name == "btOk" || c.text == "Ok" || c.text == "OK") return Answer::Ok;
    if (c.name == "Button2" || c.name == "btCancelar" || c.text == "Cancelar")
        return Answer::Cancel;
    return Answer::None;
}

}  // namespace valtriq
