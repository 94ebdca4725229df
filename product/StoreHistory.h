#pragma once
// The footer's store row and the summary panel ("Rodapé Geral").

#include "model/Key.h"
#include "product/FooterReads.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::product {

// Fills the footer for the store whose radio button is ticked (all stores summed with
// "TOTAL GERAL"); the main connection returns to the database it was on. A footer read
// ahead for that store is shown instead of reading it again, while it still is the one
// the store would read.
void ShowStoreHistory(TFormPrincipal& f, const StoreFooter* ready = nullptr);
// Mouse-up of every store radio button.
void cVarensMouseUp(TFormPrincipal& f);
// "Rodapé Geral": the summary panel with one block per main store.
void Button7Click(TFormPrincipal& f);
void Button7KeyPress(FormContext& f, Key& key);
// Ticking or unticking "Exibir rodapé" sends the focus back to the code.
void eRodapeClick(FormContext& f);

}  // namespace valtriq::product
