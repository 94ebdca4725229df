// The batch list window on real widgets, offscreen: a long list in the grid with its
// titles and the columns the layout hides, a cell edited through the grid's own editor,
// the insert panel typed into, and the window following its edges when it grows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "batch/files/ListFile.h"
#include "model/ForwardingInteraction.h"
#include "tests/batch/ListWindowFixture.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/QtWarnings.h"
#include "tests/ui/TextFit.h"
#include "ui/view/QtInteraction.h"

namespace valtriq::batch {
namespace {

// The texts of the message boxes shown (the watcher also sees the dialogs).
QStringList messages(const test::ModalWatcher& watcher) {
    QStringList r;
    for (const auto& s : watcher.seen)
        if (s.objectName == "message") r << s.text;
    return r;
}

using test::ModalWatcher;

// Rows are numbered from 0, so the last is 299 with code 2000299, and a row added later stands at
// index kRows.
constexpr int kRows = 300;

// A list window over a seeded store, with its questions and messages sent to real Qt dialogs. The
// order of the members matters: the override needs the form and qt, so both are declared before
// it, and they are destroyed after it.
class ListWindowScreen : public ::testing::Test {
  protected:
    ListWindowScreen() : over(fx.form->io, qt) {
        // This family is in the store but not in the list, whose codes start at 2000000; the
        // insert panel test types its code.
        fx.seedFamily(1000001, "GUIDAO");
        lote.BatchStore = "VARENS";
        for (int i = 0; i < kRows; ++i) lote.AppendRow(test::listRow(2000000 + i, 50 + i));
        // Origin and flag 1 in the sheet; no prices involved.
        lote.layout.Origem = "C";
        lote.layout.Flag[0] = "D";
        lote.ShowColumnsFor(false);
    }

    // Shows the window and runs `inside` on it once it is up; returns how it closed.
    Answer show(std::function<void(QDialog&)> inside) {
        // The watcher also reports message boxes, so the name check keeps the given function from
        // running on one of them. The function is copied into the callback, which outlives the
        // argument of this call.
        watcher.onDialog = [inside](QDialog& d) {
            if (d.objectName() == "TFrmLote") inside(d);
        };
        return qt.showModal(lote.w);
    }

    static QTableView* gridOf(QDialog& d) { return d.findChild<QTableView*>("DBGrid1"); }
    int column(Field f) const { return lote.grid.columnOf(f); }

    test::ListWindowFixture fx;
    ui::QtInteraction qt;
    InteractionOverride over;
    TFrmLote lote{*fx.form};
    ModalWatcher watcher;
};

TEST_F(ListWindowScreen, TheGridShowsEveryRowWithItsTitlesAndOnlyTheColumnsTheLayoutNames) {
    int rows = 0;
    QStringList shownTitles;
    std::string firstCode, lastPrice;
    QString shot;
    const Answer a = show([&](QDialog& d) {
        QTableView* grid = gridOf(d);
        ASSERT_NE(grid, nullptr);
        rows = grid->model()->rowCount();
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                shownTitles << grid->model()->headerData(c, Qt::Horizontal).toString();
        firstCode = grid->model()->index(0, 0).data().toString().toStdString();
        // This column is hidden, but the model still answers for it: the last row holds 50 + 299 =
        // 349, shown as "349,00".
        lastPrice =
            grid->model()->index(kRows - 1, column(Field::Preco2)).data().toString().toStdString();
        grid->scrollToBottom();
        test::settle();
        shot = QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-list-window.png");
        EXPECT_TRUE(d.grab().save(shot));
        const auto cut = test::cutTexts(d);
        EXPECT_TRUE(cut.empty()) << test::describe(cut);
        d.findChild<QPushButton*>("btFechar")->click();
    });
    EXPECT_EQ(a, Answer::Cancel);
    EXPECT_EQ(rows, kRows);
    // "Origem" and "Flag 1" appear because the fixture gives them letters; the other five flags
    // have none and stay hidden.
    EXPECT_EQ(shownTitles, (QStringList{"Código", "Cod Ref", "Produto", "Empresa", "Origem",
                                        "Flag 1", "Gravado"}));
    EXPECT_EQ(firstCode, "2000000");
    EXPECT_EQ(lastPrice, "349,00");
    EXPECT_EQ(lote.Result().closedBy, ListWindowClose::Fechar);
}

// The imported list before a run: "Variação %" beside the margin, yellow on the rows whose
// new cash price moves more than 40 % from the current one.
TEST_F(ListWindowScreen, TheVariationOfANewCashPriceBeyondTheLimitStandsOutInTheGrid) {
    lote.ShowColumnsFor(true);
    // Row 5 of the list: from 55 to 5,50, a comma typed one place too far left.
    lote.csDados.set(5, Field::Preco1, 55.0);
    // Row 5 changes by (5.5 - 55) / 55 = -90 %, far past the limit; row 6 goes from 50 to 52,
    // which is +4 % and within it.
    lote.csDados.set(5, Field::NovoPreco1, 5.5);
    lote.csDados.set(6, Field::Preco1, 50.0);
    lote.csDados.set(6, Field::NovoPreco1, 52.0);
    // The cells were set on the list itself, so the grid has to be told that its content changed.
    lote.grid.replaced();
    QString moved, near;
    bool movedColoured = false, nearColoured = true;
    show([&](QDialog& d) {
        QTableView* grid = gridOf(d);
        const int c = lote.grid.columnOf(Figure::Variation);
        EXPECT_FALSE(grid->isColumnHidden(c));
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), "Variação %");
        moved = grid->model()->index(5, c).data().toString();
        near = grid->model()->index(6, c).data().toString();
        // A cell without a colour of its own answers with an invalid variant, so validity is
        // enough to tell the marked row.
        movedColoured = grid->model()->index(5, c).data(Qt::BackgroundRole).isValid();
        nearColoured = grid->model()->index(6, c).data(Qt::BackgroundRole).isValid();
        // Puts the current cell on row 0, so its highlight does not cover rows 5 and 6 in the
        // picture.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        test::settle();
        EXPECT_TRUE(
            d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-list-variation.png")));
        d.findChild<QPushButton*>("btFechar")->click();
    });
    EXPECT_EQ(moved.toStdString(), "-90,0");
    EXPECT_EQ(near.toStdString(), "+4,0");
    EXPECT_TRUE(movedColoured);
    EXPECT_FALSE(nearColoured);
}

// Types into the grid's own cell editor, as a person double-clicking a cell does.
void editCell(QTableView& grid, int row, int column, const QString& typed) {
    const QModelIndex cell = grid.model()->index(row, column);
    grid.setCurrentIndex(cell);
    grid.scrollTo(cell);
    // The editor takes the focus when it opens, which is how the next line finds it. If no line
    // edit has the focus, the assertion ends this helper before anything is typed.
    grid.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    // Return commits the text and closes the editor, but both reach the view through the event
    // loop, so callers wait for the result.
    QTest::keyClick(editor, Qt::Key_Return);
}

TEST_F(ListWindowScreen, ACellEditedInTheGridIsStoredOrRefusedWithAMessage) {
    // Created before the window is shown, so it is there while the editors open and close; it is
    // read after the window has gone.
    const test::QtWarnings warnings;  // an editor closed twice says so here
    lote.ShowColumnsFor(true);
    std::string shownAfter;
    show([&](QDialog& d) {
        QTableView* grid = gridOf(d);
        editCell(*grid, 120, column(Field::NovoPreco1), "12,5");
        // The typed comma is a decimal comma. 12.5 has an exact binary value, so comparing with ==
        // is enough here.
        ASSERT_TRUE(
            test::waitUntil([&] { return lote.csDados.number(120, Field::NovoPreco1) == 12.5; }));
        shownAfter =
            grid->model()->index(120, column(Field::NovoPreco1)).data().toString().toStdString();
        editCell(*grid, 121, column(Field::NovoPreco1), "doze");
        ASSERT_TRUE(test::waitUntil([&] { return !messages(watcher).isEmpty(); }));
        // A read-only column has no editor at all.
        EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, column(Field::Lucro))) &
                     Qt::ItemIsEditable);
        d.findChild<QPushButton*>("btFechar")->click();
    });
    EXPECT_EQ(shownAfter, "12,50");
    EXPECT_EQ(lote.csDados.number(121, Field::NovoPreco1), 7.5);
    EXPECT_EQ(messages(watcher), QStringList{"'doze' is not a valid floating point value"});
    EXPECT_EQ(lote.grid.currentRow(), 121);
    const QStringList twice = warnings.containing("does not belong to this view");
    EXPECT_TRUE(twice.isEmpty()) << twice.join("\n").toStdString();
}

TEST_F(ListWindowScreen, TheInsertPanelAddsATypedCodeAndHidesOnEsc) {
    bool panelShown = false, panelAfterEsc = true;
    QString count;
    show([&](QDialog& d) {
        d.findChild<QPushButton*>("Button8")->click();
        auto* code = d.findChild<QLineEdit*>("eCodigo");
        panelShown = d.findChild<QWidget*>("Panel2")->isVisible() && code->hasFocus();
        EXPECT_EQ(code->alignment() & Qt::AlignRight, Qt::AlignRight);
        // Removes the character before the cursor, so it does not join the code. The field then
        // drops the "x", and "1x000001" gives 1000001, the seeded family.
        QTest::keyClick(code, Qt::Key_Backspace);
        QTest::keyClicks(code, "1x000001");
        QTest::keyClick(code, Qt::Key_Return);
        count = d.findChild<QLabel*>("eQtd")->text();
        const QString shot = QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/batch-list-insert.png");
        EXPECT_TRUE(d.grab().save(shot));
        QTest::keyClick(code, Qt::Key_Escape);
        panelAfterEsc = d.findChild<QWidget*>("Panel2")->isVisible();
        EXPECT_TRUE(d.isVisible());  // Esc belongs to the panel, not to the window
        // Closes the window for a run, which leaves the working list CalcTemp.xml checked below.
        d.findChild<QPushButton*>("btCalcular")->click();
    });
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(panelAfterEsc);
    ASSERT_EQ(lote.csDados.size(), static_cast<std::size_t>(kRows + 1));
    EXPECT_EQ(lote.csDados.text(kRows, Field::Produto), "GUIDAO ARO 26 PRETO");
    EXPECT_EQ(count, QString("Qtd.: %1").arg(kRows + 1));
    EXPECT_EQ(lote.Result().closedBy, ListWindowClose::Executar);
    EXPECT_TRUE(std::filesystem::exists(fx.listFolder() / "CalcTemp.xml"));
}

TEST_F(ListWindowScreen, TheCloseBoxClosesWithoutARunAndLeavesTheWorkingList) {
    EXPECT_EQ(show([](QDialog& d) { d.close(); }), Answer::Cancel);
    EXPECT_EQ(lote.Result().closedBy, ListWindowClose::Fechar);
    const auto working = fx.listFolder() / "CalcTemp.xml";
    ASSERT_TRUE(std::filesystem::exists(working));
    // Reading the file back shows that the whole list was kept, all 300 rows, and not just that a
    // file exists.
    EXPECT_EQ(readListFile(working).size(), static_cast<std::size_t>(kRows));
}

TEST_F(ListWindowScreen, TheGridGrowsWithTheWindowAndTheBottomButtonsFollowIt) {
    QRect gridBefore, gridAfter, runBefore, runAfter;
    show([&](QDialog& d) {
        QWidget* grid = gridOf(d);
        QWidget* run = d.findChild<QWidget*>("btCalcular");
        gridBefore = grid->geometry();
        runBefore = run->geometry();
        d.resize(d.width() + 200, d.height() + 100);
        // The new positions are set while events are handled, so measuring waits for them.
        test::settle();
        gridAfter = grid->geometry();
        runAfter = run->geometry();
        d.findChild<QPushButton*>("btFechar")->click();
    });
    // The grid keeps its top left corner and takes up the extra 200 by 100, while the button moves
    // by that amount and so keeps its distance from the bottom right corner.
    EXPECT_EQ(gridAfter.size(), gridBefore.size() + QSize(200, 100));
    EXPECT_EQ(gridAfter.topLeft(), gridBefore.topLeft());
    EXPECT_EQ(runAfter.topLeft(), runBefore.topLeft() + QPoint(200, 100));
    // The form's own record of the button must follow the real widget, or code that reads left and
    // top would work with old positions.
    EXPECT_EQ(QPoint(lote.w["btCalcular"].left, lote.w["btCalcular"].top), runAfter.topLeft());
}

}  // namespace
}  // namespace valtriq::batch
