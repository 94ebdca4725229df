#include "persist/Quantities.h"

#include <string>

#include "controls/Principal.h"
#include "persist/FormValues.h"
#include "workbench/CalculationRight.h"
#include "workbench/MainStore.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

const char* const kUpdateQuantities =
    "update produtos set quant1 = :pQuant1, quant2 = :pQuant2, quant3 = :pQuant3, quant4 = "
    ":pQuant4 where codigo = :pCodigo";
const char* const kQuantityProcedure =
    "execute procedure produtos_atualiza_quant(:pCodigo, :pQuant1, :pQuant2, :pQuant3, "
    ":pQuant4)";
const char* const kUpdateSwitch =
    "Update Produtos Set Calc_Auto = :Calc_Auto Where Codigo_Referencia = :Codigo_Referencia";
const char* const kUpdateSite =
    " Update Produtos Set site = :site where codigo_referencia = :codigo_referencia";

}  // namespace

void SetTableQuantities(TFormPrincipal& f, long long codigo, long long quant1, long long quant2,
                        long long quant3, long long quant4) {
    if (!MayWrite(f)) return;
    f.w.setText(Label8, "Atualizando o Código:  " + std::to_string(codigo));
    f.io.processPendingMessages();
    f.state.HomeDatabaseName = f.AIBQZV.databaseName();

    // The main store keeps its quantities through its own procedure.
    const bool mainStore = IsMainStoreDatabase(f.state, f.state.HomeDatabaseName);
    hostdb::Query& q = f.Qry_Geral;
    f.Tra_Geral.start();
    q.close();
    q.setSql(mainStore ? kQuantityProcedure : kUpdateQuantities);
    q.param("pCodigo").setInteger(codigo);
    q.param("pQuant1").setInteger(quant1);
    q.param("pQuant2").setInteger(quant2);
    q.param("pQuant3").setInteger(quant3);
    q.param("pQuant4").setInteger(quant4);
    q.execute();
    f.Tra_Geral.commit();

    f.w.setText(Label8, "");
    f.io.processPendingMessages();
}

void eAutomaticoClick(TFormPrincipal& f) {
    // Without the right the product stays in its tables, and the strip as it is.
    if (!MayWrite(f)) return;
    Window& w = f.w;
    f.ShowStatus("Gravando informação na loja " + w.text(eLojas));
    const std::string value = w.text(eAutomatico);
    f.traGeral.start();
    f.qryGeral.close();
    f.qryGeral.setSql(kUpdateSwitch);
    f.qryGeral.param("Calc_Auto").setText(value);
    // The caption as it stands: a caption without a code fails in the database.
    f.qryGeral.param("Codigo_Referencia").setText(referenceCodeText(f));
    f.qryGeral.execute();
    f.traGeral.commit();

    if (value != "SIM") {
        // Every box clears and its click takes the code out of Tabela.
        f.flags.PromoTablesReady = true;
        f.DisablePromoTables();
    } else {
        f.EnablePromoTables();
    }
    w.setFocus(eDataEntrada);
    f.HidePanel1();
}

void WriteSiteFlag(TFormPrincipal& f) {
    if (!MayWrite(f)) return;
    f.Tra_Geral.start();
    f.Qry_Geral.close();
    f.Qry_Geral.setSql(kUpdateSite);
    f.Qry_Geral.param("site").setText(f.w.checked(eECommerce) ? "S" : "N");
    f.Qry_Geral.param("codigo_referencia").setText(referenceCodeText(f));
    f.Qry_Geral.execute();
    f.Tra_Geral.commit();
}

void eECommerceClick(TFormPrincipal& f) {
    // A person's click focuses the box first; the load sets it from elsewhere.
    if (f.w.focused() != eECommerce) return;
    if (!MayWrite(f)) {
        f.w.modify(eECommerce, [](Control& c) { c.checked = !c.checked; });  // as stored
        return;
    }
    WriteSiteFlag(f);
}

}  // namespace valtriq::persist
