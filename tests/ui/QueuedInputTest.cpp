// A long operation paints its status message while it works, but what the person types or
// clicks meanwhile waits until the operation is over: a store picked during a save must
// not re-point the connection under the rest of the save.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "assembly/OpenWorkbench.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WaitingInput.h"
#include "tests/ui/WorkbenchHome.h"
#include "ui/WorkbenchWidget.h"

namespace valtriq::ui {
namespace {

using test::FixtureDatabase;
using test::Schema;

class StorePickDuringAnOperation : public ::testing::Test {
  protected:
    StorePickDuringAnOperation() {
        varens.release();
        keldrain.release();
    }

    void open(WorkbenchWidget& screen) {
        TFormPrincipal& f = screen.form();
        openWorkbench(f, {.databaseName = varens.path(), .userName = "DEMO"});
        screen.show();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        test::settle();  // the activation reads the support database and returns home
        f.w.setFocus("eLojas");
        ASSERT_TRUE(screen.findChild<QComboBox*>("eLojas")->hasFocus());
    }

    FixtureDatabase varens{Schema::Store, false, "varens.fdb"};
    FixtureDatabase keldrain{Schema::Store, false, "keldrain.fdb"};
    test::WorkbenchHome home{{{"VARENS", varens.path()}, {"KELDRAIN", keldrain.path()}}};
    WorkbenchState state;
    test::ModalWatcher watcher;
};

TEST_F(StorePickDuringAnOperation, WaitsUntilTheOperationEnds) {
    WorkbenchWidget screen(state, nullptr);
    ASSERT_NO_FATAL_FAILURE(open(screen));
    TFormPrincipal& f = screen.form();

    // Every status processes what is pending at once, however quick the operation.
    screen.interaction().setRepaintInterval(std::chrono::milliseconds(0));
    bool repainted = false;
    std::string storeDuring, databaseDuring, panelDuring;
    // The key goes down the store list: KELDRAIN.
    test::typeLater(screen, Qt::Key_Down);
    f.w.dispatch([&] {
        // Work that is not user input still gets done while the status shows.
        QTimer::singleShot(0, [&] { repainted = true; });
        f.ShowStatus("Gravando dados na loja VARENS");
        storeDuring = state.CurrentStore;
        databaseDuring = f.AIBQZV.databaseName();
        panelDuring = screen.findChild<QLabel*>("Panel1_caption")->text().toStdString();
        f.HidePanel1();
    });
    EXPECT_TRUE(repainted);
    EXPECT_EQ(panelDuring, "Gravando dados na loja VARENS");
    EXPECT_EQ(storeDuring, "VARENS");
    EXPECT_EQ(databaseDuring, varens.path());

    // Once the operation is over the pick arrives, and moves the connection.
    ASSERT_TRUE(test::waitUntil([&] { return state.CurrentStore == "KELDRAIN"; }));
    EXPECT_EQ(f.AIBQZV.databaseName(), keldrain.path());
    EXPECT_EQ(screen.findChild<QComboBox*>("eLojas")->currentText(), "KELDRAIN");
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
}

// What the status panel's caption showed each time it was painted.
class PaintedCaptions : public QObject {
  public:
    explicit PaintedCaptions(QLabel* caption) : caption_(caption) {
        caption_->installEventFilter(this);
    }
    std::vector<std::string> texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == caption_ && event->type() == QEvent::Paint)
            texts.push_back(caption_->text().toStdString());
        return false;
    }

  private:
    QLabel* caption_;
};

std::string step(int i) {
    return "Rodapé... Informações do código " + std::to_string(1000001 + i);
}

// Statuses that follow each other quickly are painted once a while, not one by one; the
// panel shows the last of them as soon as the operation is over, and the person's input
// still waits for the end.
TEST_F(StorePickDuringAnOperation, QuickStatusesArePaintedOnceAWhile) {
    WorkbenchWidget screen(state, nullptr);
    ASSERT_NO_FATAL_FAILURE(open(screen));
    TFormPrincipal& f = screen.form();
    PaintedCaptions painted(screen.findChild<QLabel*>("Panel1_caption"));

    screen.interaction().setRepaintInterval(std::chrono::milliseconds(0));
    f.w.dispatch([&] { f.ShowStatus("Obtendo informações do produto"); });
    ASSERT_EQ(painted.texts, std::vector<std::string>{"Obtendo informações do produto"});

    painted.texts.clear();
    screen.interaction().setRepaintInterval(std::chrono::minutes(10));
    test::typeLater(screen, Qt::Key_Down);
    std::string storeDuring, panelDuring;
    f.w.dispatch([&] {
        for (int i = 0; i < 10; ++i) f.ShowStatus(step(i));
        storeDuring = state.CurrentStore;
        panelDuring = screen.findChild<QLabel*>("Panel1_caption")->text().toStdString();
    });
    EXPECT_TRUE(painted.texts.empty()) << painted.texts.size() << " paints during the run";
    EXPECT_EQ(panelDuring, step(9));
    EXPECT_EQ(storeDuring, "VARENS");

    ASSERT_TRUE(test::waitUntil([&] { return !painted.texts.empty(); }));
    EXPECT_EQ(painted.texts.front(), step(9));
    ASSERT_TRUE(test::waitUntil([&] { return state.CurrentStore == "KELDRAIN"; }));
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
}

// In an operation whose steps take longer than the repaint interval, each status is on
// screen while its step runs.
TEST_F(StorePickDuringAnOperation, EachStatusOfALongOperationIsPaintedWhileItsStepRuns) {
    WorkbenchWidget screen(state, nullptr);
    ASSERT_NO_FATAL_FAILURE(open(screen));
    TFormPrincipal& f = screen.form();
    PaintedCaptions painted(screen.findChild<QLabel*>("Panel1_caption"));
    screen.interaction().setRepaintInterval(std::chrono::milliseconds(20));

    std::vector<std::string> shown;
    f.w.dispatch([&] {
        for (int i = 0; i < 5; ++i) {
            QThread::msleep(30);  // the previous step's work
            f.ShowStatus(step(i));
            shown.push_back(step(i));
        }
    });
    EXPECT_EQ(painted.texts, shown);
}

// An operation that shows the wait cursor says it may take a while: the status it writes
// first is on screen while the step after it runs, even when that status follows at once on
// the click that started it.
TEST_F(StorePickDuringAnOperation, AWaitingOperationShowsItsFirstStatusWhileItsStepRuns) {
    WorkbenchWidget screen(state, nullptr);
    ASSERT_NO_FATAL_FAILURE(open(screen));
    TFormPrincipal& f = screen.form();
    PaintedCaptions painted(screen.findChild<QLabel*>("Panel1_caption"));

    // Started by the event loop just woken up for it, as for a click, with the usual
    // repaint interval.
    std::vector<std::string> paintedDuringStep;
    bool ran = false;
    QTimer::singleShot(1, &screen, [&] {
        f.w.dispatch([&] {
            f.io.setWaitCursor(true);
            f.ShowStatus(step(0));
            QThread::msleep(200);  // the step's work: nothing else is written meanwhile
            paintedDuringStep = painted.texts;
            f.io.setWaitCursor(false);
            f.HidePanel1();
        });
        ran = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return ran; }));
    EXPECT_EQ(paintedDuringStep, std::vector<std::string>{step(0)});
}

}  // namespace
}  // namespace valtriq::ui
