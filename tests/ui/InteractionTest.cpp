// The Qt side of the interaction: message boxes with the texts, icons and buttons asked
// for, dialogs built from window models, the release notes behind "Histórico de", the
// error handler's box, the wait cursor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "assembly/OpenWorkbench.h"
#include "controls/Builder.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WorkbenchHome.h"
#include "ui/WorkbenchWidget.h"
#include "ui/view/QtInteraction.h"

namespace valtriq::ui {
namespace {

using test::ModalWatcher;

// One row of the table below: the message to ask for, the icon, buttons and title the real box
// must have, the text of the button to press, and the answer that press must return.
struct BoxCase {
    Message message;
    QMessageBox::Icon icon;
    QStringList buttons;
    QString press;
    Answer answer;
    QString title;
};

TEST(QtMessages, BoxesShowTheirTextIconAndButtonsAndReturnThePressedOne) {
    const BoxCase cases[] = {
        {{"Escolha uma loja", "", MessageIcon::Error, MessageButtons::Ok},
         QMessageBox::Critical,
         {"Ok"},
         "Ok",
         Answer::Ok,
         kMessageTitle},
        {{"Final", "", MessageIcon::Information, MessageButtons::Ok},
         QMessageBox::Information,
         {"Ok"},
         "Ok",
         Answer::Ok,
         kMessageTitle},
        {{"Confirma a altaração da promoção numérica?", "Confirmação", MessageIcon::Question,
          MessageButtons::YesNo},
         QMessageBox::Question,
         {"Sim", "Não"},
         "Sim",
         Answer::Yes,
         "Confirmação"},
        {{"Confirma?", "Confirmação", MessageIcon::Question, MessageButtons::YesNo},
         QMessageBox::Question,
         {"Sim", "Não"},
         "Não",
         Answer::No,
         "Confirmação"},
        {{"Continuar?", "", MessageIcon::Warning, MessageButtons::OkCancel},
         QMessageBox::Warning,
         {"Ok", "Cancelar"},
         "Cancelar",
         Answer::Cancel,
         kMessageTitle},
    };
    for (const BoxCase& c : cases) {
        // A new watcher for each row starts with empty records, so the single entry expected in
        // seen belongs to this row. The press has to be queued before showMessage, which returns
        // only once the box has been answered.
        ModalWatcher watcher;
        watcher.answers.push_back(c.press);
        QtInteraction io;
        const Answer answer = io.showMessage(c.message);
        ASSERT_EQ(watcher.seen.size(), 1u) << c.message.text;
        const auto& seen = watcher.seen.front();
        EXPECT_EQ(seen.text.toStdString(), c.message.text);
        EXPECT_EQ(seen.icon, c.icon) << c.message.text;
        // Both lists are sorted before they are compared, so the row fixes which buttons the box
        // has and not the order they come in.
        QStringList buttons = seen.buttons;
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected) << c.message.text;
        // A message without a caption must get the default title: "Final" has an empty one and
        // expects kMessageTitle, while "Confirma?" keeps its own "Confirmação".
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(answer, c.answer) << c.message.text;
    }
}

TEST(QtMessages, AQuestionClosedWithoutAnAnswerIsANo) {
    ModalWatcher watcher;  // answers with the escape button
    QtInteraction io;
    // With no answer queued, the watcher clicks the box's escape button, or rejects the box if it
    // has none. Either way showMessage must return No, so a question that is merely dismissed
    // never counts as consent.
    EXPECT_EQ(io.showMessage({"Apagar?", "", MessageIcon::Question, MessageButtons::YesNo}),
              Answer::No);
}

TEST(QtMessages, TheWaitCursorStandsAsideForAMessageBox) {
    ModalWatcher watcher;
    QtInteraction io;
    io.setWaitCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    io.showMessage({"Aviso", "", MessageIcon::Information, MessageButtons::Ok});
    ASSERT_EQ(watcher.seen.size(), 1u);
    // The watcher noted the override cursor while the box was up. False here, with a cursor set
    // again on the next line, means it was taken off for the box and then put back.
    EXPECT_FALSE(watcher.seen.front().waitCursor);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // The override cursor belongs to the whole application, so one left set would still be there
    // for the tests that follow.
    io.setWaitCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A small dialog made from a window model, as the flags dialog is.
class ModelDialog : public ::testing::Test {
  protected:
    ModelDialog() {
        dialog.caption = "Flags";
        controls::Builder b(dialog);
        b.edit("eFlag1");
        b.button("btOk", "Ok");
        b.button("Button2", "Cancelar");
        // Records the model's text at the moment of the click, not the widget's, so a test can
        // tell whether typed input had reached the model before the handler ran.
        dialog.onClick("btOk", [this] { clicks.push_back("btOk:" + dialog.text("eFlag1")); });
        dialog.onClick("Button2", [this] { clicks.push_back("Button2"); });
    }
    Window dialog{"TFormFlags"};
    std::vector<std::string> clicks;
    ModalWatcher watcher;
    QtInteraction io;
};

TEST_F(ModelDialog, OkRunsTheModelsClickThenClosesWithOk) {
    watcher.onDialog = [](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("eFlag1"), "12");
        // Neither this function nor the model's handler closes the dialog; the click alone must
        // make showModal return Ok.
        d.findChild<QPushButton*>("btOk")->click();
    };
    EXPECT_EQ(io.showModal(dialog), Answer::Ok);
    EXPECT_EQ(dialog.text("eFlag1"), "12");
    // A single entry ending in "12" shows that the handler ran once and that both keys were
    // already in the model by then.
    EXPECT_EQ(clicks, std::vector<std::string>{"btOk:12"});
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen.front().objectName, "TFormFlags");
    EXPECT_EQ(watcher.seen.front().title, "Flags");
}

TEST_F(ModelDialog, CancelButtonEscAndClosingTheWindowCancel) {
    // Three ways out that reach the dialog differently: a button's click, a key sent to the edit
    // field, and a close of the window that involves no button at all.
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { d.findChild<QPushButton*>("Button2")->click(); },
        [](QDialog& d) { QTest::keyClick(d.findChild<QLineEdit*>("eFlag1"), Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
    };
    for (const auto& way : ways) {
        watcher.onDialog = way;
        // The same model is shown once per way, so showModal must leave it fit to be shown again.
        EXPECT_EQ(io.showModal(dialog), Answer::Cancel);
    }
}

class WorkbenchDialogs : public ::testing::Test {
  protected:
    WorkbenchDialogs() {
        hostDatabase.release();
        // The constructor's body runs after the members are built, so the screen already exists
        // here; what matters is that the name is set before a test shows the form.
        state.HomeDatabaseName = hostDatabase.path();  // where the activation returns
    }
    // Members are destroyed in reverse order, so the screen goes before the state it was built
    // with and before the databases.
    test::WorkbenchHome home;
    test::FixtureDatabase hostDatabase{test::Schema::Store, false, "host.fdb"};
    WorkbenchState state;
    WorkbenchWidget screen{state, nullptr};
    ModalWatcher watcher;
};

TEST_F(WorkbenchDialogs, AnErrorInADialogReachesTheApplicationsHandler) {
    Window dialog("TFormConfig");
    controls::Builder b(dialog);
    b.button("btLimpar", "Limpar");
    dialog.onClick("btLimpar", [] { throw ConvertError("'x' is not a valid integer value"); });
    watcher.onDialog = [](QDialog& d) {
        // The handler throws inside this click. The exception must be caught before it leaves
        // click(), or reject() would not be reached and the dialog would stay open.
        d.findChild<QPushButton*>("btLimpar")->click();
        d.reject();
    };
    EXPECT_EQ(screen.interaction().showModal(dialog), Answer::Cancel);
    ASSERT_EQ(watcher.seen.size(), 2u);
    // Entry 0 is the dialog itself, recorded before onDialog runs; entry 1 is the error box opened
    // from within it.
    EXPECT_EQ(watcher.seen[1].text,
              "'x' is not a valid integer value\n\nPara mais informações fale com o "
              "Administrador do Sistema");
}

TEST_F(WorkbenchDialogs, ClosingTheWindowClosesTheMainConnection) {
    TFormPrincipal& f = screen.form();
    openWorkbench(f, {.databaseName = hostDatabase.path()});
    screen.show();
    test::settle();
    // Without this check, the disconnected state expected after close() could just mean that the
    // connection was never made.
    ASSERT_TRUE(f.AIBQZV.connected());
    screen.close();
    EXPECT_FALSE(f.AIBQZV.connected());
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
}

// Coming back from another application activates the form again, so permissions granted
// meanwhile count; the form's own dialogs do not take the application away.
TEST_F(WorkbenchDialogs, ReturningToTheApplicationActivatesTheFormAgain) {
    state.UserName = "JOANA";
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    test::settle();
    auto* save = screen.findChild<QPushButton*>("btGravar");
    // The starting point: JOANA has no permission yet, so the button is hidden. isVisibleTo asks
    // about visibility relative to the screen, so it doesn't depend on the window itself being on
    // show.
    ASSERT_FALSE(save->isVisibleTo(&screen));
    home.support.exec(
        "INSERT INTO Propriedade (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', 'JOANA')");
    home.support.release();
    // The signals are emitted by hand to stand for leaving and coming back. No events are
    // processed before the check below, so the form must be up to date when the second emit
    // returns.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(save->isVisibleTo(&screen));
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
}

TEST_F(WorkbenchDialogs, HistoricoDeOpensTheReleaseNotesClosedByOkOrEsc) {
    screen.show();
    test::settle();  // the activation
    // Nothing in the workbench shows the button; the test does, to press it.
    screen.form().w.setVisible("Button1", true);
    auto* button = screen.findChild<QPushButton*>("Button1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Histórico de");
    QString notes;
    const std::function<void(QDialog&)> closers[] = {
        [&](QDialog& d) {
            // The text is copied out while the dialog is still open. Looking for the label inside
            // the scroll box also checks that the notes are placed there.
            notes = d.findChild<QScrollArea*>("ScrollBox1")->findChild<QLabel*>("lblNotas")->text();
            d.findChild<QPushButton*>("btOk")->click();
        },
        [](QDialog& d) { QTest::keyClick(d.findChild<QPushButton*>("btOk"), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        watcher.onDialog = close;
        QTest::mouseClick(button, Qt::LeftButton);
        // The watcher closes the dialog from within the click's nested event loop, so no modal
        // window may be left once mouseClick returns.
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
    ASSERT_EQ(watcher.seen.size(), 2u) << watcher.texts().join("; ").toStdString();
    EXPECT_EQ(watcher.seen[0].objectName, "TFrmLog");
    EXPECT_EQ(watcher.seen[1].objectName, "TFrmLog");
    EXPECT_FALSE(notes.isEmpty());
}

TEST_F(WorkbenchDialogs, AnErrorThatReachesTheWindowIsShownWithTheAdministratorHint) {
    // dispatch must pass the error to the window's handler and return normally; an exception that
    // got out would end the test here. The window needn't be shown for this.
    screen.form().w.dispatch([] { throw Error("Tabela inexistente"); });
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen.front().text,
              "Tabela inexistente\n\nPara mais informações fale com o Administrador do Sistema");
    EXPECT_EQ(watcher.seen.front().icon, QMessageBox::Information);
    EXPECT_EQ(watcher.seen.front().buttons, QStringList{"Ok"});
}

}  // namespace
}  // namespace valtriq::ui
