// The Qt side of the choices the behaviour asks for: the preselected button of a question,
// a file to open or to save, a line of text, a menu under a control.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/TempDir.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/view/QtInteraction.h"

namespace valtriq::ui {
namespace {

using test::ModalWatcher;

// Each case shows one message and reads the caption of its default button. A preselected answer
// counts when the message has a button for it: with Ok alone, No falls back to "Ok".
TEST(QtChoices, AQuestionPreselectsYesUnlessItAsksForNo) {
    struct Case {
        MessageButtons buttons;
        Answer preselect;
        QString expected;
    };
    const Case cases[] = {
        {MessageButtons::YesNo, Answer::None, "Sim"},
        {MessageButtons::YesNo, Answer::No, "Não"},
        {MessageButtons::OkCancel, Answer::None, "Ok"},
        {MessageButtons::OkCancel, Answer::Cancel, "Cancelar"},
        {MessageButtons::Ok, Answer::No, "Ok"},  // nothing else to preselect
    };
    for (const Case& c : cases) {
        // Made before the message is shown, because showMessage blocks while its dialog is open
        // and the watcher has to deal with it meanwhile.
        ModalWatcher watcher;
        QtInteraction io;
        Message m{"Deseja calcular todos os 3 itens?", "Confirmação", MessageIcon::Question,
                  c.buttons};
        m.defaultAnswer = c.preselect;
        io.showMessage(m);
        // Ends the test before seen[0] is read when no dialog came up.
        ASSERT_EQ(watcher.seen.size(), 1u);
        EXPECT_EQ(watcher.seen[0].defaultButton, c.expected);
    }
}

TEST(QtChoices, AFileToOpenStartsInItsFolderWithItsFiltersAndProposedName) {
    test::TempDir dir;
    const auto sheet = dir.path() / "fornecedor.xlsx";
    // The file has to exist: a dialog for opening files does not accept a name that is not there.
    std::ofstream(sheet) << "x";
    ModalWatcher watcher;
    // Filled while the dialog is open and checked after it has closed.
    QString folder, proposed;
    QStringList filters;
    watcher.onDialog = [&](QDialog& d) {
        auto* box = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(box, nullptr);
        folder = box->directory().absolutePath();
        filters = box->nameFilters();
        // value(0) gives an empty string when nothing is selected, where an index would be out of
        // range.
        proposed = box->selectedFiles().value(0);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual and still runs the file dialog's own checks.
        static_cast<QDialog*>(box)->accept();
    };
    QtInteraction io;
    const FileChoice choice{"Importar",
                            dir.path().string(),
                            {"Planilhas (*.xlsx *.xls *.ods *.csv)", "Todos (*)"},
                            sheet.string(),
                            "xlsx"};
    EXPECT_EQ(io.chooseFileToOpen(choice), sheet.string());
    EXPECT_EQ(folder.toStdString(), dir.path().string());
    EXPECT_EQ(filters, (QStringList{"Planilhas (*.xlsx *.xls *.ods *.csv)", "Todos (*)"}));
    EXPECT_EQ(proposed.toStdString(), sheet.string());
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].objectName, "fileOpen");
    EXPECT_EQ(watcher.seen[0].title, "Importar");

    // The same choice, now cancelled: the answer is no value, not an empty path.
    watcher.onDialog = [](QDialog& d) { d.reject(); };
    EXPECT_EQ(io.chooseFileToOpen(choice), std::nullopt);
}

TEST(QtChoices, AFolderNotMadeYetStartsTheChoiceInTheNearestOneWithNoNameProposed) {
    // The list folder is made by the first "Salvar": an import before it starts without it.
    test::TempDir dir;
    struct Case {
        const char* what;
        std::filesystem::path folder;
        std::string proposed;
        std::filesystem::path startsIn;
        QString nameShown;
    };
    // For "casa/ListaCalculo" neither level exists, so the search climbs twice and starts in dir.
    // The third case shows that a proposed name is kept although its folder is missing.
    const Case cases[] = {
        {"a missing folder", dir.path() / "ListaCalculo", "", dir.path(), ""},
        {"two levels missing", dir.path() / "casa" / "ListaCalculo", "", dir.path(), ""},
        {"a missing folder and a name", dir.path() / "ListaCalculo", "anterior.xlsx", dir.path(),
         "anterior.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModalWatcher watcher;
        QString folder, name;
        watcher.onDialog = [&](QDialog& d) {
            auto* box = qobject_cast<QFileDialog*>(&d);
            ASSERT_NE(box, nullptr);
            folder = box->directory().absolutePath();
            // fileNameEdit is the object name Qt gives the name field of its own file dialog, so
            // this needs Qt's dialog and not the desktop's.
            auto* edit = box->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            name = edit->text();
            d.reject();
        };
        QtInteraction io;
        io.chooseFileToOpen(
            {"Importar Excel", c.folder.string(), {"Planilhas (*.xlsx)"}, c.proposed, "xlsx"});
        EXPECT_EQ(folder.toStdString(), c.startsIn.string());
        EXPECT_EQ(name, c.nameShown);
        EXPECT_FALSE(std::filesystem::exists(c.folder));  // choosing a file makes no folder
    }
}

TEST(QtChoices, AFileToSaveTakesTheDefaultExtension) {
    test::TempDir dir;
    ModalWatcher watcher;
    watcher.onDialog = [&](QDialog& d) {
        auto* box = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->acceptMode(), QFileDialog::AcceptSave);
        // Typed into the name field, as a person does.
        auto* name = box->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // No extension is typed; "resultado" has to come back as "resultado.xlsx".
        QTest::keyClicks(name, "resultado");
        QTest::keyClick(name, Qt::Key_Return);
    };
    QtInteraction io;
    const auto chosen = io.chooseFileToSave({.title = "Exportar",
                                             .folder = dir.path().string(),
                                             .filters = {"Planilhas (*.xlsx)"},
                                             .defaultExtension = "xlsx"});
    EXPECT_EQ(chosen, (dir.path() / "resultado.xlsx").string());
}

TEST(QtChoices, ALineOfTextIsTypedOrCancelled) {
    ModalWatcher watcher;
    QString label;
    watcher.onDialog = [&](QDialog& d) {
        auto* box = qobject_cast<QInputDialog*>(&d);
        ASSERT_NE(box, nullptr);
        // Read while the dialog is open, as the pointer is of no use after askText returns.
        label = box->labelText();
        box->setTextValue("abril");
        static_cast<QDialog*>(box)->accept();
    };
    QtInteraction io;
    const TextQuery q{"Salvar Arquivo", "Digite o nome do arquivo a ser salvo", ""};
    EXPECT_EQ(io.askText(q), "abril");
    EXPECT_EQ(label, "Digite o nome do arquivo a ser salvo");
    EXPECT_EQ(watcher.seen.at(0).title, "Salvar Arquivo");
    watcher.onDialog = [](QDialog& d) { d.reject(); };
    EXPECT_EQ(io.askText(q), std::nullopt);
}

TEST(QtChoices, AMenuOpensUnderItsControlAndGivesThePickedEntry) {
    QWidget window;
    auto* anchor = new QPushButton("Tirar Tabela", &window);
    // The menu names its control by this object name, so the two must agree for the menu to find
    // its place.
    anchor->setObjectName("btnPromo");
    anchor->setGeometry(40, 30, 120, 28);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtInteraction io(&window);
    const PopupMenu menu{"btnPromo", {"TODAS", "50.000", "60.000"}};

    QPoint shownAt;
    QString menuName;
    // popupMenu blocks until the menu closes, so the answer is queued first and runs inside the
    // menu's own event loop. pick is copied into the timer's function because the parameter is
    // gone by the time it runs.
    const auto answerWith = [&](std::function<void(QMenu&)> pick) {
        QTimer::singleShot(50, [&, pick] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            shownAt = popup->pos();
            menuName = popup->objectName();
            pick(*popup);
        });
    };
    answerWith([](QMenu& m) {
        m.setActiveAction(m.actions().at(2));
        QTest::keyClick(&m, Qt::Key_Return);
    });
    // The answer is the entry's index from 0: "60.000" is the third, so 2.
    EXPECT_EQ(io.popupMenu(menu), 2);
    EXPECT_EQ(menuName, "popup:btnPromo");
    // The menu's top left corner meets the button's bottom left: top 30 plus height 28 puts it at
    // (40, 58) in the window.
    EXPECT_EQ(shownAt, anchor->mapToGlobal(QPoint(0, anchor->height())));
    // Escape closes the menu without a pick, which must differ from picking entry 0.
    answerWith([](QMenu& m) { QTest::keyClick(&m, Qt::Key_Escape); });
    EXPECT_EQ(io.popupMenu(menu), std::nullopt);
}

}  // namespace
}  // namespace valtriq::ui
