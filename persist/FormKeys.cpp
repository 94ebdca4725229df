#include "persist/FormKeys.h"

#include "controls/Principal.h"
#include "model/Key.h"
#include "persist/SaveCalculation.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace controls::principal;

void FormKeyPreview(TFormPrincipal& f, Key& key) {
    switch (key.code) {
        case Key::Backspace:
            // One step back per press: the key is used up here, so a field that would move
            // the focus on Backspace itself does not add a second step.
            f.w.focusNext(false);
            key.discard();
            break;
        // Esc: the form's own preview, which runs before this one, has already returned
        // to eCodigo. Doing it again would undo where entering eCodigo sent the focus.
        case Key::F5:
            f.state.BatchSaving = false;
            if (f.state.PermissaoCalculo && f.flags.CalculationReady && f.w[btGravar].visible)
                SaveCalculation(f);
            break;
        case Key::F6:
            // "Repetir (F6)" has no action of its own.
            if (f.state.PermissaoCalculo)
                if (const auto& repeat = f.w.on(btRepetir).click) repeat();
            break;
        default:
            break;
    }
}

}  // namespace valtriq::persist
