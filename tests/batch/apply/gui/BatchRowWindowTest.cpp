// A batch row priced through the main window while it is on screen: the window's widgets
// show what the row put in and the window rounded, the focus ends on the last price field,
// nothing is asked, and the save writes what the widgets show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "assembly/OpenWorkbench.h"
#include "batch/apply/MainWindowLoad.h"
#include "batch/apply/MainWindowPrices.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"
#include "model/NumberText.h"
#include "persist/SaveCalculation.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WorkbenchHome.h"
#include "ui/WorkbenchWidget.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// One product is taken through the real main window, from loading to saving, and its six prices
// are compared at both ends. The store is seeded first, then the window is opened on it and given
// the calculation right. A one-row batch list supplies the new prices, the window settles the
// final ones, and the test reads them from the Qt widgets. After the save the same prices are read
// from PRODUTOS and must match the widgets' text.
TEST(BatchRowWindow, ThePricesOfARowAppearInTheWidgetsAndAreSaved) {
    FixtureDatabase varens{Schema::Store};
    varens.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, VARENS1, "
        "VARENS5, VARENS6, CALC_AUTO) VALUES (1000001, 1000001, 'FAROL X', 'ELETRICA', 'N', 100, "
        "40, 60, 65, 'SIM');"
        "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
        "VALOR_FABRICA) VALUES (1000001, 20, 20, 12, 18, 20);");
    varens.release();
    std::string standardValues;
    // These 17 values are the standard prices the window rounds to; the count is checked again
    // once the store has been selected.
    for (double v : {1, 39, 40, 45, 49, 50, 55, 59, 60, 65, 69, 70, 75, 79, 80, 90, 100})
        standardValues += "INSERT INTO VALORES_PADRAO (VALOR) VALUES (" + std::to_string(v) + ");";
    WorkbenchHome home({{"VARENS", varens.path()}},
                       "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', "
                       "'COMPRADOR');" +
                           standardValues);

    // The watcher exists before the window does, so a box opened at any step up to the price check
    // is recorded.
    ModalWatcher boxes;
    WorkbenchState state;
    ui::WorkbenchWidget widget(state, nullptr);
    TFormPrincipal& f = widget.form();
    openWorkbench(f, {.databaseName = varens.path(), .userName = "COMPRADOR"});
    widget.resize(1280, 900);
    widget.show();
    // The right may arrive only after the window is shown, so the test waits for it before going
    // on.
    ASSERT_TRUE(waitUntil([&] { return state.PermissaoCalculo; }));
    f.w.userSelectItem("eLojas", 0);  // VARENS
    ASSERT_EQ(f.tbPrecosPadrao.values().size(), 17u);
    f.w.modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    // No batch is running here, so the test raises these flags itself before the row is loaded.
    state.BatchRunning = true;
    state.BatchSaving = true;

    BatchList list;
    const std::size_t r = list.append();
    list.set(r, Field::Codigo, 1000001LL);
    list.set(r, Field::RegraPrecoCalculo, static_cast<long long>(RuleIndividual));
    list.set(r, Field::Preco3, 60.0);
    // Only four new prices are given; the fifth and sixth fields are left to the window.
    for (const auto& [k, v] : {std::pair{1, 40.0}, {2, 46.0}, {3, 50.0}, {4, 71.0}})
        list.set(r, novoPreco(k), v);

    LoadProductIntoMainWindow(f, 1000001);
    QApplication::processEvents();
    const double d = ChoosePricesInMainWindow(f, list, r, {.higherOfNewAndCurrent = true});
    QApplication::processEvents();

    std::string shown;
    for (const id::Number field : kPriceFields) {
        auto* edit =
            widget.findChild<QLineEdit*>(QString::fromStdString(std::string(field.name())));
        ASSERT_NE(edit, nullptr) << field;
        if (!shown.empty()) shown += ' ';
        shown += edit->text().toStdString();
    }
    // Price 1 is already a standard value, 46 goes to 45 and 71 to 70. For price 3 the current 60
    // beats the new 50. The fifth field shows 70 like the fourth, and the sixth shows 73,50, which
    // is 1.05 times 70 and not a standard value.
    EXPECT_EQ(shown, "40,00 45,00 60,00 70,00 70,00 73,50");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "VlBalcao6");
    EXPECT_TRUE(boxes.seen.empty()) << boxes.texts().join(" | ").toStdString();

    ASSERT_TRUE(SaveAllowed(f, d, {}));
    f.w.setEnabled("btGravar", true);
    persist::SaveCalculation(f);
    QApplication::processEvents();
    std::string saved;
    for (int k = 1; k <= 6; ++k) {
        if (!saved.empty()) saved += ' ';
        // Two fixed decimals give the same form as the widgets, so the two strings can be compared
        // directly.
        saved += formatFixed(varens
                                 .scalar("SELECT VARENS" + std::to_string(k) +
                                         " FROM PRODUTOS WHERE CODIGO = 1000001")
                                 .asDouble(),
                             2);
    }
    EXPECT_EQ(saved, shown);
    widget.close();
}

}  // namespace
}  // namespace valtriq::test
