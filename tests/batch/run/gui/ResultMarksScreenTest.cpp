// What a run made of its rows, on screen, offscreen: the result of a run by a buyer who may not
// calculate table 50 000 tells for each row of a 50 000 code that its reference's save wrote
// it; a dry run asks whether to simulate, counts "simulados" while it runs and marks its rows
// "SIMULADO". Each moment is pictured.

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include "assembly/OpenWorkbench.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"
#include "batch/run/ApplyBatch.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WorkbenchHome.h"
#include "ui/WorkbenchWidget.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// Each family makes two rows, so a run here covers 2 * 6 = 12 rows. The tests also spell these
// totals out as text ("12 itens", "6 de 12"), so another value here needs those changed with it.
constexpr int kFamilies = 6;

// Products 1000001 .. 1000006, each with its 50 000 code, listed as an import lists them: each
// reference product, then its 50 000 code, with new prices. COMPRAS may calculate, but not
// table 50 000.
class ResultMarksScreen : public ::testing::Test {
  protected:
    // The order matters: the store is filled and released and VALTRIQ_LIST_DIR is set before the
    // workbench opens on them; the shop and the check box are set once the permission has arrived.
    ResultMarksScreen() {
        for (int i = 1; i <= kFamilies; ++i) {
            const std::string code = std::to_string(1000000 + i);
            const std::string code50 = std::to_string(5000000 + i);
            // Both products carry the same CODIGO_REFERENCIA, which ties the 50 000 code to its
            // reference. Only the reference gets a CALCULO row, and TABELA '50' sets the second
            // product apart from 'NR'.
            varens.exec(
                "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, "
                "TABELA, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) "
                "VALUES (" +
                code + ", " + code + ", 'PRODUTO " + code +
                "', 'ELETRICA', 'N', 100, 'NR', 40, 45, 50, 55, 60, 65, 'NAO');"
                "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, TABELA, VARENS1, "
                "VARENS2, VARENS3, VARENS4, VARENS5, VARENS6) VALUES (" +
                code50 + ", " + code +
                ", 100, '50', 30, 31, 32, 33, 34, 35);"
                "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
                "VALOR_FABRICA) VALUES (" +
                code + ", 20, 20, 12, 18, 20);");
            // The reference goes in first, so family i has its reference at index 2 * (i - 1) and
            // its 50 000 code right after it. For i = 2 that is 1000002 at index 2 and 5000002 at
            // index 3. The current prices repeat the VARENS1 to VARENS6 just inserted.
            addRow(1000000 + i, 1000000 + i, {40, 45, 50, 55, 60, 65}, {40, 45, 50, 70});
            addRow(5000000 + i, 1000000 + i, {30, 31, 32, 33, 34, 35}, {29, 30, 31, 32});
        }
        varens.release();
        qputenv("VALTRIQ_LIST_DIR", (lists.path() / "ListaCalculo").string().c_str());
        f.w.setErrorHandler([this](const std::exception& e) { f.HandleException(e); });
        openWorkbench(f, {.databaseName = varens.path(), .userName = "COMPRAS"});
        widget.resize(1024, 800);
        widget.show();
        // The general permission is waited for first; before it arrives, a false
        // PermissaoCalculo50000 could just mean that nothing had been read yet.
        EXPECT_TRUE(waitUntil([&] { return state.PermissaoCalculo; }));
        EXPECT_FALSE(state.PermissaoCalculo50000);
        f.w.userSelectItem("eLojas", 0);  // VARENS
        f.w.modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    }
    ~ResultMarksScreen() override {
        widget.close();
        qunsetenv("VALTRIQ_LIST_DIR");
    }

    // The price fields count from 1 and the arrays from 0, hence k - 1. Four new prices are given
    // against six current ones; the fifth and sixth are left unset.
    void addRow(long long code, long long codRef, const std::array<double, 6>& current,
                const std::array<double, 4>& given) {
        const std::size_t r = list.append();
        list.set(r, Field::Codigo, code);
        list.set(r, Field::CodRef, codRef);
        list.set(r, Field::Produto, "PRODUTO " + std::to_string(code));
        list.set(r, Field::Empresa, std::string("VARENS"));
        list.set(r, Field::RegraPrecoCalculo, static_cast<long long>(RuleIndividual));
        for (int k = 1; k <= 6; ++k) list.set(r, preco(k), current[k - 1]);
        for (int k = 1; k <= 4; ++k) list.set(r, novoPreco(k), given[k - 1]);
        list.set(r, Field::ABC, std::string("-"));
        list.set(r, Field::Obs, std::string("-"));
    }
    // The windows of the run open and close inside this call, so a test sets its answers and
    // callbacks in boxes beforehand and reads what they captured afterwards. The running scope
    // lasts as long as RunBatchList.
    void run(ListWindowClose how) {
        f.w.dispatch([this, how] {
            BatchRunningScope running(state);
            RunBatchList(f, running, session, list, RunOptions{true, {}}, how);
        });
    }

    // The texts of a column of the result grid, by its title, a row to a line.
    static QStringList column(QDialog& result, const QString& title, int* at = nullptr) {
        // With no column of that title the list comes back empty and the caller's index keeps its
        // -1.
        auto* grid = result.findChild<QTableView*>("DBGrid1");
        const QAbstractItemModel* m = grid->model();
        QStringList texts;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() != title) continue;
            if (at) *at = c;
            EXPECT_FALSE(grid->isColumnHidden(c)) << title.toStdString();
            for (int r = 0; r < m->rowCount(); ++r) texts << m->index(r, c).data().toString();
        }
        return texts;
    }
    // The result pictured, widened (as a buyer can) until "Resultado" is in sight beside the
    // codes, and that column until its texts are; each is also the tip of its cell.
    static void picture(QDialog& result, int resultado, const char* file) {
        auto* grid = result.findChild<QTableView*>("DBGrid1");
        // Row 1 is the first 50 000 code, whose outcome in the real run is the long text with the
        // refusal.
        const QModelIndex first = grid->model()->index(1, resultado);
        EXPECT_EQ(first.data(Qt::ToolTipRole), first.data());
        result.resize(1900, result.height());
        grid->resizeColumnToContents(resultado);
        // The new widths are laid out before anything is measured.
        settle(100);
        // Column positions are relative to the scrolled viewport, so the grid is brought back to
        // its first cell before the right edge is worked out.
        grid->scrollTo(grid->model()->index(0, 0));
        const int right = grid->columnViewportPosition(resultado) + grid->columnWidth(resultado);
        EXPECT_LE(right, grid->viewport()->width()) << "Resultado out of sight";
        EXPECT_TRUE(result.grab().save(QString(VALTRIQ_SCREENSHOT_DIR "/") + file));
    }

    // Members are built in this order and destroyed in reverse: home needs the path of varens,
    // widget needs state, and f refers to the form that widget hands out.
    FixtureDatabase varens{Schema::Store};
    TempDir lists;
    // COMPRAS is named for PERMISSAO_CALCULO alone, with no entry for table 50 000. The default
    // values 40, 45, 50 and 70 match the new prices of the reference rows.
    WorkbenchHome home{{{"VARENS", varens.path()}},
                       "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', "
                       "'COMPRAS');"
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

TEST_F(ResultMarksScreen, TheRowsOfCodesTheirReferencesWroteSayByWhichRow) {
    boxes.answers = {"Sim"};  // the confirmation; the summary box is closed with its Ok
    QStringList marks, outcomes;
    // The texts are copied out while the result window is open; the click on btFechar then lets
    // the run return.
    boxes.onDialog = [&](QDialog& d) {
        if (d.objectName() != "TFrmLote") return;
        int resultado = -1;
        marks = column(d, "Gravado");
        outcomes = column(d, "Resultado", &resultado);
        picture(d, resultado, "batch-result-by-reference.png");
        d.findChild<QPushButton*>("btFechar")->click();
    };
    run(ListWindowClose::Executar);
    // Checked with ASSERT because the loop indexes up to 2 * kFamilies - 1.
    ASSERT_EQ(marks.size(), 2 * kFamilies);
    for (int i = 0; i < kFamilies; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marks[2 * i].toStdString(), "SIM");
        EXPECT_EQ(outcomes[2 * i].toStdString(), "gravado");
        EXPECT_EQ(marks[2 * i + 1].toStdString(), "SIM");
        // Rows are numbered from 1 in the text. For i = 2 the 50 000 code is at index 5 and names
        // reference 1000003 as registro 5, which is index 4.
        EXPECT_EQ(outcomes[2 * i + 1].toStdString(),
                  "gravado pela referência " + std::to_string(1000001 + i) + " (registro " +
                      std::to_string(2 * i + 1) +
                      "); recusado: Usuário não tem permissão para calcular essa tabela");
    }
    // The confirmation, then the summary of the rows.
    QStringList texts;
    // The result window is recorded in boxes.seen too, so only message boxes are counted.
    for (const auto& seen : boxes.seen)
        if (seen.objectName == "message") texts << seen.text;
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts[1].startsWith("Registros gravados pela referência: 6 de 12"))
        << texts[1].toStdString();
}

TEST_F(ResultMarksScreen, ADryRunAsksToSimulateCountsSimuladosAndMarksItsRowsSimulado) {
    // With no interval each poll between rows delivers waiting events, so the watch timer gets to
    // fire during a quick run.
    widget.interaction().setRepaintInterval(std::chrono::milliseconds(0));
    boxes.answers = {"Sim"};
    boxes.onMessage = [](QMessageBox& box) {
        if (!box.text().startsWith("Deseja simular")) return;
        settle(50);
        EXPECT_TRUE(
            box.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-dryrun-question.png")));
    };
    QString status;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* bar = widget.findChild<QProgressBar*>("eProgressBar");
        // Only the first tick with the bar visible and at 4 or more is kept; a status already
        // filled ends the later ones early.
        if (!status.isEmpty() || !bar || !bar->isVisible() || bar->value() < 4) return;
        status = widget.findChild<QLabel*>("StatusBar1")->text();
        EXPECT_TRUE(widget.grab().save(
            QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-dryrun-progress.png")));
    });
    watch.start();
    QStringList marks;
    QString caption;
    boxes.onDialog = [&](QDialog& d) {
        if (d.objectName() != "TFrmLote") return;
        int resultado = -1;
        marks = column(d, "Gravado");
        column(d, "Resultado", &resultado);
        caption = d.windowTitle();
        picture(d, resultado, "batch-dryrun-result.png");
        d.findChild<QPushButton*>("btFechar")->click();
    };
    run(ListWindowClose::Simular);
    watch.stop();
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_EQ(boxes.texts().front().toStdString(),
              "Deseja simular o cálculo de todos os 12 itens?");
    EXPECT_TRUE(status.contains(" simulados · ")) << status.toStdString();
    // The pattern wants the number directly before the word: "· 4 gravados" would match, while "·
    // 0 não gravados", which a dry run still shows, does not.
    EXPECT_FALSE(status.contains(QRegularExpression("· \\d+ gravados"))) << status.toStdString();
    EXPECT_TRUE(caption.contains("simulação")) << caption.toStdString();
    ASSERT_EQ(marks.size(), 2 * kFamilies);
    // The 50 000 codes are marked like their references, so no row is left out.
    for (const QString& m : marks) EXPECT_EQ(m.toStdString(), "SIMULADO");
}

}  // namespace
}  // namespace valtriq::test
