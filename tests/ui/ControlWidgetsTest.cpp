// The screen is complete: every control of the window models has a widget of its name and
// kind (those of the workbench's panels not shown at start once they are first shown), and
// the workbench layout keeps its widgets inside their containers and apart.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "batch/forms/TFormConfig.h"
#include "batch/forms/TFrmLote.h"
#include "controls/Principal.h"
#include "layout/Layouts.h"
#include "model/ScriptedInteraction.h"
#include "persist/FlagsDialog.h"
#include "ui/WorkbenchWidget.h"
#include "ui/view/Binder.h"
#include "ui/view/WindowView.h"
#include "workbench/FrmLog.h"

namespace valtriq::ui {
namespace {

// Each qobject_cast gives null for a null widget or one of another class, and the pointer turns
// into the bool result. Some kinds share a Qt class, so their cases look at a property as well: a
// NumberEdit is a QLineEdit aligned to the right, while the Edit case takes a QLineEdit of either
// alignment.
bool hasKindOf(const QWidget* w, ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return qobject_cast<const QLineEdit*>(w);
        case ControlKind::NumberEdit:
            return qobject_cast<const QLineEdit*>(w) &&
                   (static_cast<const QLineEdit*>(w)->alignment() & Qt::AlignRight);
        case ControlKind::DateEdit:
            return qobject_cast<const QDateEdit*>(w) &&
                   static_cast<const QDateEdit*>(w)->displayFormat() == "dd/MM/yyyy";
        case ControlKind::Label:
            return qobject_cast<const QLabel*>(w);
        case ControlKind::CheckBox:
            return qobject_cast<const QCheckBox*>(w);
        case ControlKind::RadioButton:
            return qobject_cast<const QRadioButton*>(w);
        case ControlKind::ComboBox:
            return qobject_cast<const QComboBox*>(w) &&
                   !static_cast<const QComboBox*>(w)->isEditable();
        case ControlKind::Button:
            return qobject_cast<const QPushButton*>(w);
        case ControlKind::Panel:
            // QScrollArea derives from QFrame, so without the second test a ScrollBox widget would
            // pass for a Panel.
            return qobject_cast<const QFrame*>(w) && !qobject_cast<const QScrollArea*>(w);
        case ControlKind::GroupBox:
            return qobject_cast<const QGroupBox*>(w);
        case ControlKind::ScrollBox:
            return qobject_cast<const QScrollArea*>(w);
        case ControlKind::ProgressBar:
            return qobject_cast<const QProgressBar*>(w);
        case ControlKind::ListBox:
            return qobject_cast<const QListWidget*>(w);
        case ControlKind::Grid:
            return qobject_cast<const QTableView*>(w);
        case ControlKind::SpinEdit:
            return qobject_cast<const QSpinBox*>(w);
    }
    return false;
}

// Each control of the model: exactly one widget of that name, of the control's kind,
// inside the widget of the control's container.
void expectWidgetPerControl(const Window& model, const QWidget& root) {
    for (const std::string& name : model.controlNames()) {
        // The search goes through all levels below root, hidden widgets included, so a second
        // widget of the same name is found wherever it hangs.
        const auto found = root.findChildren<QWidget*>(QString::fromStdString(name));
        // A failed ASSERT leaves this helper and not the test that called it: the remaining
        // controls go unchecked, but the caller runs on. It also guards front() against an empty
        // list.
        ASSERT_EQ(found.size(), 1) << name;
        const Control& c = model[name];
        EXPECT_TRUE(hasKindOf(found.front(), c.kind)) << name;
        if (!c.parent.empty()) {
            const QWidget* container = root.findChild<QWidget*>(QString::fromStdString(c.parent));
            ASSERT_NE(container, nullptr) << c.parent;
            // isAncestorOf accepts a container at any depth, so a widget in between, such as the
            // viewport of a scroll area, does no harm.
            EXPECT_TRUE(container->isAncestorOf(found.front())) << name << " in " << c.parent;
        }
    }
}

// state stands before screen because the widget is built from it; members are destroyed in reverse
// order, so state outlives screen.
class WorkbenchScreen : public ::testing::Test {
  protected:
    WorkbenchState state;
    WorkbenchWidget screen{state, nullptr};
};

TEST_F(WorkbenchScreen, EveryControlOfTheFormHasAWidgetOfItsNameAndKind) {
    Window& w = screen.form().w;
    for (const std::string& name : w.controlNames())
        if (w[name].isContainer() && !w[name].visible) w.setVisible(name, true);
    expectWidgetPerControl(w, screen);
}

// The panels not shown at start (the summary of the main stores, the package limits, the
// dollar quotes) get the widgets inside them when first shown, as the model has them then;
// until then the model knows where their controls stand all the same.
TEST_F(WorkbenchScreen, APanelNotShownAtStartGetsItsWidgetsWhenFirstShown) {
    Window& w = screen.form().w;
    screen.show();
    const QString blockCell =
        QString::fromStdString(controls::principal::blockCopyName("VARENS", "Label32"));
    EXPECT_EQ(screen.findChild<QWidget*>("eEmbalagem"), nullptr);
    EXPECT_EQ(screen.findChild<QWidget*>("eDolarNegociado"), nullptr);
    EXPECT_EQ(screen.findChild<QWidget*>(blockCell), nullptr);
    EXPECT_EQ(QPoint(w["eEmbalagem"].left, w["eEmbalagem"].top), QPoint(140, 12));

    w.setText("eEmbalagem", "12");
    w.setVisible("panEmbalagem", true);
    auto* packages = screen.findChild<QLineEdit*>("eEmbalagem");
    ASSERT_NE(packages, nullptr);
    EXPECT_TRUE(packages->isVisible());
    EXPECT_EQ(packages->text(), "12");
    EXPECT_EQ(packages->pos(), QPoint(140, 12));
    const auto* caption = screen.findChild<QLabel*>("caption:eEmbalagem");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), "Embalagem");
    // Bound as any other widget: what is typed reaches the model.
    w.setFocus("eEmbalagem");
    QTest::keyClicks(packages, "36");
    EXPECT_EQ(w.text("eEmbalagem"), "36");

    // Shown inside an event: made when the event ends, fixed texts included.
    w.dispatch([&] { w.setVisible("panCompras", true); });
    QWidget* summary = screen.findChild<QWidget*>("panCompras");
    ASSERT_NE(summary, nullptr);
    auto* cell = summary->findChild<QLabel*>(blockCell);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->text(), "0");
    EXPECT_EQ(summary->findChildren<QLabel*>("text:30 dias").size(), 5);
    for (const QLabel* heading : summary->findChildren<QLabel*>("text:30 dias"))
        EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(screen.findChild<QWidget*>("eDolarNegociado"), nullptr);  // still not shown
}

TEST_F(WorkbenchScreen, TheModelKnowsWhereEachWidgetStands) {
    for (const auto& [name, widget] : screen.view().widgets()) {
        const Control& c = screen.form().w[name];
        // pos() counts from the parent widget's corner, so left and top in the model must be
        // relative to the container and not to the window.
        EXPECT_EQ(widget->pos(), QPoint(c.left, c.top)) << name;
    }
}

// Every widget on screen (field captions and fixed texts included) lies inside its
// container, and no two of them cover each other.
void expectTidyLayout(const Window& model, const QWidget& root) {
    // geometry() is in the parent's coordinates, so rectangles can be compared only between
    // children of the same parent.
    std::map<const QWidget*, std::vector<const QWidget*>> byParent;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        const bool control = model.has(name.toStdString());
        const bool caption = name.startsWith("caption:") || name.startsWith("text:");
        // isVisible() needs the widget and its ancestors up to the window to be shown, so callers
        // must show root first; otherwise everything is skipped and nothing is checked. Qt's own
        // inner widgets drop out too, unless their names are in the model or carry a prefix.
        if (!w->isVisible() || (!control && !caption)) continue;
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << name.toStdString() << " leaves its container "
            << w->parentWidget()->objectName().toStdString();
        byParent[w->parentWidget()].push_back(w);
    }
    // Starting j at i + 1 compares each pair once: three children give 0-1, 0-2 and 1-2.
    // Neighbours may touch: a widget at x 0 with width 10 covers pixels 0 to 9, so one at x 10
    // does not intersect it, while one at x 9 in the same rows does.
    for (const auto& [parent, children] : byParent)
        for (std::size_t i = 0; i < children.size(); ++i)
            for (std::size_t j = i + 1; j < children.size(); ++j)
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << children[i]->objectName().toStdString() << " covers "
                    << children[j]->objectName().toStdString();
}

// What the form shows before any product.
TEST_F(WorkbenchScreen, ShownWidgetsFitTheirContainersAndDoNotOverlap) {
    screen.show();
    expectTidyLayout(screen.form().w, screen);
}

TEST(DialogScreens, TheReleaseNotesWindowHasAWidgetPerControl) {
    Window log("TFrmLog");
    buildFrmLog(log);
    QDialog box;
    WindowView view(log, &box, layout::dialogLayout(log.name()));
    expectWidgetPerControl(log, box);
    box.show();
    expectTidyLayout(log, box);
    const auto* notes = box.findChild<QLabel*>("lblNotas");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text().toStdString(), log["lblNotas"].text);
}

TEST(DialogScreens, TheFlagsDialogShowsItsCaptionedFields) {
    persist::TFormFlags flags;
    QDialog box;
    WindowView view(flags.w, &box, layout::dialogLayout(flags.w.name()));
    expectWidgetPerControl(flags.w, box);
    box.show();
    expectTidyLayout(flags.w, box);
    for (int i = 1; i <= 6; ++i) {
        const auto* caption = box.findChild<QLabel*>(QString("caption:eFlag%1").arg(i));
        ASSERT_NE(caption, nullptr) << i;
        EXPECT_EQ(caption->text(), QString("Flag %1").arg(i));
    }
    ASSERT_NE(box.findChild<QLabel*>("caption:eFlagAbc"), nullptr);
    EXPECT_EQ(box.findChild<QLabel*>("caption:eFlagAbc")->text(), "Flag ABC");
}

TEST(DialogScreens, TheColumnDialogAndTheBatchListHaveAWidgetPerControlLaidOutApart) {
    ScriptedInteraction io;
    batch::TFormConfig columns(io, "/nowhere/config_columns.ini");
    WorkbenchState state;
    TFormPrincipal form(state, io);
    batch::TFrmLote list(form);
    list.w.setVisible("Panel2", true);  // over the grid: looked at on its own
    for (Window* model : {&columns.w, &list.w}) {
        QDialog box;
        WindowView view(*model, &box, layout::dialogLayout(model->name()));
        expectWidgetPerControl(*model, box);
        box.show();
        // The insert panel stands over the grid by design.
        if (model == &list.w) box.findChild<QWidget*>("DBGrid1")->hide();
        expectTidyLayout(*model, box);
    }
}

}  // namespace
}  // namespace valtriq::ui
