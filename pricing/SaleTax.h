#pragma once
// Building blocks of the store-specific sale taxes: imposing or setting a rate and turning a
// rate into its amount.

#include <string_view>

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

// Locks the rate field, then sets the rate.
void impose(Window& w, id::Number rateField, double rate);
// Sets the rate and leaves the lock state alone.
void setRate(Window& w, id::Number rateField, double rate);
// amount := rate / 100 x cash, when the rate is above 0.
void amountPlain(FormContext& f, id::Number rateField, id::Number amountField);
// amount := cash / 100 x rate - the purchase amount, when the rate is above 0.
void amountWithCredit(FormContext& f, id::Number rateField, id::Number amountField,
                      id::Number purchaseAmount);

// Places 11 and 12: imposed when the product meets the store's condition, untouched
// otherwise (the rate of the previous calculation stays), 0 for a used bike.
void incomeTax(FormContext& f, id::Number rateField, id::Number amountField, double rate,
               bool condition);
// A rate imposed on every product (0 for a used bike).
void fixedTax(FormContext& f, id::Number rateField, id::Number amountField, double rate);

// Social security at 1.02 %: the main store, DORVALEX, ZOBERANI, QUILMETA.
void previdenciaStandard(FormContext& f);

// The "standard condition" of the income taxes. The third case (Filo "M", a tyre or tube
// that is also grease or oil) is left out by one store.
bool standardCondition(const FormContext& f, bool withThirdCase = true);

// Place 10 starts without sale PIS/COFINS amounts.
void clearPisCofinsAmounts(FormContext& f);
// Imposes both sale rates.
void imposePisCofins(Window& w, double pis, double cofins);
// Sale PIS and COFINS both: amounts with the purchase credits, after zeroing a used bike.
void pisCofinsAmounts(FormContext& f);
// Step 9's closing rule: a used bike or a product with tax substitution pays no sale ICMS.
bool icmsExempt(const FormContext& f);

}  // namespace valtriq::pricing
