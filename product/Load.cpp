#include "product/Load.h"

#include <algorithm>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/Calculation.h"
#include "product/LastCalculation.h"
#include "product/OriginHints.h"
#include "product/ReadProduct.h"
#include "product/Reset.h"
#include "product/SalesHistory.h"
#include "product/TableStatus.h"
#include "product/VarensPrices.h"
#include "stores/Stores.h"
#include "workbench/CalculationRight.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

void tickSelectedStoreRadio(FormContext& f) {
    if (auto i = storeIndex(f.SelectedStore())) f.w.setChecked(kStoreButtons[*i], true);
}

// Digits that no code column holds: a code all the same, of no product.
bool tooLongForACode(const FormContext& f) {
    const std::string typed = trim(f.w.text(eCodigo));
    const bool digits = !typed.empty() && std::all_of(typed.begin(), typed.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    return digits && typed.find_first_not_of('0') != std::string::npos && f.TypedCode() == 0;
}

}  // namespace

bool BeginLoad(FormContext& f) {
    Window& w = f.w;
    // The header names the product on the screen: none until the read finds one.
    ClearProductHeader(f);
    if (f.TypedCode() <= 0 && !tooLongForACode(f)) {
        w.setFocus(eCodigo);
        return false;
    }
    w.setEnabled(Button7, true);
    w.setEnabled(btCalcular, true);
    f.flags.PromoTablesReady = false;
    f.DisablePromoTables();
    f.HidePanel1();
    w.setVisible(eDolar, false);
    ResetInputs(f);
    f.loaded.LoadedPromoNumerica = 0;
    f.loaded.LoadedPromoComissao = 0;
    f.loaded.LoadedIpiSaida = 0;
    const std::string now = formatDate(today());
    for (const auto n : {eDtDolarNegociado, eDtDolarCalculado, eDtDolarPago, eDtDolarRecalculado})
        w.setText(n, now);
    w.modify(eECommerce, [](Control& c) { c.checked = false; });
    w.setEnabled(btFlags, f.state.PermissaoCalculo);
    w.setEnabled(eDolarEntrada, false);
    w.setEnabled(eDolarEntradaCalculado, false);
    f.loaded.Cod50.clear();
    f.loaded.Cod60.clear();
    f.loaded.Cod70.clear();
    f.loaded.Cod80.clear();
    f.loaded.Cod90.clear();
    if (w[eLojas].itemIndex < 0 || f.SelectedStore().empty()) {
        f.io.showMessage(Message{"Escolha uma loja", {}, MessageIcon::Error, MessageButtons::Ok});
        w.setFocus(eLojas);
        return false;
    }
    return true;
}

void CodeNotFound(FormContext& f) {
    f.HidePanel1();
    f.io.beep(0);
    f.io.showMessage(Message{"Código não encontrado", {}, MessageIcon::Error, MessageButtons::Ok});
    f.w.setFocus(eCodigo);
}

void FinishLoad(FormContext& f) {
    f.calc.IcmsEntrada = {};
    f.calc.Substituicao = {};
    f.calc.Irpj = {};
    f.calc.Csll = {};
    f.calc.Previdencia = {};
    pricing::CounterMargins(f);
    if (f.w.checked(chCalculado)) pricing::Recalculate(f);
    f.flags.PromoTablesReady = true;
    // The strip and the flags as the load left them, less what the user may not use.
    ApplyCalculationRight(f);
    f.w.setFocus(eData);
}

void eDataEnter(TFormPrincipal& f) {
    if (f.loaded.LoadingFromRows) return;
    if (!BeginLoad(f)) return;
    // Digits too long for the code column: no product has them.
    if (f.TypedCode() <= 0) {
        CodeNotFound(f);
        return;
    }
    const bool interactive = !f.state.BatchRunning;
    if (interactive) {
        ShowLastCalculationUser(f);
        ReadVarensPrices(f);
        f.loaded.DefaultIcmsEntrada = 6;
    }
    if (!ReadProduct(f)) {
        CodeNotFound(f);
        return;
    }
    // The hints belong to the product now on the screen, so they come after the read.
    if (interactive) ShowOriginHints(f);
    RestoreLastCalculation(f);
    if (f.w.checked(eRodape)) {
        tickSelectedStoreRadio(f);
        f.HidePanel1();
        FillSalesHistory(f);
    }
    if (f.w.text(eAutomatico) == "SIM") f.EnablePromoTables();
    ShowTableStatus(f);
    FinishLoad(f);
}

void eDataExit(FormContext& f) {
    f.flags.CalculationReady = true;
    if (f.w.checked(chCalculado)) pricing::Recalculate(f);
}

}  // namespace valtriq::product
