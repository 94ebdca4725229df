#include "persist/OutOfState.h"

#include <string>

#include "model/NumberText.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

void OutOfStateStep(FormContext& f) {
    Window& w = f.w;
    f.ShowStatus("Valores para fora do Estado (UF)");
    // The load runs as a person would start it: the code into eCodigo, then on to eData.
    w.setFocus("eCodigo");
    w.setText("eCodigo", std::to_string(integerOr0(f.loaded.Cod50)));
    w.setFocus("eData");
    w.setFocus("VlCalculado1");
    // The load shows and hides its own messages; the user is to see why the form changed.
    f.ShowStatus("Valores para fora do Estado (UF)");

    f.calc.IcmsSaidaExit = 0;
    w.setNumber("eICMS_Saida", 0);
    for (int i = 1; i <= 4; ++i)
        w.setNumber("VlCalculado" + std::to_string(i), w.number("vlrFora" + std::to_string(i)));
    w.selectAll("VlCalculado1");
}

}  // namespace valtriq::persist
