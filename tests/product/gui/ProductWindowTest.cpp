// The product load in the real Qt window, offscreen: a code typed into the code field and
// Enter, and the labels, prices and footer on screen show the product; a code of no product
// and a failing database leave nothing of the product on screen. Screenshots of the loaded
// product and of a code not found are kept beside the test program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "assembly/OpenWorkbench.h"
#include "tests/product/ProductFixture.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/WorkbenchWidget.h"

namespace valtriq::test {
namespace {

class ProductWindow : public ::testing::Test {
  protected:
    ProductWindow() {
        ProductRow p;
        p.nome = "KIT RELACAO";
        p.fabricante = "RIFFEL";
        p.estoque = 2500;
        p.varens = {189.9, 199.9, 209.9, 219.9, 199.9, 209.9};
        p.custoSaida = 120;
        insert(quilmeta, p);
        insert(quilmeta,
               std::vector<Sale>{{.daysAgo = 3, .quant = 2, .valor = 189.9, .custo = 120},
                                 {.daysAgo = 50, .quant = 1, .valor = 189.9, .custo = 120},
                                 {.daysAgo = 200, .quant = 4, .valor = 180, .custo = 120}});
        quilmeta.exec(
            "INSERT INTO ENTRADARESUMO (ID, DATA, QUANTIDADE, ESTOQUE_ANTERIOR) VALUES "
            "(1000001, DATE '2026-05-04', 24, 3);"
            "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) VALUES "
            "(1000001, DATE '2026-05-04', 24, 'LANCAMENTO', 'RIFFEL S.A.', 7);");
        insert(varens, ProductRow{});
        writeDbConfig(varens.path());
        setenv("QZV_HOME", folder.path().c_str(), 1);
    }
    ~ProductWindow() override { unsetenv("QZV_HOME"); }

    void writeDbConfig(const std::string& varensPath) {
        std::ofstream ini(folder.path() / "dbconfig.ini");
        ini << "[DB]\nSUPORTE=" << support.path() << "\nVARENS=" << varensPath
            << "\nQUILMETA=" << quilmeta.path() << "\n";
    }
    // The window shown on the store QUILMETA, its connection there.
    TFormPrincipal& showAtQuilmeta() {
        widget = std::make_unique<ui::WorkbenchWidget>(state, nullptr);
        TFormPrincipal& f = widget->form();
        openWorkbench(f, {.databaseName = quilmeta.path()});
        widget->resize(1280, 900);
        widget->show();
        QApplication::processEvents();
        f.w.userSelectItem("eLojas", static_cast<int>(*storeIndex("QUILMETA")));
        QApplication::processEvents();
        return f;
    }
    // A click into the code field, the code typed over what it holds, and Enter.
    void typeCode(const char* typed) {
        QLineEdit* code = find<QLineEdit>("eCodigo");
        if (!code) return;
        QTest::mouseClick(code, Qt::LeftButton);
        code->selectAll();
        QTest::keyClicks(code, typed);
        QTest::keyClick(code, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The product's header and stock as the screen shows them.
    std::vector<std::string> header() {
        std::vector<std::string> r;
        for (const char* n : {"lblCodigo", "lblProduto", "lblItens", "Label15"})
            r.push_back(labelText(n).toStdString());
        return r;
    }

    template <typename W>
    W* find(const char* name) {
        W* w = widget->findChild<W*>(name);
        if (!w) ADD_FAILURE() << "no widget " << name;
        return w;
    }
    QString labelText(const char* name) {
        QLabel* l = find<QLabel>(name);
        return l ? l->text() : QString();
    }

    TempDir folder;
    FixtureDatabase support{Schema::Support};
    FixtureDatabase varens{Schema::Store};
    FixtureDatabase quilmeta{Schema::Store};
    WorkbenchState state;
    std::unique_ptr<ui::WorkbenchWidget> widget;
};

TEST_F(ProductWindow, TypedCodeAndEnterShowTheProduct) {
    TFormPrincipal& f = showAtQuilmeta();
    f.w.setChecked("chCalculado", false);
    QApplication::processEvents();

    QCheckBox* rodape = find<QCheckBox>("eRodape");
    ASSERT_NE(rodape, nullptr);
    QTest::mouseClick(rodape, Qt::LeftButton);
    EXPECT_TRUE(f.w.checked("eRodape"));

    QLineEdit* code = find<QLineEdit>("eCodigo");
    ASSERT_NE(code, nullptr);
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClicks(code, "10x00001");
    EXPECT_EQ(f.w.text("eCodigo"), "1000001");
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(labelText("lblCodigo").toStdString(), "1000001 ");
    EXPECT_EQ(labelText("lblProduto").toStdString(), "KIT RELACAO RIFFEL");
    EXPECT_EQ(labelText("Label15").toStdString(), "2.500");
    QLineEdit* price = find<QLineEdit>("VlCalculado1");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text().toStdString(), "189,90");
    // The footer: 2 units in 30 days, 3 in 90, 7 in 366; values and margins.
    EXPECT_EQ(labelText("Label32").toStdString(), "2");
    EXPECT_EQ(labelText("Label73").toStdString(), "3");
    EXPECT_EQ(labelText("Label28").toStdString(), "7");
    EXPECT_EQ(labelText("Label43").toStdString(), "7");
    EXPECT_EQ(labelText("Label45").toStdString(), "379,80");
    EXPECT_EQ(labelText("Label47").toStdString(), "1.289,70");
    EXPECT_EQ(labelText("Label55").toStdString(), "36,8");
    EXPECT_EQ(labelText("Label12").toStdString(), "04/05/2026");
    EXPECT_EQ(labelText("LblUltimaChegada").toStdString(), "RIFFEL S.A.");
    EXPECT_EQ(f.w.focused(), "eData");

    const QString shot = QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/product-loaded.png");
    EXPECT_TRUE(widget->grab().save(shot));
    std::printf("screenshot of the loaded product: %s\n", qPrintable(shot));
    widget->close();
}

// A code of no product, or digits no code can be: the box says so, and the header and stock
// of the product shown before are gone from the screen.
TEST_F(ProductWindow, ACodeNotFoundLeavesNothingOfThePreviousProduct) {
    ModalWatcher boxes;
    TFormPrincipal& f = showAtQuilmeta();
    for (const char* code : {"1000002", "123456789012"}) {
        SCOPED_TRACE(code);
        typeCode("1000001");
        ASSERT_EQ(labelText("lblProduto").toStdString(), "KIT RELACAO RIFFEL");
        boxes.seen.clear();
        typeCode(code);
        ASSERT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Código não encontrado")});
        EXPECT_EQ(boxes.seen.front().icon, QMessageBox::Critical);
        settle();
        EXPECT_EQ(header(), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(f.w.focused(), "eCodigo");
    }
    const QString shot = QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/product-not-found.png");
    EXPECT_TRUE(widget->grab().save(shot));
    std::printf("screenshot of a code not found: %s\n", qPrintable(shot));
    widget->close();
}

// The main store's database fails while the load shows its status: the error is reported,
// and the status panel is no longer over the header.
TEST_F(ProductWindow, ADatabaseErrorDuringTheLoadHidesTheStatusPanel) {
    writeDbConfig(folder.file("missing-varens.fdb"));
    ModalWatcher boxes;
    TFormPrincipal& f = showAtQuilmeta();
    QWidget* status = find<QWidget>("Panel1");
    ASSERT_NE(status, nullptr);
    typeCode("1000001");
    ASSERT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
    EXPECT_TRUE(boxes.seen.front().text.contains(QStringLiteral("missing-varens.fdb")))
        << boxes.seen.front().text.toStdString();
    settle();
    EXPECT_FALSE(f.w["Panel1"].visible);
    EXPECT_FALSE(status->isVisible());
    widget->close();
}

// The price and tax fields of the window take numbers: letters typed are dropped, a full
// stop types the comma, and a pasted text that is no number leaves the field as it was.
TEST_F(ProductWindow, NumericFieldsOnScreenTakeOnlyNumbers) {
    TFormPrincipal& f = showAtQuilmeta();
    f.w.setChecked("chCalculado", false);
    typeCode("1000001");
    ASSERT_EQ(f.w.text("lblCodigo"), "1000001 ");

    QLineEdit* price = find<QLineEdit>("VlCalculado1");
    ASSERT_NE(price, nullptr);
    QTest::mouseClick(price, Qt::LeftButton);
    price->selectAll();
    QTest::keyClicks(price, "19o.9O,9");
    EXPECT_EQ(f.w.text("VlCalculado1"), "19,99");
    for (const char* pasted : {"abc", "19,9 9", "R$ 5,00", "-5"}) {
        SCOPED_TRACE(pasted);
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        price->selectAll();
        QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.w.text("VlCalculado1"), "19,99");
        EXPECT_EQ(price->text().toStdString(), "19,99");
    }
    QApplication::clipboard()->setText(QStringLiteral("1.289,70"));
    price->selectAll();
    QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.w.text("VlCalculado1"), "1289,70");
    EXPECT_EQ(price->text().toStdString(), "1289,70");

    QLineEdit* freight = find<QLineEdit>("eFrete");
    ASSERT_NE(freight, nullptr);
    QTest::mouseClick(freight, Qt::LeftButton);
    freight->selectAll();
    QTest::keyClicks(freight, "2x.5%");
    EXPECT_EQ(f.w.text("eFrete"), "2,5");
    widget->close();
}

// A price of a payment term entered from the keyboard (Tab or Enter from the cash price,
// Backspace from the price after it) shows its whole text selected, and the digits typed
// replace it rather than going after it.
TEST_F(ProductWindow, APriceEnteredByKeysIsReplacedByTheDigitsTyped) {
    TFormPrincipal& f = showAtQuilmeta();
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    typeCode("1000001");
    ASSERT_EQ(f.w.text("lblCodigo"), "1000001 ");
    QLineEdit* cash = find<QLineEdit>("VlCalculado1");
    QLineEdit* term = find<QLineEdit>("VlCalculado2");
    QLineEdit* next = find<QLineEdit>("VlCalculado3");
    ASSERT_TRUE(cash && term && next);
    struct Case {
        const char* how;
        QLineEdit* from;
        Qt::Key key;
    };
    for (const Case& c : {Case{"Tab", cash, Qt::Key_Tab}, Case{"Enter", cash, Qt::Key_Return},
                          Case{"Backspace", next, Qt::Key_Backspace}}) {
        SCOPED_TRACE(c.how);
        QTest::mouseClick(c.from, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), c.from);
        QTest::keyClick(c.from, c.key);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), term);
        const QString shown = term->text();
        ASSERT_NE(shown, QString());
        EXPECT_EQ(term->selectedText(), shown);
        QTest::keyClicks(term, "61");
        EXPECT_EQ(f.w.text("VlCalculado2"), "61") << "over " << shown.toStdString();
        EXPECT_EQ(term->text().toStdString(), "61");
    }
    widget->close();
}

// A cash price typed far from the current one: beside the margin the window says how far,
// highlighted, in full, where it is seen.
TEST_F(ProductWindow, ACashPriceFarFromTheCurrentOneIsHighlightedBesideTheMargin) {
    TFormPrincipal& f = showAtQuilmeta();
    typeCode("1000001");
    ASSERT_EQ(f.w.text("lblCodigo"), "1000001 ");
    QLabel* figure = find<QLabel>("lblVariacao");
    QLineEdit* cash = find<QLineEdit>("VlCalculado1");
    ASSERT_TRUE(figure && cash);
    EXPECT_EQ(figure->text().toStdString(), "Variação: 0,0 %");
    const QColor plain = figure->palette().color(figure->backgroundRole());

    QTest::mouseClick(cash, Qt::LeftButton);
    cash->selectAll();
    QTest::keyClicks(cash, "19");
    QTest::keyClick(cash, Qt::Key_Return);
    settle();
    EXPECT_EQ(figure->text().toStdString(), "Variação: -90,0 %");
    EXPECT_TRUE(figure->isVisible());
    EXPECT_TRUE(figure->autoFillBackground());
    EXPECT_NE(figure->palette().color(figure->backgroundRole()), plain);
    EXPECT_GE(figure->width(), figure->fontMetrics().horizontalAdvance(figure->text()));
    // Beside the margin: under it, at its left, in the same column of the form.
    QWidget* margin = find<QWidget>("eLucro");
    ASSERT_NE(margin, nullptr);
    const QRect m = margin->geometry();
    const QRect v = figure->geometry();
    EXPECT_GE(v.top(), m.bottom());
    EXPECT_LE(v.top() - m.bottom(), 6);
    EXPECT_LE(v.left(), m.left());
    EXPECT_GE(v.right(), m.right());

    const QString shot = QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/product-variation.png");
    EXPECT_TRUE(widget->grab().save(shot));
    widget->close();
}

}  // namespace
}  // namespace valtriq::test
