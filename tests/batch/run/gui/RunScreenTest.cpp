// A batch run in the real Qt window, offscreen: the progress bar, "Parar" and the status
// line while the rows run, the window repainting between rows and dropping what is typed,
// a click on "Parar" that ends the run after its row, and the result window.

#include <gtest/gtest.h>

#include <chrono>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "assembly/OpenWorkbench.h"
#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"
#include "batch/run/ApplyBatch.h"
#include "model/NumberText.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WaitingInput.h"
#include "tests/ui/WorkbenchHome.h"
#include "ui/WorkbenchWidget.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

constexpr int kRows = 12;

class RunScreen : public ::testing::Test {
  protected:
    RunScreen() {
        for (int i = 1; i <= kRows; ++i) {
            const std::string code = std::to_string(1000000 + i);
            varens.exec(
                "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, "
                "CAT, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) "
                "VALUES (" +
                code + ", " + code + ", 'PRODUTO " + code +
                "', 'ELETRICA', 'N', 100, 40, 45, 50, 55, 60, 65, 'NAO');"
                "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, "
                "ICM_SAIDA, VALOR_FABRICA) VALUES (" +
                code + ", 20, 20, 12, 18, 20);");
            const std::size_t r = list.append();
            list.set(r, Field::Codigo, 1000000LL + i);
            list.set(r, Field::CodRef, 1000000LL + i);
            list.set(r, Field::Produto, "PRODUTO " + code);
            list.set(r, Field::Empresa, std::string("VARENS"));
            list.set(r, Field::RegraPrecoCalculo, static_cast<long long>(RuleIndividual));
            const double current[] = {40, 45, 50, 55, 60, 65};
            for (int k = 1; k <= 6; ++k) list.set(r, preco(k), current[k - 1]);
            for (int k = 1; k <= 4; ++k)
                list.set(r, novoPreco(k), std::array{40.0, 45.0, 50.0, 70.0}[k - 1]);
            list.set(r, Field::ABC, std::string("-"));
            list.set(r, Field::Obs, std::string("-"));
        }
        // One row without a cash price: it is not saved.
        list.set(1, novoPreco(1), 0.0);
        list.set(1, preco(1), 0.0);
        varens.release();
        qputenv("VALTRIQ_LIST_DIR", (lists.path() / "ListaCalculo").string().c_str());
        f.w.setErrorHandler([this](const std::exception& e) { f.HandleException(e); });
        openWorkbench(f, {.databaseName = varens.path(), .userName = "COMPRADOR"});
        widget.resize(1024, 800);
        widget.show();
        EXPECT_TRUE(waitUntil([&] { return state.PermissaoCalculo; }));
        f.w.userSelectItem("eLojas", 0);  // VARENS
        f.w.modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    }
    ~RunScreen() override {
        widget.close();
        qunsetenv("VALTRIQ_LIST_DIR");
    }

    // The run of the list, as "Executar" on the list window starts it.
    void run() {
        f.w.dispatch([this] {
            BatchRunningScope running(state);
            RunBatchList(f, running, session, list, RunOptions{true, {}});
        });
    }
    template <typename T>
    T* widgetNamed(const char* name) {
        return widget.findChild<T*>(name);
    }
    static std::string marks(const BatchList& l) {
        std::string s;
        for (std::size_t r = 0; r < l.size(); ++r) {
            const std::string m = l.text(r, Field::Calculado);
            if (!s.empty()) s += ' ';
            s += m.empty() ? std::string("-") : m;
        }
        return s;
    }

    FixtureDatabase varens{Schema::Store};
    TempDir lists;
    WorkbenchHome home{{{"VARENS", varens.path()}},
                       "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', "
                       "'COMPRADOR');"
                       "INSERT INTO VALORES_PADRAO (VALOR) VALUES (40);"
                       "INSERT INTO VALORES_PADRAO (VALOR) VALUES (45);"
                       "INSERT INTO VALORES_PADRAO (VALOR) VALUES (50);"
                       "INSERT INTO VALORES_PADRAO (VALOR) VALUES (70);"};
    ModalWatcher boxes;
    WorkbenchState state;
    ui::WorkbenchWidget widget{state, nullptr};
    TFormPrincipal& f = widget.form();
    BatchSession session;
    BatchList list;
};

// While the rows run the window shows how far they are and offers "Parar"; it repaints
// between rows and drops what is typed; a click on "Parar" ends the run after the row it
// is on, and the result window offers to run the rest.
TEST_F(RunScreen, TheProgressShowsAndPararEndsTheRunAfterItsRow) {
    // Every row's poll delivers what waits, however quick the rows.
    widget.interaction().setRepaintInterval(std::chrono::milliseconds(0));
    boxes.answers = {"Sim"};  // the confirmation; the summary box is closed with its Ok
    struct During {
        int bar = -1;
        bool barShown = false, pararShown = false;
        QString status, label8;
    } during;
    bool clicked = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* bar = widgetNamed<QProgressBar>("eProgressBar");
        if (clicked || !bar || !bar->isVisible() || bar->value() < 3) return;
        clicked = true;
        during = {bar->value(), bar->isVisible(), widgetNamed<QPushButton>("btParar")->isVisible(),
                  widgetNamed<QLabel>("StatusBar1")->text(), widgetNamed<QLabel>("Label8")->text()};
        EXPECT_TRUE(
            widget.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-progress.png")));
        typeLater(widget, Qt::Key_9);
        clickLater(*widgetNamed<QPushButton>("btParar"));
    });
    watch.start();

    BatchList shown;
    bool continueOffered = false, runDisabled = false;
    boxes.onDialog = [&](QDialog& d) {
        if (d.objectName() != "TFrmLote") return;
        shown = readListFile(workingListFile());
        continueOffered = d.findChild<QPushButton*>("btContinuar")->isVisible();
        runDisabled = !d.findChild<QPushButton*>("btCalcular")->isEnabled() &&
                      !d.findChild<QPushButton*>("btSimular")->isEnabled();
        settle(100);
        EXPECT_TRUE(d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-result.png")));
        d.findChild<QPushButton*>("btFechar")->click();
    };
    run();
    watch.stop();

    ASSERT_TRUE(clicked);
    EXPECT_TRUE(during.barShown);
    EXPECT_TRUE(during.pararShown);
    EXPECT_EQ(during.label8.toStdString(), "Calculando o código 1000003 registro 3/12");
    // The status line was repainted after the rows before: seen between the third row and
    // the fourth (three done, one not written), or, where the third row outlasted the
    // repaint interval, while it ran (two done, one not written).
    EXPECT_TRUE(during.status.startsWith("Registro 3 de 12 · 2 gravados · 1 não gravados") ||
                during.status.startsWith("Registro 2 de 12 · 1 gravados · 1 não gravados"))
        << during.status.toStdString();

    // Stopped after the third row (or the fourth, had the click come once it began).
    const std::string m = marks(shown);
    EXPECT_TRUE(m == "SIM NÃO SIM - - - - - - - - -" || m == "SIM NÃO SIM SIM - - - - - - - -")
        << m;
    EXPECT_TRUE(continueOffered);
    EXPECT_TRUE(runDisabled);
    // What was typed under the run went nowhere.
    EXPECT_EQ(f.w.text("eCodigo").find('9'), std::string::npos) << f.w.text("eCodigo");
    EXPECT_FALSE(widgetNamed<QProgressBar>("eProgressBar")->isVisible());
    EXPECT_FALSE(widgetNamed<QPushButton>("btParar")->isVisible());
    // The confirmation, then the one summary box of the row not written.
    QStringList texts;
    for (const auto& seen : boxes.seen)
        if (seen.objectName == "message") texts << seen.text;
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[0].toStdString(), "Deseja calcular todos os 12 itens?");
    EXPECT_TRUE(texts[1].startsWith("Registros não gravados: 1 de 12")) << texts[1].toStdString();
}

// Whatever the status panel says during the run, the progress bar and "Parar" stand over it:
// what is seen, and what a click reaches, at their middle is the bar and the button.
TEST_F(RunScreen, TheStatusPanelNeverCoversTheProgressOrParar) {
    widget.interaction().setRepaintInterval(std::chrono::milliseconds(0));
    boxes.answers = {"Sim"};
    int ticks = 0, panelShown = 0;
    QStringList covered;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* bar = widgetNamed<QProgressBar>("eProgressBar");
        auto* parar = widgetNamed<QPushButton>("btParar");
        if (!bar->isVisible()) return;
        ++ticks;
        if (!widgetNamed<QWidget>("Panel1")->isVisible()) return;
        ++panelShown;
        for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(parar)}) {
            const QPoint middle = w->mapTo(&widget, w->rect().center());
            QWidget* top = widget.childAt(middle);
            const QString seen =
                w->objectName() + " under " + (top ? top->objectName() : QString("nothing"));
            if (top != w && !w->isAncestorOf(top) && !covered.contains(seen)) covered << seen;
        }
        if (panelShown == 1) {
            EXPECT_TRUE(widget.grab().save(
                QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-status-panel.png")));
        }
    });
    watch.start();
    boxes.onDialog = [&](QDialog& d) {
        if (d.objectName() == "TFrmLote") d.findChild<QPushButton*>("btFechar")->click();
    };
    run();
    watch.stop();
    EXPECT_GT(ticks, 0);
    // The row without a cash price leaves the panel up until the next row's load.
    EXPECT_GT(panelShown, 0);
    EXPECT_TRUE(covered.isEmpty()) << covered.join(", ").toStdString();
}

// The result on screen: each row's "Variação %" beside its margin, yellow where the cash
// price moved beyond the limit, and the prices the run wrote after the new ones.
TEST_F(RunScreen, TheResultShowsThePricesWrittenAndHowFarTheCashPriceMoved) {
    list.set(0, novoPreco(1), 70.0);  // from 40: +75 %
    boxes.answers = {"Sim"};
    QString variation, written1, written4;
    QColor moved;
    bool stillColoured = true;
    boxes.onDialog = [&](QDialog& d) {
        if (d.objectName() != "TFrmLote") return;
        auto* grid = d.findChild<QTableView*>("DBGrid1");
        const QAbstractItemModel* m = grid->model();
        int varCol = -1, gravado1 = -1, gravado4 = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString title = m->headerData(c, Qt::Horizontal).toString();
            if (title == "Variação %") varCol = c;
            if (title == "PrecoGravado1") gravado1 = c;
            if (title == "PrecoGravado4") gravado4 = c;
        }
        ASSERT_GE(varCol, 0);
        ASSERT_GE(gravado1, 0);
        EXPECT_FALSE(grid->isColumnHidden(varCol));
        EXPECT_FALSE(grid->isColumnHidden(gravado1));
        variation = m->index(0, varCol).data().toString();
        moved = m->index(0, varCol).data(Qt::BackgroundRole).value<QBrush>().color();
        stillColoured = m->index(2, varCol).data(Qt::BackgroundRole).isValid();
        written1 = m->index(0, gravado1).data().toString();
        written4 = m->index(0, gravado4).data().toString();
        grid->setCurrentIndex(m->index(2, 0));  // the moved row's yellow in sight
        settle(100);
        EXPECT_TRUE(
            d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-result-variation.png")));
        grid->scrollTo(m->index(0, gravado4));
        settle(100);
        EXPECT_TRUE(
            d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-result-written.png")));
        d.findChild<QPushButton*>("btFechar")->click();
    };
    run();
    EXPECT_EQ(variation.toStdString(), "+75,0");
    EXPECT_EQ(moved, QColor(0xFF, 0xFF, 0x99));
    EXPECT_FALSE(stillColoured);  // a row within the limit keeps the grid's own colours
    EXPECT_EQ(written1.toStdString(), "70,00");
    // The fourth price as the store now holds it.
    EXPECT_EQ(
        written4.toStdString(),
        formatFixed(varens.scalar("SELECT VARENS4 FROM PRODUTOS WHERE CODIGO = 1000001").asDouble(),
                    2));
}

// Rows quicker than the repaint interval are not each followed by a paint of the window:
// the poll between rows delivers what waits (timers, paints, a click on "Parar") once the
// interval has passed since the last poll.
TEST_F(RunScreen, QuickRowsArePolledOnceAWhile) {
    widget.interaction().setRepaintInterval(std::chrono::minutes(10));
    boxes.answers = {"Sim"};
    int deliveredDuringRun = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (widgetNamed<QPushButton>("btParar")->isVisible()) ++deliveredDuringRun;
    });
    watch.start();
    BatchList shown;
    boxes.onDialog = [&](QDialog& d) {
        if (d.objectName() != "TFrmLote") return;
        shown = readListFile(workingListFile());
        d.findChild<QPushButton*>("btFechar")->click();
    };
    run();
    watch.stop();
    // The first row is painted as its save starts and polled after it ends; no row after
    // it, in ten minutes.
    EXPECT_LE(deliveredDuringRun, 2);
    EXPECT_EQ(marks(shown), "SIM NÃO SIM SIM SIM SIM SIM SIM SIM SIM SIM SIM");
}

}  // namespace
}  // namespace valtriq::test
