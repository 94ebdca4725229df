/*
 * Prepares a workbench in the state a batch run meets and offers shortcuts for tests to drive it.
 * The constructor fills the database, the standard prices and the window state; row and setNew
 * then build list rows that refer to that same product family, while typeCode goes through the
 * window's user events.
 */
#include "tests/batch/apply/BatchWindow.h"

#include "model/Key.h"

namespace valtriq::test {

BatchWindow::BatchWindow(const std::string& store) : wb(store, Behaviour::Whole) {
    // All three codes share reference 1000001, but only that one has a CALCULO record and its own
    // six prices.
    wb.db.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, "
        "VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) VALUES "
        "(1000001, 1000001, 'FAROL X', 'ELETRICA', 'N', 100, 40, 45, 50, 55, 60, 65, 'SIM');"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT) VALUES (5000001, 1000001, 100);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT) VALUES (7000001, 1000001, 100);"
        "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
        "VALOR_FABRICA) VALUES (1000001, 20, 20, 12, 18, 20);");
    // Prices round to these as the buyer leaves each instalment price.
    f().tbPrecosPadrao.assign(
        {1, 39, 40, 45, 49, 50, 55, 59, 60, 65, 69, 70, 75, 79, 80, 90, 100, 110, 200});
    w().modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    // A batch run loads products without the questions and panels of a buyer's load.
    wb.state.BatchRunning = true;
}

// The reference is fixed, so code should be one of the three inserted above. Prices count from 1
// and the array from 0: preco(1) takes current[0].
std::size_t BatchWindow::row(long long code, int rule, const std::array<double, 6>& current) {
    const std::size_t r = list.append();
    list.set(r, batch::Field::Codigo, code);
    list.set(r, batch::Field::CodRef, 1000001LL);
    list.set(r, batch::Field::RegraPrecoCalculo, static_cast<long long>(rule));
    for (int k = 1; k <= 6; ++k)
        list.set(r, batch::preco(k), current[static_cast<std::size_t>(k - 1)]);
    return r;
}

void BatchWindow::setNew(std::size_t row, int price, double value) {
    list.set(row, batch::novoPreco(price), value);
}

// Focus comes first, then the text, then Enter, which moves on to the purchase date, where the
// product loads.
void BatchWindow::typeCode(long long code) {
    w().userFocus("eCodigo");
    w().userText("eCodigo", std::to_string(code));
    w().userKey("eCodigo", Key::of(Key::Enter));
}

}  // namespace valtriq::test
