// A long operation paints its status message while it works, but what the person types or
// clicks meanwhile waits until the operation is over: a store picked during a save must
// not re-point the connection under the rest of the save.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "assembly/OpenWorkbench.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/ui/ModalWatcher.h"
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

    // A key pressed on the keyboard: it joins the window system's queue, as a person's
    // key does while the application is busy.
    static void pressKeyLater(QWidget& window, Qt::Key key) {
        QWindow* handle = window.windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, QEvent::KeyPress, key, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, QEvent::KeyRelease, key, Qt::NoModifier);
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

    bool repainted = false;
    std::string storeDuring, databaseDuring, panelDuring;
    // The key goes down the store list: KELDRAIN.
    pressKeyLater(screen, Qt::Key_Down);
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

}  // namespace
}  // namespace valtriq::ui
