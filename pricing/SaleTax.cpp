/*
 * Turns sale tax rates into amounts on the cash price, for the store routines to combine. A rate
 * is first written to its field, then zeroed where an exemption applies, and finally read back
 * from the field to compute the amount. The amount helpers write nothing for a rate of 0 or less,
 * so the amount has to be cleared beforehand or the previous calculation's figure would remain.
 */
#include "pricing/SaleTax.h"

#include "controls/Principal.h"
#include "pricing/Lock.h"
#include "pricing/Product.h"

namespace valtriq::pricing {

using namespace controls::principal;

void impose(Window& w, id::Number rateField, double rate) {
    LockField(w, rateField);
    w.setNumber(rateField, rate);
}

void setRate(Window& w, id::Number rateField, double rate) {
    w.setNumber(rateField, rate);
}

void amountPlain(FormContext& f, id::Number rateField, id::Number amountField) {
    const double rate = f.w.number(rateField);
    if (rate > 0) f.w.setNumber(amountField, rate / 100 * cash(f));
}

void amountWithCredit(FormContext& f, id::Number rateField, id::Number amountField,
                      id::Number purchaseAmount) {
    const double rate = f.w.number(rateField);
    // The credit can exceed the tax: cash 100 at 3 % less a purchase amount of 5 stores -2.
    if (rate > 0) f.w.setNumber(amountField, cash(f) / 100 * rate - f.w.number(purchaseAmount));
}

void incomeTax(FormContext& f, id::Number rateField, id::Number amountField, double rate,
               bool condition) {
    f.w.setNumber(amountField, 0);
    if (condition) impose(f.w, rateField, rate);
    // Comes after the condition so that a used bike ends at 0 even when the rate was just imposed;
    // the lock is kept.
    if (f.kind.IsBikeUsada) setRate(f.w, rateField, 0);
    amountPlain(f, rateField, amountField);
}

void fixedTax(FormContext& f, id::Number rateField, id::Number amountField, double rate) {
    incomeTax(f, rateField, amountField, rate, true);
}

void previdenciaStandard(FormContext& f) {
    fixedTax(f, ePREVIDENCIA, vPrevidencia, 1.02);
}

bool standardCondition(const FormContext& f, bool withThirdCase) {
    const bool m = filoIs(f, "M");
    const bool tyre = f.kind.IsPneuCamara;
    const bool grease = f.kind.IsGraxaOleo;
    // Filo "M" with just one of the two flags fails every case.
    return (!m && !grease) || (m && !tyre && !grease) || (withThirdCase && m && tyre && grease);
}

void clearPisCofinsAmounts(FormContext& f) {
    f.w.setNumber(vPIS_Saida, 0);
    f.w.setNumber(vCofins_Saida, 0);
}

void imposePisCofins(Window& w, double pis, double cofins) {
    impose(w, ePIS_Saida, pis);
    impose(w, eCofins_Saida, cofins);
}

void pisCofinsAmounts(FormContext& f) {
    if (f.kind.IsBikeUsada) {
        setRate(f.w, ePIS_Saida, 0);
        setRate(f.w, eCofins_Saida, 0);
    }
    amountWithCredit(f, ePIS_Saida, vPIS_Saida, vPIS_Entrada);
    // With a rate of 0 the purchase credit is not deducted either.
    amountWithCredit(f, eCofins_Saida, vCofins_Saida, vCofins_Entrada);
}

bool icmsExempt(const FormContext& f) {
    return f.kind.IsBikeUsada || f.w.number(eSubstituicao) != 0;
}

}  // namespace valtriq::pricing
