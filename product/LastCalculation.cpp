/*
 * Shows who last calculated the product and puts the inputs of its last saved calculation back on
 * the form. ShowLastCalculationUser looks up the typed code, so it can run before the product is
 * read; RestoreLastCalculation looks up loaded.ReferenceCode and comes after that read. Both share
 * Qry_Geral and restart its transaction first. RestoreFromCalculation does the filling without a
 * database, so a load from given rows uses it too.
 */
#include "product/LastCalculation.h"

#include <cmath>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/FieldText.h"
#include "product/LoadSql.h"
#include "product/ReadProduct.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

void fillFromRecord(FormContext& f, const hostdb::Row& c) {
    Window& w = f.w;
    const bool novo = c["Novo_Calculo"].asText() == "S";
    const bool lote = c["Calculo_Lote"].asText() == "S";
    std::string caption;
    // With both marks set the caption reads "NOVO CÁLCULO - CÁLCULO EM LOTE"; with neither it is
    // empty.
    if (novo) caption = "NOVO CÁLCULO";
    if (novo && lote) caption += " - ";
    if (lote) caption += "CÁLCULO EM LOTE";
    w.setText(Label30, caption);
    w.setVisible(Label30, true);

    const auto entry = c["Dt_Entrada"].asDate();
    w.setText(eDataEntrada, entry ? formatDate(*entry) : std::string());
    w.setNumber(eNF, c["Nota_Fiscal"].asDouble());
    w.setNumber(ePedido, c["Pedido"].asDouble());
    w.setNumber(eIPI_Entrada, c["IPI"].asDouble());
    w.setNumber(eSubstituicao, c["Substituicao"].asDouble());
    w.setNumber(ePIS_Entrada, c["PIS"].asDouble());
    w.setNumber(eCofins_Entrada, c["Cofins"].asDouble());
    // Read back from the fields just written, so these hold the rates as the form gives them.
    f.calc.PisEntradaLoaded = w.number(ePIS_Entrada);
    f.calc.CofinsEntradaLoaded = w.number(eCofins_Entrada);
    w.setNumber(eFrete, c["Frete"].asDouble());
    w.setNumber(eICMS_Entrada, c["ICM_Entrada"].asDouble());
    w.setNumber(eValorFabrica, c["Valor_Fabrica"].asDouble());
    w.setNumber(eFilial, c["Vlr_Filial"].asDouble());
    // A saved branch value of 0 counts as none and the value already loaded is shown instead; any
    // other value replaces the loaded one. Either way the field and LoadedCustoFilial start from
    // the same figure.
    if (w.number(eFilial) == 0)
        w.setNumber(eFilial, f.loaded.LoadedCustoFilial);
    else
        f.loaded.LoadedCustoFilial = w.number(eFilial);
    w.setNumber(eICMS_Saida, c["ICM_Saida"].asDouble());
    w.setNumber(vSubstituicao, c["Vlr_Financeiro"].asDouble());
    w.setNumber(vPIS_Entrada, c["Vlr_PIS"].asDouble());
    w.setNumber(vPIS_Saida, c["Pis_Saida"].asDouble());
    w.setNumber(vCofins_Entrada, c["Vlr_Cofins"].asDouble());
    w.setNumber(vCofins_Saida, c["Cofins_Saida"].asDouble());
    w.setNumber(vIPI_Entrada, c["Vlr_IPI"].asDouble());
    w.setNumber(vFrete, c["Vlr_Frete"].asDouble());
    w.setNumber(vICMS_Entrada, c["Vlr_ICME"].asDouble());
    w.setNumber(vICMS_Saida, c["Vlr_ICMS"].asDouble());
    w.setNumber(vIPI_Saida, c["Vlr_IPI_Saida"].asDouble());
    w.setNumber(vDespesas, 0);
    // Neither the price nor the expense rate comes from the record; both are taken as they stand
    // on the form. A price of 200 at 5 percent gives 10.
    if (w.number(eDespesas) > 0)
        w.setNumber(vDespesas, w.number(VlCalculado1) * w.number(eDespesas) / 100);
}

}  // namespace

void ShowLastCalculationUser(TFormPrincipal& f) {
    f.ShowStatus("Verificando último cálculo do produto");
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(sql::kLastCalculationUserSql);
    q.param("codigo").setInteger(f.TypedCode());
    q.open();
    std::string user, when;
    if (!q.eof()) {
        user = q["usuario"].asText();
        when = fieldText(q["data_hora"]);
    }
    q.close();
    // Written even when the log has no row; the user and the time are then empty.
    f.w.setText(Label57, "Último Cálculo: " + user + " em " + when);
    f.flags.CalculationReady = false;
}

void RestoreFromCalculation(FormContext& f, const hostdb::Row* calculo) {
    Window& w = f.w;
    const double cat = w.number(eCAT);
    // Only a whole number below 1 is replaced: 0 takes the record's CAT rounded to a whole number,
    // or 0 without a record, while 0.5 and 2 stay as they are.
    if (std::trunc(cat) == cat && cat < 1)
        w.setNumber(eCAT, calculo ? static_cast<double>(wholeNumber((*calculo)["CAT"])) : 0.0);
    w.setVisible(Label30, false);
    if (calculo) {
        fillFromRecord(f, *calculo);
    } else {
        // Without a record only the entry ICMS and the entry date get defaults; an interactive
        // load has set that ICMS to 6 beforehand.
        w.setNumber(eICMS_Entrada, f.loaded.DefaultIcmsEntrada);
        w.setText(eDataEntrada, formatDate(today()));
    }
}

void RestoreLastCalculation(TFormPrincipal& f) {
    f.ShowStatus("Verificando último cálculo do produto");
    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(sql::kLastCalculationSql);
    q.param("Codigo").setInteger(f.loaded.ReferenceCode);
    q.open();
    if (q.eof()) {
        q.close();
        RestoreFromCalculation(f, nullptr);
        return;
    }
    // The row is copied so that the query can be closed before the form is filled from it.
    const hostdb::MapRow record = copyRow(q);
    q.close();
    RestoreFromCalculation(f, &record);
}

}  // namespace valtriq::product
