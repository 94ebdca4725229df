/*
 * Works out what a sale at a promotional price costs. TableCost adds up the factory value, the
 * expenses and the sale taxes, read from the form at the moment of the call, and asks ExpenseRate
 * for the percentage that fits the table and the product. A call to either function also locks
 * eDespesas, so computing a cost changes the form.
 */
#include "persist/Costs.h"

#include "controls/Principal.h"
#include "model/Errors.h"
#include "persist/PricingCalls.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

struct ExpenseRow {
    double standard, usedBike, special;
};

ExpenseRow expenseRow(PriceTable table) {
    switch (table) {
        case PriceTable::T50000:
            return {13, 10, 10};
        case PriceTable::T60000:
            return {14, 10, 12};
        case PriceTable::T70000:
            return {15, 10, 13};
        case PriceTable::T80000:
            return {16, 10, 13};
        case PriceTable::T90000:
            return {17, 10, 14};
        case PriceTable::Normal:
            break;
    }
    return {17, 10, 15};
}

}  // namespace

double ExpenseRate(FormContext& f, PriceTable table) {
    lockField(f, eDespesas);
    const ExpenseRow row = expenseRow(table);
    if (f.kind.SpecialKind()) return row.special;  // wins over a used bike
    if (f.kind.IsBikeUsada) return row.usedBike;
    return row.standard;
}

double TableCost(FormContext& f, PriceTable table, double price) {
    const Window& w = f.w;
    // Below a CAT of 100 the sale taxes count only in part.
    double k = 1;
    // With CAT 80, eNF 500, ePedido 800 and a price of 1000 the share is 500 * 1.4 / 1000 = 0.7;
    // when eNF equals ePedido it is 0.5.
    if (w.number(eCAT) < 100)
        k = w.number(ePedido) != w.number(eNF) ? divide(w.number(eNF) * 1.4, price) : 0.5;

    double ipi = 0;
    // vIPI_Saida is already an amount, so the price does not enter here.
    if (w.number(vIPI_Saida) > 0) ipi = w.number(vIPI_Saida) * k;

    double icms = 0;
    if (w.number(eICMS_Saida) > 0) icms = price * w.number(eICMS_Saida) * 0.01;
    // The entry amount comes off after the share is applied: a price of 1000 at 18 % with k 0.5
    // and 50 on entry gives 180 * 0.5 - 50 = 40. Without an exit rate nothing is deducted.
    if (icms > 0) icms = icms * k - w.number(vICMS_Entrada);

    double pis = 0;
    if (w.number(ePIS_Saida) > 0) {
        pis = price * w.number(ePIS_Saida) * 0.01 * k;
        if (w.number(vPIS_Entrada) > 0) pis -= w.number(vPIS_Entrada);
    }
    double cofins = 0;
    if (w.number(eCofins_Saida) > 0) {
        cofins = price * w.number(eCofins_Saida) * 0.01 * k;
        if (w.number(vCofins_Entrada) > 0) cofins -= w.number(vCofins_Entrada);
    }
    double irpj = 0;
    if (w.number(eIRPJ) > 0) irpj = price * w.number(eIRPJ) * 0.01 * k;
    double csll = 0;
    if (w.number(eCSLL) > 0) csll = price * w.number(eCSLL) * 0.01 * k;

    const double expenses = ExpenseRate(f, table) * price * 0.01;  // no CAT share
    double previdencia = 0;
    if (w.number(ePREVIDENCIA) > 0) previdencia = price * w.number(ePREVIDENCIA) * 0.01 * k;

    return w.number(eValorFabrica) + expenses + previdencia + irpj + csll + ipi + icms + pis +
           cofins;
}

}  // namespace valtriq::persist
