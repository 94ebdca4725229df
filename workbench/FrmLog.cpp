/*
 * Shows the release notes in a modal window with a scrolling text and an Ok button: showFrmLog
 * makes the model, buildFrmLog fills it, and the Interaction displays it.
 */
#include "workbench/FrmLog.h"

#include "model/Interaction.h"
#include "model/Window.h"
#include "workbench/form/ControlTable.h"

namespace valtriq {

namespace {
constexpr const char* kReleaseNotes =
    "Valtriq - histórico de versões\n"
    "\n"
    "0.1\n"
    "- Bancada de cálculo de preços: loja, código, custos, impostos e margens.\n"
    "- Preços a prazo e de balcão arredondados aos valores padrão.\n"
    "- Tabelas promocionais 50000 a 90000.\n"
    "- Registro de erros em QZVError.log.\n";
}  // namespace

void buildFrmLog(Window& w) {
    w.caption = "Histórico de";
    controls::Builder b(w);
    b.scroll("ScrollBox1");
    b.in("ScrollBox1");
    b.label("lblNotas", kReleaseNotes);
    b.in("");
    b.button("btOk", "Ok");
    // Ok and Esc close the window.
    w.onClick("btOk", [] {});
}

void showFrmLog(Interaction& io) {
    // The model is a local, built anew at each call and gone once showModal has returned.
    Window w("TFrmLog");
    buildFrmLog(w);
    io.showModal(w);
}

}  // namespace valtriq
