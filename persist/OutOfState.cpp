#include "persist/OutOfState.h"

#include <string>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

using namespace controls::principal;

void OutOfStateStep(FormContext& f) {
    Window& w = f.w;
    f.ShowStatus("Valores para fora do Estado (UF)");
    // The load runs as a person would start it: the code into eCodigo, then on to eData.
    w.setFocus(eCodigo);
    w.setText(eCodigo, std::to_string(integerOr0(f.loaded.Cod50)));
    w.setFocus(eData);
    w.setFocus(VlCalculado1);
    // The load shows and hides its own messages; the user is to see why the form changed.
    f.ShowStatus("Valores para fora do Estado (UF)");

    f.calc.IcmsSaidaExit = 0;
    w.setNumber(eICMS_Saida, 0);
    for (std::size_t i = 0; i < kOutOfStatePrices.size(); ++i)
        w.setNumber(kCalculatedPrices[i], w.number(kOutOfStatePrices[i]));
    w.selectAll(VlCalculado1);
}

}  // namespace valtriq::persist
