/*
 * Builds the release notes window's table once, on the first call: a scroll box holding the notes
 * as one label, and a button outside it.
 */
#include "controls/FrmLog.h"

#include "controls/Builder.h"

namespace valtriq::controls::frmlog {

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

const ControlTable& table() {
    static const ControlTable t = [] {
        ControlTable rows("TFrmLog");
        Builder b(rows);
        b.scroll(ScrollBox1);
        b.in(ScrollBox1);
        b.label(lblNotas, kReleaseNotes);
        // Leaves the scroll box, so the button does not scroll away with the notes.
        b.atTop();
        b.button(btOk, "Ok");
        return rows;
    }();
    return t;
}

}  // namespace valtriq::controls::frmlog
