// The save in the real Qt window, offscreen: a code typed and Enter, a new cash price typed,
// F5, and the store's database holds the new prices while the status shows the finish.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "assembly/OpenWorkbench.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/WorkbenchWidget.h"

namespace valtriq::test {
namespace {

// Both databases are filled before the window exists; each test then builds its own widget, once
// its extra rows are in place.
class SaveWindow : public ::testing::Test {
  protected:
    SaveWindow() {
        // Grants the calculation rights to COMPRADOR, the user each test opens the window with.
        support.exec(
            "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', 'COMPRADOR');"
            "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO_NEGATIVO', "
            "'COMPRADOR');");
        support.release();
        // The cash price starts at 100, so a later 150 can only come from the save. OBS is filled
        // to show that a text nobody touched survives it.
        varens.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, CLASSE, FILO, "
            "ORIGEM_PRODUTO, CALC_AUTO, CAT, QUANT1, OBS, VARENS1, VARENS2, VARENS3, VARENS4, "
            "VARENS5, VARENS6) VALUES (1000001, 1000001, 'FAROL X', 'ACME', 'ELETRICA', 'N', 0, "
            "'SIM', 100, 10, 'conferir embalagem', 100, 103, 106, 109, 112, 118);");
        varens.release();
        std::ofstream ini(folder.path() / "dbconfig.ini");
        ini << "[DB]\nSUPORTE=" << support.path() << "\nVARENS=" << varens.path() << "\n";
        setenv("QZV_HOME", folder.path().c_str(), 1);
    }
    // The variable belongs to the whole process and would otherwise point later tests at a folder
    // that is gone.
    ~SaveWindow() override { unsetenv("QZV_HOME"); }

    // Returns null after reporting the failure, since ASSERT cannot be used in a function that
    // returns a value; callers have to check before they use the widget.
    template <typename W>
    W* find(const char* name) {
        W* w = widget->findChild<W*>(name);
        if (!w) ADD_FAILURE() << "no widget " << name;
        return w;
    }

    // Members are destroyed in reverse order, so the widget, declared last, goes before the state
    // it works on and before the databases.
    TempDir folder;
    FixtureDatabase support{Schema::Support};
    FixtureDatabase varens{Schema::Store};
    WorkbenchState state;
    std::unique_ptr<ui::WorkbenchWidget> widget;
};

TEST_F(SaveWindow, TypedCodeNewCashPriceAndF5SaveIntoTheStore) {
    ModalWatcher boxes;  // answers the origin hints the load shows at VARENS
    widget = std::make_unique<ui::WorkbenchWidget>(state, nullptr);
    TFormPrincipal& f = widget->form();
    openWorkbench(f, {.databaseName = varens.path(), .userName = "COMPRADOR"});
    widget->resize(1280, 900);
    widget->show();
    QApplication::processEvents();
    // Stops here when the right was not read, so that a missing permission is not mistaken for a
    // failing save.
    ASSERT_TRUE(state.PermissaoCalculo);
    f.w.userSelectItem("eLojas", 0);  // VARENS
    QApplication::processEvents();

    QLineEdit* code = find<QLineEdit>("eCodigo");
    ASSERT_NE(code, nullptr);
    // Mouse and key events go to the Qt widget itself, so the path from widget to form is tested
    // too, which setting the text through the form's window would bypass.
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClicks(code, "1000001");
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    // The label ends in a space, which is part of the comparison.
    ASSERT_EQ(f.w.text("lblCodigo"), "1000001 ");

    QLineEdit* cash = find<QLineEdit>("VlCalculado1");
    ASSERT_NE(cash, nullptr);
    QTest::mouseClick(cash, Qt::LeftButton);
    // Without the selection the digits would be inserted into the loaded price instead of
    // replacing it.
    cash->selectAll();
    QTest::keyClicks(cash, "150,00");
    ASSERT_EQ(f.w.text("VlCalculado1"), "150,00");
    // Counted only now because the load has already shown its hints; just the boxes added by F5
    // matter.
    const auto boxesBefore = boxes.seen.size();
    // The key is sent while the price field still has the focus, so the save must take a value
    // typed but not yet left.
    QTest::keyClick(cash, Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(boxes.seen.size(), boxesBefore);  // the save asked and reported nothing

    // The typed "150,00", with a decimal comma, must reach both the product and its calculation
    // record as 150.
    EXPECT_EQ(varens.scalar("SELECT VARENS1 FROM PRODUTOS WHERE CODIGO = 1000001").asDouble(), 150);
    EXPECT_EQ(varens.scalar("SELECT VLR_AVISTA FROM CALCULO WHERE CODIGO = 1000001").asDouble(),
              150);
    EXPECT_EQ(varens.scalar("SELECT OBS FROM PRODUTOS WHERE CODIGO = 1000001").asText(),
              "conferir embalagem");
    QLabel* status = find<QLabel>("Panel1_caption");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), "Final de Gravação");
    EXPECT_EQ(f.w.focused(), "eCodigo");

    // QStringLiteral joins the two parts at compile time, so the folder macro has to be a string
    // literal.
    const QString shot = QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/product-saved.png");
    EXPECT_TRUE(widget->grab().save(shot));
    std::printf("screenshot after the save: %s\n", qPrintable(shot));
    widget->close();
}

TEST_F(SaveWindow, TheFlagsDialogWritesWhatIsTypedIntoIt) {
    // Two different values, so that a write to the wrong flag would show: 9 is to be replaced and
    // 4 has to stay.
    varens.exec("INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG3) VALUES (1000001, 4, 9)");
    varens.release();
    ModalWatcher boxes;
    QString fieldShown;
    // Set before the click that opens the dialog, as the dialog is handled from here. Each path
    // closes it, by OK or by reject; a plain ASSERT would return and leave it open.
    boxes.onDialog = [&](QDialog& d) {
        auto* flag3 = d.findChild<QLineEdit*>("eFlag3");
        auto* ok = d.findChild<QPushButton*>("btOk");
        if (!flag3 || !ok) {
            ADD_FAILURE() << "the flags dialog lacks its widgets";
            d.reject();
            return;
        }
        // Read before typing, to show that the dialog opened with the stored value.
        fieldShown = flag3->text();
        QTest::mouseClick(flag3, Qt::LeftButton);
        flag3->selectAll();
        // The 7 is taken, the "a" dropped, then 2 and 5 follow, which gives the 725 expected in
        // the store.
        QTest::keyClicks(flag3, "7a25");  // the letter is refused, the fourth digit too
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    widget = std::make_unique<ui::WorkbenchWidget>(state, nullptr);
    TFormPrincipal& f = widget->form();
    openWorkbench(f, {.databaseName = varens.path(), .userName = "COMPRADOR"});
    widget->show();
    QApplication::processEvents();
    f.w.userSelectItem("eLojas", 0);
    QLineEdit* code = find<QLineEdit>("eCodigo");
    ASSERT_NE(code, nullptr);
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClicks(code, "1000001");
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();

    QPushButton* flags = find<QPushButton>("btFlags");
    ASSERT_NE(flags, nullptr);
    // A click on a disabled button would do nothing, and the test would fail later for a less
    // obvious reason.
    ASSERT_TRUE(flags->isEnabled());
    QTest::mouseClick(flags, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(fieldShown.toStdString(), "9");
    EXPECT_EQ(varens.scalar("SELECT FLAG3 FROM N_PROMOCAO WHERE PRODUTO = 1000001").asInteger(),
              725);
    // The flag left alone keeps its value although the dialog was confirmed.
    EXPECT_EQ(varens.scalar("SELECT FLAG1 FROM N_PROMOCAO WHERE PRODUTO = 1000001").asInteger(), 4);
    widget->close();
}

TEST_F(SaveWindow, TheFlagsDialogOpensOnTheFirstFlagSelectedAndTakesEveryDigitTyped) {
    varens.exec("INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2) VALUES (1000001, 4, 8)");
    varens.release();
    ModalWatcher boxes;
    QString firstShown;
    boxes.onDialog = [&](QDialog& d) {
        // Asks for the focused widget, not for a field by name, because where the dialog puts the
        // focus is what is tested. The cast gives null when the focus is on no line edit.
        auto* first = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        auto* ok = d.findChild<QPushButton*>("btOk");
        if (!first || !ok) {
            ADD_FAILURE() << "the flags dialog has no field focused";
            d.reject();
            return;
        }
        // Name and selection in one text, so "eFlag1 4" proves both the field and that its whole
        // value was selected.
        firstShown = first->objectName() + " " + first->selectedText();
        // Typed without selecting first: had the dialog not selected the 4, it would remain beside
        // the new digits.
        QTest::keyClicks(first, "45");  // over the selected "4"
        QTest::keyClick(first, Qt::Key_Return);
        auto* second = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (second) {
            // Selected by the test itself, so this case does not depend on what Enter selects in
            // the next field.
            second->selectAll();
            QTest::keyClicks(second, "81");  // over the selected "8"
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    widget = std::make_unique<ui::WorkbenchWidget>(state, nullptr);
    TFormPrincipal& f = widget->form();
    // Sets the database and the user by hand, without openWorkbench. All of it must come before
    // show(), since the activation reads the user's rights.
    f.AIBQZV.setDatabaseName(varens.path());
    f.AIBQZV.open();
    state.HomeDatabaseName = varens.path();
    state.UserName = "COMPRADOR";  // the activation reads the rights of this user
    widget->show();
    QApplication::processEvents();
    f.w.userSelectItem("eLojas", 0);
    QLineEdit* code = find<QLineEdit>("eCodigo");
    ASSERT_NE(code, nullptr);
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClicks(code, "1000001");
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    QPushButton* flags = find<QPushButton>("btFlags");
    ASSERT_NE(flags, nullptr);
    QTest::mouseClick(flags, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(firstShown.toStdString(), "eFlag1 4");
    EXPECT_EQ(varens.scalar("SELECT FLAG1 FROM N_PROMOCAO WHERE PRODUTO = 1000001").asInteger(),
              45);
    EXPECT_EQ(varens.scalar("SELECT FLAG2 FROM N_PROMOCAO WHERE PRODUTO = 1000001").asInteger(),
              81);
    widget->close();
}

// Enter from one flag to the next selects the next flag's value, so the digits typed
// there replace it: "30" becomes "45", not "304" (the field takes three characters).
TEST_F(SaveWindow, EnterToTheNextFlagSelectsItsValueForTheDigitsTyped) {
    // FLAG2 has two digits so that an append would show: one more digit fits after "30", which
    // would make "304".
    varens.exec("INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2) VALUES (1000001, 4, 30)");
    varens.release();
    ModalWatcher boxes;
    QString secondShown;
    boxes.onDialog = [&](QDialog& d) {
        auto* first = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        auto* ok = d.findChild<QPushButton*>("btOk");
        if (!first || !ok) {
            ADD_FAILURE() << "the flags dialog has no field focused";
            d.reject();
            return;
        }
        // Nothing is typed into the first flag, so its 4 must come back unchanged at the end.
        QTest::keyClick(first, Qt::Key_Return);
        if (auto* second = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            // Taken before the digits are typed, as they replace the selection.
            secondShown = second->objectName() + " " + second->selectedText();
            QTest::keyClicks(second, "45");
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    widget = std::make_unique<ui::WorkbenchWidget>(state, nullptr);
    TFormPrincipal& f = widget->form();
    openWorkbench(f, {.databaseName = varens.path(), .userName = "COMPRADOR"});
    widget->show();
    QApplication::processEvents();
    f.w.userSelectItem("eLojas", 0);
    QLineEdit* code = find<QLineEdit>("eCodigo");
    ASSERT_NE(code, nullptr);
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClicks(code, "1000001");
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    QPushButton* flags = find<QPushButton>("btFlags");
    ASSERT_NE(flags, nullptr);
    QTest::mouseClick(flags, Qt::LeftButton);
    QApplication::processEvents();

    // The selection must be there without any selectAll by the test, so it can only come from the
    // dialog's handling of Enter.
    EXPECT_EQ(secondShown.toStdString(), "eFlag2 30");
    EXPECT_EQ(varens.scalar("SELECT FLAG2 FROM N_PROMOCAO WHERE PRODUTO = 1000001").asInteger(),
              45);
    EXPECT_EQ(varens.scalar("SELECT FLAG1 FROM N_PROMOCAO WHERE PRODUTO = 1000001").asInteger(), 4);
    widget->close();
}

}  // namespace
}  // namespace valtriq::test
