// The widgets follow their model once per event: what a handler changes shows when its
// event ends, and before anything the person is shown in its middle (a message box, a
// modal window, the pending messages pumped, a stop poll); the status that must be seen
// while a long operation runs shows at once, and a change outside any event too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "controls/Builder.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/view/Binder.h"
#include "ui/view/QtInteraction.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {
namespace {

class OneRefreshPerEvent : public ::testing::Test {
  protected:
    OneRefreshPerEvent() {
        controls::Builder b(w);
        b.edit("eNome");
        b.edit("eOutro").visible = false;
        b.label("lblInfo", "info");
        b.label("lblStatus", "");
        view = std::make_unique<WindowView>(w, &root, nullptr);
        binder = std::make_unique<Binder>(*view, io.refreshes());
        io.setRepaintInterval(std::chrono::milliseconds(0));
        root.show();
        root.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&root));
        w.setFocus("eNome");
    }

    std::string shown(const char* name) const {
        if (auto* l = qobject_cast<QLabel*>(view->widget(name))) return l->text().toStdString();
        return qobject_cast<QLineEdit*>(view->widget(name))->text().toStdString();
    }

    Window w{"TTeste"};
    QWidget root;
    QtInteraction io{&root};
    std::unique_ptr<WindowView> view;
    std::unique_ptr<Binder> binder;
};

TEST_F(OneRefreshPerEvent, WhatAnEventChangesShowsWhenItEnds) {
    std::string during;
    w.dispatch([&] {
        for (int i = 1; i <= 3; ++i) w.setText("lblInfo", "passo " + std::to_string(i));
        w.setText("eNome", "ACME");
        during = shown("lblInfo") + "|" + shown("eNome");
    });
    EXPECT_EQ(during, "info|");
    EXPECT_EQ(shown("lblInfo"), "passo 3");
    EXPECT_EQ(shown("eNome"), "ACME");
    // Nested dispatches are one event: the outermost one's end shows it.
    w.dispatch([&] {
        w.dispatch([&] { w.setText("lblInfo", "dentro"); });
        during = shown("lblInfo");
    });
    EXPECT_EQ(during, "passo 3");
    EXPECT_EQ(shown("lblInfo"), "dentro");
}

TEST_F(OneRefreshPerEvent, AChangeOutsideAnyEventShowsAtOnce) {
    w.setText("lblInfo", "já");
    EXPECT_EQ(shown("lblInfo"), "já");
}

TEST_F(OneRefreshPerEvent, WhatChangedShowsBeforeEachPumpAndStopPollOfTheEvent) {
    std::string afterPump, afterPoll, beforeEnd;
    w.dispatch([&] {
        w.setText("lblInfo", "bombeado");
        io.processPendingMessages();
        afterPump = shown("lblInfo");
        w.setText("lblInfo", "perguntado");
        io.stopRequested();
        afterPoll = shown("lblInfo");
        w.setText("lblInfo", "no fim");
        beforeEnd = shown("lblInfo");
    });
    EXPECT_EQ(afterPump, "bombeado");
    EXPECT_EQ(afterPoll, "perguntado");
    EXPECT_EQ(beforeEnd, "perguntado");
    EXPECT_EQ(shown("lblInfo"), "no fim");
}

TEST_F(OneRefreshPerEvent, AMessageBoxInTheMiddleOfAnEventFindsTheWindowUpToDate) {
    std::string underTheBox;
    w.dispatch([&] {
        w.setText("lblInfo", "antes da caixa");
        QTimer::singleShot(0, [&] {
            underTheBox = shown("lblInfo");
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->close();
        });
        Message box;
        box.text = "Aviso";
        io.showMessage(box);
    });
    EXPECT_EQ(underTheBox, "antes da caixa");
}

TEST_F(OneRefreshPerEvent, AnEventEndedByAnErrorShowsWhatItChangedAndTheErrorsBox) {
    std::string underTheBox;
    w.setErrorHandler([&](const std::exception& e) {
        QTimer::singleShot(0, [&] {
            underTheBox = shown("lblInfo");
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->close();
        });
        Message box;
        box.text = e.what();
        io.showMessage(box);
    });
    w.dispatch([&] {
        w.setText("lblInfo", "até o erro");
        throw std::runtime_error("falhou");
    });
    EXPECT_EQ(underTheBox, "até o erro");
    EXPECT_EQ(shown("lblInfo"), "até o erro");
    // The next event is held and shown as any other.
    std::string during;
    w.dispatch([&] {
        w.setText("lblInfo", "depois");
        during = shown("lblInfo");
    });
    EXPECT_EQ(during, "até o erro");
    EXPECT_EQ(shown("lblInfo"), "depois");
}

TEST_F(OneRefreshPerEvent, TheStatusThatMustBeSeenShowsAtOnceInTheMiddleOfAnEvent) {
    binder->refreshAtOnce({"lblStatus"});
    std::string status, info;
    w.dispatch([&] {
        w.setText("lblStatus", "Gravando");
        w.setText("lblInfo", "depois");
        status = shown("lblStatus");
        info = shown("lblInfo");
    });
    EXPECT_EQ(status, "Gravando");
    EXPECT_EQ(info, "info");
}

TEST_F(OneRefreshPerEvent, TheFocusMovesOnScreenWhenTheEventEnds) {
    QWidget* name = view->widget("eNome");
    QWidget* other = view->widget("eOutro");
    bool movedDuring = true;
    w.dispatch([&] {
        w.setVisible("eOutro", true);
        w.setFocus("eOutro");
        movedDuring = !name->hasFocus();
    });
    EXPECT_FALSE(movedDuring);
    EXPECT_TRUE(other->isVisible());
    EXPECT_TRUE(other->hasFocus());
    // Back to the first field: the second keeps the focus on screen until the event ends.
    bool stayedDuring = false;
    w.dispatch([&] {
        w.setFocus("eNome");
        stayedDuring = other->hasFocus();
    });
    EXPECT_TRUE(stayedDuring);
    EXPECT_TRUE(name->hasFocus());
}

// A modal window opened by an event is a loop of events of its own: each of them shows its
// changes at its end, while the event that opened the window is still running.
TEST_F(OneRefreshPerEvent, TheEventsOfAModalWindowShowAtTheirOwnEnd) {
    Window dialog{"TDialogo"};
    controls::Builder b(dialog);
    b.label("lblConta", "0");
    b.button("btMais", "Mais");
    dialog.onClick("btMais", [&] {
        dialog.setText("lblConta", std::to_string(std::stoi(dialog.text("lblConta")) + 1));
    });
    test::ModalWatcher watcher;
    std::string inTheDialog, underTheDialog;
    watcher.onDialog = [&](QDialog& d) {
        underTheDialog = shown("lblInfo");
        d.findChild<QPushButton*>("btMais")->click();
        d.findChild<QPushButton*>("btMais")->click();
        inTheDialog = d.findChild<QLabel*>("lblConta")->text().toStdString();
        d.reject();
    };
    w.dispatch([&] {
        w.setText("lblInfo", "abrindo");
        io.showModal(dialog);
    });
    EXPECT_EQ(underTheDialog, "abrindo");
    EXPECT_EQ(inTheDialog, "2");
}

}  // namespace
}  // namespace valtriq::ui
