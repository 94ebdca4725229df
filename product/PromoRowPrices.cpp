#include "product/PromoRowPrices.h"

#include <string>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

std::string rowStatement(bool outOfState) {
    const char* prices = outOfState ? "Voltamire1, Voltamire2, Voltamire3, Voltamire4"
                                    : "Varens1, Varens2, Varens3, Varens4";
    return std::string(" Select  Codigo,   Codigo_Referencia as CodRef, ") + prices +
           " From Produtos  Where  Codigo_Referencia = :Referencia";
}

}  // namespace

void chForaClick(TFormPrincipal& f) {
    Window& w = f.w;
    f.Tra_Geral.restart();
    // Nothing loaded: there is no product whose rows could be shown.
    const auto reference = parseInteger(trim(w.text(lblCodigo)));
    if (!reference) return;
    const bool outOfState = w.checked(chFora);
    const char* first = outOfState ? "Voltamire1" : "Varens1";
    const char* second = outOfState ? "Voltamire2" : "Varens2";
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(rowStatement(outOfState));
    q.param("Referencia").setInteger(*reference);
    q.open();
    for (; !q.eof(); q.next()) {
        const long long code = q["Codigo"].asInteger();
        const double p1 = q[first].asDouble();
        if (code < 5'000'000) continue;  // the product itself
        const std::string text = std::to_string(code);
        if (code <= 5'999'999) {
            w.setText(Label84, text);
            w.setNumber(eVlr50, p1);
        } else if (code <= 6'999'999) {
            w.setText(Label90, text);
            w.setNumber(eVlr60, p1);
            w.setNumber(eVlr602, q[second].asDouble());
        } else if (code <= 7'999'999) {
            w.setText(Label106, text);
            w.setNumber(eVlr70, p1);
        } else if (code <= 8'999'999) {
            w.setText(Label118, text);
            w.setNumber(eVlr80, p1);
        } else {
            w.setText(Label121, text);
            w.setNumber(eVlr90, p1);
        }
    }
    q.close();
}

}  // namespace valtriq::product
