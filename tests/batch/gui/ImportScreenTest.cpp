// "Importar Excel" on real widgets, offscreen: the layout dialog confirmed on screen, and
// while the sheet is read only a click on "Parar" gets through; a key typed meanwhile is
// dropped.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include <QLineEdit>
#include <QPushButton>

#include "model/ForwardingInteraction.h"
#include "tests/batch/ListWindowFixture.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/TextFit.h"
#include "tests/ui/WaitingInput.h"
#include "ui/view/QtInteraction.h"

namespace valtriq::batch {
namespace {

// The screen's interaction, but for the file choice (the sheet) and the message boxes
// (recorded); the import's first stop poll finds input queued as a person would give it.
class ImportInteraction : public ui::QtInteraction {
  public:
    std::string sheet;
    std::vector<std::string> messages;
    std::function<void()> onFirstPoll;

    std::optional<std::string> chooseFileToOpen(const FileChoice&) override { return sheet; }
    Answer showMessage(const Message& m) override {
        messages.push_back(m.text);
        return m.buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    }
    bool stopRequested() override {
        if (onFirstPoll) std::exchange(onFirstPoll, nullptr)();
        return ui::QtInteraction::stopRequested();
    }
};

TEST(ImportScreen, OnlyPararGetsThroughWhileTheSheetIsRead) {
    test::ListWindowFixture fx;
    fx.store.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2) "
        "VALUES (1000001, 1000001, 'NR', 'GUIDAO', 80)");
    ColumnLayout layout;
    layout.Cabecalho = layout.Aba = 1;
    layout.Codigo = 'A';
    layout.group(PriceGroup::Normal).Preco[0] = 'C';
    fx.writeLayout(layout);
    // The first row's code is not in the store; the 200 after it are.
    ImportInteraction qt;
    qt.sheet = (fx.host.path() / "fornecedor.csv").string();
    {
        std::ofstream csv(qt.sheet);
        csv << "Código;Loja;Preço\n1999999;;10\n";
        for (int r = 3; r <= 202; ++r) csv << "1000001;;" << r << "\n";
    }

    InteractionOverride over(fx.form->io, qt);
    TFrmLote lote{*fx.form};
    lote.BatchStore = "VARENS";
    test::ModalWatcher watcher;
    bool confirmedOnScreen = false;
    std::string valueAfter;
    bool pararAfter = true;
    bool listWindowHandled = false;
    watcher.onDialog = [&](QDialog& d) {
        if (d.objectName() == "TFormConfig") {
            confirmedOnScreen = true;
            d.findChild<QPushButton*>("btOk")->click();
            return;
        }
        // The watcher sees the list window again each time a dialog over it closes.
        if (d.objectName() != "TFrmLote" || listWindowHandled) return;
        listWindowHandled = true;
        auto* value = d.findChild<QWidget*>("eValor");
        qt.onFirstPoll = [&] {
            // While the import runs: a key for the percentage, then "Parar".
            value->setFocus();
            test::typeLater(d, Qt::Key_7);
            test::clickLater(*d.findChild<QPushButton*>("btParar"));
        };
        d.findChild<QPushButton*>("Button1")->click();
        test::settle(100);
        valueAfter = lote.w.text("eValor");
        pararAfter = d.findChild<QWidget*>("btParar")->isVisible();
        d.findChild<QPushButton*>("btFechar")->click();
    };
    qt.showModal(lote.w);

    EXPECT_TRUE(confirmedOnScreen);
    // The code the store lacks is told once the import has ended.
    EXPECT_EQ(qt.messages, (std::vector<std::string>{"Gostaria de salvar os preços anteriores?",
                                                     "Código 1999999 não encontrado"}));
    // Stopped after the row that was read when "Parar" was clicked: nothing listed.
    EXPECT_TRUE(lote.csDados.empty());
    EXPECT_EQ(valueAfter, "0");
    EXPECT_FALSE(pararAfter);
}

TEST(ImportScreen, TheProgressOfALongSheetFitsBesideParar) {
    test::ListWindowFixture fx;
    ui::QtInteraction qt;
    TFrmLote lote{*fx.form};
    test::ModalWatcher watcher;
    std::vector<test::CutText> cut;
    bool shown = false;
    watcher.onDialog = [&](QDialog& d) {
        if (shown) return;
        shown = true;
        lote.w.setVisible("btParar", true);
        lote.w.setVisible("lblProgresso", true);
        lote.w.setText("lblProgresso", "Linha 199999 de 200000, faltam 10:00");
        test::settle();
        cut = test::cutTexts(d);
        EXPECT_TRUE(
            d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-import-progress.png")));
        d.findChild<QPushButton*>("btFechar")->click();
    };
    qt.showModal(lote.w);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(cut.empty()) << test::describe(cut);
}

}  // namespace
}  // namespace valtriq::batch
