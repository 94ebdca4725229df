// The column-layout dialog on real widgets, offscreen: letters typed, a rule picked from
// its list, a bad header line refused while the dialog stays open, then confirmed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "batch/forms/TFormConfig.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ModalWatcher.h"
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

TEST(ColumnDialogScreen, FilledAndConfirmedThroughItsWidgets) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    ui::QtInteraction qt;
    TFormConfig dialog(qt, file);
    ColumnLayout layout;
    LoadColumnLayout(file, layout);
    dialog.Fill(layout);

    test::ModalWatcher watcher;
    bool openAfterBadNumber = false;
    QStringList ruleItems;
    // showModal does not return until the dialog closes, so the whole session runs in this
    // callback, and what is checked afterwards leaves it through the captured locals.
    watcher.onDialog = [&](QDialog& d) {
        auto* header = d.findChild<QLineEdit*>("eCabecalho");
        EXPECT_EQ(header->text(), "0");
        header->selectAll();
        // The field drops the "x" but lets the point through, so "1x.5" becomes "1.5": it can be
        // typed, yet it is no integer, which is what the first OK must refuse.
        QTest::keyClicks(header, "1x.5");
        EXPECT_EQ(header->text(), "1.5");
        auto* flag6 = d.findChild<QLineEdit*>("eFlag6");
        QTest::keyClicks(flag6, "fgh12");
        auto* normalRule = d.findChild<QComboBox*>("eRegraNr");
        for (int i = 0; i < normalRule->count(); ++i) ruleItems << normalRule->itemText(i);
        // One step down from the first entry, "Cálculo", whose rule would keep price 6 disabled;
        // the check below sees the field open up at once.
        QTest::keyClick(normalRule, Qt::Key_Down);  // "Individual"
        auto* price6 = d.findChild<QLineEdit*>("eNrPreco6");
        EXPECT_TRUE(price6->isEnabled());
        QTest::keyClicks(price6, "ab");
        const auto cut = test::cutTexts(d);
        EXPECT_TRUE(cut.empty()) << test::describe(cut);
        EXPECT_TRUE(d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/column-dialog.png")));
        d.findChild<QPushButton*>("btOk")->click();
        openAfterBadNumber = d.isVisible();
        header->selectAll();
        QTest::keyClicks(header, "2");
        d.findChild<QPushButton*>("btOk")->click();
    };
    EXPECT_EQ(qt.showModal(dialog.w), Answer::Ok);
    EXPECT_TRUE(openAfterBadNumber);
    EXPECT_EQ(messages(watcher),
              QStringList{"Linha Cabeçalho: '1.5' is not a valid integer value"});
    EXPECT_EQ(ruleItems, (QStringList{"Cálculo", "Individual", "Preço Anterior"}));
    ColumnLayout read;
    LoadColumnLayout(file, read);
    EXPECT_EQ(read.Cabecalho, 2);
    // Index 5 is flag 6. Five characters were typed, "fgh12"; the stored text is in capitals and
    // holds the first four.
    EXPECT_EQ(read.Flag[5], "FGH1");
    EXPECT_EQ(read.group(PriceGroup::Normal).Preco[5], "AB");
    // The rule was picked for one group only, yet the file holds it for each table.
    for (const TTabela& t : read.Tabelas) EXPECT_EQ(t.RegraPrecoCalculo, RuleIndividual);
}

// The rule "Cálculo" leaves only "Preço 1" to type: prices 2 to 6 are disabled and look it
// (their background is not the white of the field that takes typing). The dialog has no
// title text, not even the application's name.
TEST(ColumnDialogScreen, DisabledFieldsLookDisabledAndTheTitleIsBlank) {
    test::TempDir dir;
    ui::QtInteraction qt;
    TFormConfig dialog(qt, dir.path() / "config_columns.ini");
    ColumnLayout layout;
    dialog.Fill(layout);  // every rule "Cálculo"

    test::ModalWatcher watcher;
    QColor enabledBackground, disabledBackground;
    bool price2Enabled = true;
    QString title;
    watcher.onDialog = [&](QDialog& d) {
        auto* price1 = d.findChild<QLineEdit*>("eNrPreco1");
        auto* price2 = d.findChild<QLineEdit*>("eNrPreco2");
        price2Enabled = price2->isEnabled();
        // Renders the widget alone and takes the pixel at half its width and half its height, so
        // the frame around the field does not count.
        const auto middle = [](QWidget* w) {
            return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
        };
        enabledBackground = middle(price1);
        disabledBackground = middle(price2);
        // windowHandle() gives a window only once the dialog has a native one, so the title is
        // read while the dialog is up.
        title = d.windowHandle()->title();
        EXPECT_TRUE(
            d.grab().save(QStringLiteral(VALTRIQ_SCREENSHOT_DIR "/column-dialog-calculo.png")));
        d.findChild<QPushButton*>("Button2")->click();
    };
    EXPECT_EQ(qt.showModal(dialog.w), Answer::Cancel);
    EXPECT_FALSE(price2Enabled);
    EXPECT_EQ(enabledBackground, QColor(Qt::white));
    EXPECT_NE(disabledBackground, enabledBackground);
    // The two checks together ask for a title made of white space alone: a single space passes, an
    // empty title does not.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
}

TEST(ColumnDialogScreen, EscClosesItAndWritesNothing) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    ui::QtInteraction qt;
    TFormConfig dialog(qt, file);
    dialog.Fill({});
    test::ModalWatcher watcher;
    watcher.onDialog = [](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("eCodigo"), "a");
        // Esc goes to a combo box and not to the dialog, so it has to pass through a child that
        // handles keys itself.
        QTest::keyClick(d.findChild<QComboBox*>("eRegra50"), Qt::Key_Escape);
    };
    EXPECT_EQ(qt.showModal(dialog.w), Answer::Cancel);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace valtriq::batch
