#include "workbench/FrmLog.h"

#include "controls/FrmLog.h"
#include "model/Interaction.h"
#include "model/Window.h"

namespace valtriq {

void buildFrmLog(Window& w) {
    w.caption = "Histórico de";
    w.add(controls::frmlog::table());
    // Ok and Esc close the window.
    w.onClick(controls::frmlog::btOk, [] {});
}

void showFrmLog(Interaction& io) {
    // The model is a local, built anew at each call and gone once showModal has returned.
    Window w("TFrmLog");
    buildFrmLog(w);
    io.showModal(w);
}

}  // namespace valtriq
