#pragma once
// A batch row's product brought onto the main window the way a buyer brings it: by the
// window's own fields and focus, so that every handler of the load and the calculation runs.

#include <string>

namespace valtriq {
class FormContext;
}

namespace valtriq::batch {

// The code goes into eCodigo; then the focus visits eCodigo, eData (which loads and
// calculates), eDataEntrada, eNF and ePedido, in this order.
void LoadProductIntoMainWindow(FormContext& f, long long code);
// The load found the product: the window's header names its reference code. A code the
// store does not have leaves the header empty (and "Código não encontrado" said).
bool ProductOnWindow(const FormContext& f);

// The row's quantity text into the promotional-quantity fields of the code's table: the
// three of table 50 000, the one of 60 000, the four of 70 000, the one of 80 000. Table
// 90 000 and any other code have none; an empty quantity changes nothing.
void PutTableQuantities(FormContext& f, long long code, const std::string& quantity);

}  // namespace valtriq::batch
