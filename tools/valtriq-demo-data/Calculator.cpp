#include "Calculator.h"

#include <cmath>
#include <stdexcept>

#include "ProductRow.h"
#include "assembly/InstallBehaviour.h"
#include "controls/Principal.h"
#include "model/Key.h"
#include "pricing/ProfitMargin.h"
#include "product/LoadFromRows.h"
#include "stores/Stores.h"

namespace valtriq::demo {

using namespace controls::principal;

namespace {

// The form's values under the columns a save writes them to.
CalcRecord recordOf(const Window& w) {
    CalcRecord r{};
    r.notaFiscal = w.number(eNF);
    r.pedido = w.number(ePedido);
    r.ipi = w.number(eIPI_Entrada);
    r.vlrIpi = w.number(vIPI_Entrada);
    r.substituicao = w.number(eSubstituicao);
    r.vlrFinanceiro = w.number(vSubstituicao);
    r.frete = w.number(eFrete);
    r.vlrFrete = w.number(vFrete);
    r.icmEntrada = w.number(eICMS_Entrada);
    r.vlrIcme = w.number(vICMS_Entrada);
    r.pis = w.number(ePIS_Entrada);
    r.vlrPis = w.number(vPIS_Entrada);
    r.cofins = w.number(eCofins_Entrada);
    r.vlrCofins = w.number(vCofins_Entrada);
    r.valorFabrica = w.number(eValorFabrica);
    r.cat = static_cast<int>(std::trunc(w.number(eCAT)));
    r.icmSaida = w.number(eICMS_Saida);
    r.vlrIcms = w.number(vICMS_Saida);
    r.pisSaida = w.number(vPIS_Saida);
    // An amount field holds four decimals already: the save's rounding to four keeps it.
    r.cofinsSaida = w.number(vCofins_Saida);
    r.ipiSaida = w.number(eIPI_Saida);
    r.vlrIpiSaida = w.number(vIPI_Saida);
    r.despesa = w.number(eDespesas);
    r.custoSaida = w.number(eCusto);
    r.custoFilial = w.number(eFilial);
    r.lucro = pricing::ProfitMargin(w.number(VlCalculado1), r.custoSaida);
    return r;
}

}  // namespace

WorkbenchCalculator::WorkbenchCalculator(const DemoStore& store) {
    installBehaviour(form_);
    form_.FormCreate();
    form_.w.setErrorHandler([this](const std::exception& e) { errors_.push_back(e.what()); });
    // Enter in the code moves the focus to the purchase date, whose load reads the rows
    // given to calculate() in place of the store's database.
    form_.w.on(eData).enter = [this] {
        if (product_) product::LoadFromRows(form_, *product_, calculo_);
    };
    // The store pick without its database, as the headless calculator makes it.
    const auto index = storeIndex(store.code);
    if (!index) throw std::runtime_error(std::string("not a store of the list: ") + store.code);
    form_.w.setItemIndex(eLojas, static_cast<int>(*index));
    state_.CurrentStore = store.code;
    state_.IsBikeStore = isBikeStoreCode(store.code);
}

CalcRecord WorkbenchCalculator::calculate(const hostdb::Row& product, const CalcRecord& last) {
    const hostdb::MapRow calculo = calculationRow(last);
    const std::string code = product["Codigo"].asText();
    io_.clear();
    errors_.clear();
    product_ = &product;
    calculo_ = &calculo;
    Window& w = form_.w;
    w.userFocus(eCodigo);
    w.userText(eCodigo, code);
    w.userKey(eCodigo, Key::of(Key::Enter));
    product_ = calculo_ = nullptr;

    if (!errors_.empty()) throw std::runtime_error("loading " + code + " failed: " + errors_[0]);
    if (!io_.shown.empty())
        throw std::runtime_error("loading " + code + " showed: " + io_.shown[0].message.text);
    if (w.text(lblCodigo) != product["Codigo_Referencia"].asText() + " ")
        throw std::runtime_error("code " + code + " did not load");
    return recordOf(w);
}

}  // namespace valtriq::demo
