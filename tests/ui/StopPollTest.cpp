// Input between the steps of a long operation: a click on "Parar" of the window in front
// gets through to its window model, every other key or click of the user is dropped.

#include <gtest/gtest.h>

#include <chrono>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/Builder.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WaitingInput.h"
#include "ui/view/Binder.h"
#include "ui/view/QtInteraction.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {
namespace {

class LongOperation : public ::testing::Test {
  protected:
    LongOperation() {
        controls::Builder b(model);
        b.edit("eCodigo");
        b.button("btOutro", "Outro");
        b.button("btParar", "Parar");
        model.onClick("btParar", [this] { ++stops; });
        model.onClick("btOutro", [this] { ++others; });
        view = std::make_unique<WindowView>(model, &window, nullptr);
        binder = std::make_unique<Binder>(*view);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        model.setFocus("eCodigo");
        binder->showModelFocus();
    }

    // Input the window system holds for the application while it is busy.
    void clickLater(const char* name) { test::clickLater(*view->widget(name)); }
    void typeLater(Qt::Key key) { test::typeLater(window, key); }

    Window model{"TFrmLote"};
    QWidget window;
    std::unique_ptr<WindowView> view;
    std::unique_ptr<Binder> binder;
    QtInteraction io{&window};
    int stops = 0;
    int others = 0;
};

TEST_F(LongOperation, OnlyAClickOnPararGetsThroughAndTheRestIsDropped) {
    io.setRepaintInterval(std::chrono::milliseconds(0));  // every ask polls
    typeLater(Qt::Key_7);
    clickLater("btOutro");
    EXPECT_FALSE(io.stopRequested());
    typeLater(Qt::Key_8);
    clickLater("btParar");
    EXPECT_TRUE(io.stopRequested());
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(io.stopRequested());  // asked again: nothing new
    // What was dropped does not come back once the operation is over.
    test::settle(100);
    EXPECT_EQ(model.text("eCodigo"), "");
    EXPECT_EQ(others, 0);
    // Outside a poll the same input arrives as usual.
    model.setFocus("eCodigo");  // the click on "Parar" took the focus
    typeLater(Qt::Key_7);
    ASSERT_TRUE(test::waitUntil([&] { return model.text("eCodigo") == "7"; }));
}

TEST_F(LongOperation, AHiddenPararTakesNoClick) {
    model.setVisible("btParar", false);
    clickLater("btParar");
    EXPECT_FALSE(io.stopRequested());
    EXPECT_EQ(stops, 0);
}

}  // namespace
}  // namespace valtriq::ui
