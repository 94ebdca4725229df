// The binder between a window model and its widgets, on a small window of its own: model
// changes show on screen without running handlers again, and what a person does with
// keys, mouse and focus reaches the model once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/Builder.h"
#include "layout/Layouts.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/view/Binder.h"
#include "ui/view/WindowView.h"

namespace valtriq::ui {
namespace {

using test::settle;

// The controls the layout of the bound window places.
VALTRIQ_CONTROL(Edit, eNome);
VALTRIQ_CONTROL(Number, eValor);
VALTRIQ_CONTROL(Number, eQuant);

// The window the tests share, built anew for each of them: a model `w`, a view that makes its
// widgets under `root`, and the binder between the two. Tests act on one side and check the other,
// and `events` keeps the handler calls in the order they came.
class BoundWindow : public ::testing::Test {
  protected:
    BoundWindow() {
        // The controls are added before the view is made from the window, and the order of adding
        // is the one the focus tests rely on: eNome, eValor, eQuant, eData, chOpcao.
        controls::Builder b(w);
        b.edit("eNome");
        b.number("eValor", 2);
        b.number("eQuant", 0);
        b.date("eData");
        b.check("chOpcao", "Opção");
        b.panel("pnEscolha");
        // What is built between in("pnEscolha") and in("") belongs to the panel, which makes the
        // two radio buttons one group.
        b.in("pnEscolha");
        b.radio("rbA", "A");
        b.radio("rbB", "B");
        b.in("");
        b.combo("cbLista", {"A", "B", "C"});
        b.button("btOk", "Ok");
        b.label("lblInfo", "info");
        b.group("grpCaixa", "Caixa");
        b.in("grpCaixa");
        b.label("lblDentro", "0000000");
        view = std::make_unique<WindowView>(w, &root, &layout());
        binder = std::make_unique<Binder>(*view);
        root.show();
        // Each handler records its kind and control, such as "enter eNome". The name is captured
        // by value because the handlers outlive the loop variable.
        for (const std::string& n : w.controlNames()) {
            w.onEnter(n, [this, n] { events.push_back("enter " + n); });
            w.onChange(n, [this, n] { events.push_back("change " + n); });
            w.onClick(n, [this, n] { events.push_back("click " + n); });
            w.onMouseUp(n, [this, n] { events.push_back("up " + n); });
        }
    }

    static const layout::FormLayout& layout() {
        // The view is given the address of this layout, so it is a static that outlives every
        // window made by the tests.
        static const layout::FormLayout l = [] {
            layout::FormLayout f;
            f.width = 400;
            f.height = 300;
            f.place(eNome, layout::Placement(100, 10, 120, 22).captioned("Nome"));
            f.place(eValor, layout::Placement(100, 40, 120, 22));
            f.place(eQuant, layout::Placement(100, 70, 120, 22));
            return f;
        }();
        return l;
    }

    template <typename T = QWidget>
    T* widget(const char* name) {
        // The cast gives null when T is not the widget's class, so T has to fit the kind of
        // control built under that name.
        return qobject_cast<T*>(view->widget(name));
    }

    // A check box or radio button takes clicks on its mark and caption only.
    void clickMark(const char* name) {
        QWidget* b = widget(name);
        // Six pixels from the left at half height hits the mark. The default point of mouseClick
        // is the widget's centre, which may lie beyond a short caption.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    // Qt gives the keyboard focus only to widgets of the active window, so tests that check
    // hasFocus() call this first. The ASSERT ends this helper alone, not the test that called it.
    void showActive() {
        root.show();
        root.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    }

    // Counts exact matches, so "click rbA" does not count "up rbA".
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // binder goes before the view, and the view before the widgets' root and the model.
    Window w{"TTeste"};
    QWidget root;
    std::unique_ptr<WindowView> view;
    std::unique_ptr<Binder> binder;
    std::vector<std::string> events;
};

TEST_F(BoundWindow, ModelTextShowsOnScreenAndRunsItsChangeHandlerOnce) {
    // The widget's own change signal must not come back to the model as if a person had typed, or
    // the handler would run twice.
    w.setText("eNome", "PNEU 90/90");
    EXPECT_EQ(widget<QLineEdit>("eNome")->text(), "PNEU 90/90");
    EXPECT_EQ(count("change eNome"), 1);
    // A lone carriage return in the model's text is a line break on the label.
    w.setText("lblInfo", "linha 1\rlinha 2");
    EXPECT_EQ(widget<QLabel>("lblInfo")->text(), "linha 1\nlinha 2");
}

TEST_F(BoundWindow, TypedKeysAreTheModelsToApply) {
    // A numeric field's key handler: a full stop becomes a comma, letters are dropped.
    w.onKeyPress("eValor", [](Key& k) {
        if (k.isChar(".")) k.ch = ",";
        if (k.code == Key::Char && !k.isDigit() && k.ch != ",") k.discard();
    });
    // Emptied first, so that the expected text does not depend on what the field starts with.
    w.modify("eValor", [](Control& c) { c.text.clear(); });
    // The handler sees each key before the field does: 1 and 2 pass, the full stop arrives as a
    // comma, 5 passes and x is discarded, which leaves "12,5".
    QTest::keyClicks(widget("eValor"), "12.5x");
    EXPECT_EQ(w.text("eValor"), "12,5");
    EXPECT_EQ(widget<QLineEdit>("eValor")->text(), "12,5");
    // Backspace is not a Key::Char, so the handler lets it through and the 5 is removed.
    QTest::keyClick(widget("eValor"), Qt::Key_Backspace);
    EXPECT_EQ(w.text("eValor"), "12,");
    EXPECT_EQ(widget<QLineEdit>("eValor")->text(), "12,");
}

// Without a key handler of its own, a numeric field lets through what a number is made of.
TEST_F(BoundWindow, ANumericFieldTakesOnlyTheKeysOfANumber) {
    w.modify("eValor", [](Control& c) { c.text.clear(); });
    // Key by key: "12" is taken, a dropped, the full stop becomes a comma, 5 is taken, x and the
    // minus are dropped, the second comma is dropped because there is one already, 3 is taken and
    // the space dropped.
    QTest::keyClicks(widget("eValor"), "12a.5x-,3 ");
    EXPECT_EQ(w.text("eValor"), "12,53");
    EXPECT_EQ(widget<QLineEdit>("eValor")->text(), "12,53");
}

// What reaches a field without keys of the model's (a paste, an input method) is taken
// only when the field's text is then still a number; otherwise the field stays as it was.
TEST_F(BoundWindow, APasteOrAnInputMethodPutsOnlyANumberIntoANumericField) {
    struct Case {
        const char* field;
        const char* shown;
        bool replace;  // the whole text selected, or the cursor at its end
        const char* pasted;
        const char* text;
    };
    // A full stop is read by its place: in "1.234,56" it separates thousands and vanishes, in
    // "12.5" it is the decimal mark and becomes a comma. ",5" after "12,5" would make a second
    // comma, so the whole paste is refused. So is "-1" in eQuant, where the 4 stays and no 1 is
    // picked out.
    const Case cases[] = {
        {"eValor", "3,00", true, "abc", "3,00"},
        {"eValor", "3,00", true, "1.234,56", "1234,56"},
        {"eValor", "3,00", true, "12.5", "12,5"},
        {"eValor", "12", false, "7", "127"},
        {"eValor", "12", false, "x", "12"},
        {"eValor", "12,5", false, ",5", "12,5"},
        {"eQuant", "4", true, "-1", "4"},
        {"eNome", "PNEU", false, " 90/90", "PNEU 90/90"},  // a text field takes any text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.shown + " + " + c.pasted);
        auto* edit = widget<QLineEdit>(c.field);
        // Brings the field back to the case's starting text and selection. It runs before each of
        // the two ways in, since the first one may have changed both.
        const auto put = [&] {
            w.setText(c.field, c.shown);
            if (c.replace) {
                edit->selectAll();
            } else {
                edit->deselect();
                // Moves the cursor to the end without selecting on the way.
                edit->end(false);
            }
        };
        put();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // Ctrl+V on the widget takes the route a person's paste takes, through the clipboard and
        // the field's own shortcut.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w.text(c.field), c.text) << "pasted";
        EXPECT_EQ(edit->text().toStdString(), c.text) << "pasted";

        put();
        QInputMethodEvent composed;
        // An event with a commit string and no text still being composed is what an input method
        // sends when a word is finished.
        composed.setCommitString(QString::fromUtf8(c.pasted));
        // sendEvent delivers the event before it returns, so the result can be checked at once.
        QApplication::sendEvent(edit, &composed);
        EXPECT_EQ(w.text(c.field), c.text) << "composed";
        EXPECT_EQ(edit->text().toStdString(), c.text) << "composed";
    }
}

TEST_F(BoundWindow, TypingOverASelectedTextReplacesIt) {
    w.setText("eNome", "antigo");
    auto* edit = widget<QLineEdit>("eNome");
    edit->selectAll();
    // The n replaces "antigo", and the three letters after it must be appended to it.
    QTest::keyClicks(edit, "novo");
    EXPECT_EQ(w.text("eNome"), "novo");
}

TEST_F(BoundWindow, KeysAfterTheOneThatReplacedTheSelectionAreAppended) {
    struct Case {
        const char* shown;
        bool selectedByTheModel;  // or by the person, on the widget
        const char* keys;
    };
    auto* edit = widget<QLineEdit>("eNome");
    // Typing 8 over a selected "8" leaves the text as it was, yet the selection must be gone
    // afterwards: if it stayed, the following 1 would replace the 8 and the field would hold "1"
    // instead of "81". The case with "PNEU" and "PN" starts the same way, with the letter the old
    // text began with.
    for (const Case& c : {Case{"8", true, "81"}, Case{"8", false, "81"}, Case{"4", true, "123"},
                          Case{"PNEU", false, "PN"}}) {
        w.setText("eNome", c.shown);
        // The selection may come from either side, and the first key has to end it on both.
        if (c.selectedByTheModel) {
            w.selectAll("eNome");
        } else {
            edit->selectAll();
        }
        QTest::keyClicks(edit, c.keys);
        EXPECT_EQ(w.text("eNome"), c.keys) << "over " << c.shown;
        EXPECT_EQ(edit->text().toStdString(), c.keys) << "over " << c.shown;
        EXPECT_FALSE(edit->hasSelectedText()) << "over " << c.shown;
    }
}

// A field entered by Tab, by a key that moves on or back, or by the program shows its
// whole text selected, and the first key typed replaces it; a click puts the caret where
// it lands (here at the end of the right-aligned number) and what is typed goes in there,
// also when the field had been entered by Tab before.
TEST_F(BoundWindow, AFieldEnteredByKeysIsSelectedOnScreenAndOneClickedIsNot) {
    // The two handlers supply the keys that move on and back: Enter leaves eNome for the next
    // field, Backspace leaves eQuant for the previous one.
    w.onKeyPress("eNome", [this](Key& k) {
        if (k.code == Key::Enter) w.focusNext();
    });
    w.onKeyPress("eQuant", [this](Key& k) {
        if (k.code != Key::Backspace) return;
        // The key is discarded so that it moves the focus without also deleting a character.
        k.discard();
        w.focusNext(false);
    });
    auto* price = widget<QLineEdit>("eValor");
    const auto typed = [&](const char* keys) {
        // The keys go to whichever widget has the focus, not to `price`, so a focus left in the
        // wrong place shows in the text.
        QTest::keyClicks(QApplication::focusWidget(), keys);
        return w.text("eValor");
    };
    const auto clickAtTheEnd = [&] {
        // Four pixels inside the right edge is where the right-aligned number ends, so the caret
        // lands behind its last digit.
        QTest::mouseClick(price, Qt::LeftButton, {},
                          QPoint(price->width() - 4, price->height() / 2));
    };
    struct Case {
        const char* how;
        const char* from;
        std::function<void()> enter;
        bool clicked;
    };
    // eValor lies between eNome and eQuant in the order of the fields, so it is entered forwards
    // from the one and backwards from the other.
    const Case cases[] = {
        {"Tab", "eNome", [&] { QTest::keyClick(widget("eNome"), Qt::Key_Tab); }, false},
        {"Enter", "eNome", [&] { QTest::keyClick(widget("eNome"), Qt::Key_Return); }, false},
        {"Shift+Tab", "eQuant", [&] { QTest::keyClick(widget("eQuant"), Qt::Key_Backtab); }, false},
        {"Backspace", "eQuant", [&] { QTest::keyClick(widget("eQuant"), Qt::Key_Backspace); },
         false},
        {"the program", "eNome", [&] { w.setFocus("eValor"); }, false},
        {"a click", "eNome", clickAtTheEnd, true},
        {"Tab, then a click", "eNome",
         [&] {
             QTest::keyClick(widget("eNome"), Qt::Key_Tab);
             clickAtTheEnd();
         },
         true},
        {"Tab, a click, and the field shown again", "eNome",
         [&] {
             QTest::keyClick(widget("eNome"), Qt::Key_Tab);
             clickAtTheEnd();
             // Changing the colour and changing it back makes the field be shown again twice while
             // it has the focus. Neither time may bring back the selection that Tab made and the
             // click removed.
             w.modify("eValor", [](Control& c) { c.colour = colour::Locked; });
             w.modify("eValor", [](Control& c) { c.colour = colour::White; });
         },
         true},
    };
    showActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The case before left the focus in eValor. Moving it out first makes each case a real
        // entry into the field.
        w.setFocus(c.from);
        w.setText("eValor", "32,90");
        c.enter();
        settle();  // nothing queued selects the text behind the click's back
        ASSERT_EQ(w.focused(), "eValor");
        ASSERT_EQ(QApplication::focusWidget(), price);
        EXPECT_EQ(price->selectedText(), c.clicked ? QString() : QStringLiteral("32,90"));
        // After a click "61" goes in behind "32,90" and gives "32,9061"; in a selected field it
        // replaces everything and gives "61".
        const std::string expected = c.clicked ? "32,9061" : "61";
        EXPECT_EQ(typed("61"), expected);
        EXPECT_EQ(price->text().toStdString(), expected);
    }
}

// The handler moves the model's focus, and the widget's focus follows. The focus event this causes
// in the widget must not be taken for a second entry into the field.
TEST_F(BoundWindow, EnterMovesTheFocusOnceWithoutAnEcho) {
    w.onKeyPress("eNome", [this](Key& k) {
        if (k.code == Key::Enter) w.focusNext();
    });
    showActive();
    w.setFocus("eNome");
    ASSERT_TRUE(widget("eNome")->hasFocus());
    // Forgets what the preparation recorded, so that the count below is about the Enter key alone.
    events.clear();
    QTest::keyClick(widget("eNome"), Qt::Key_Return);
    EXPECT_EQ(w.focused(), "eValor");
    EXPECT_TRUE(widget("eValor")->hasFocus());
    // Gives queued events the chance to run, since a late echo would otherwise be missed by the
    // count.
    settle();
    EXPECT_EQ(count("enter eValor"), 1);
}

// A date picker edits its date by keys of its own, so this checks that Enter still gets to the
// model's handler and that passing through leaves the date as it was. The next control in order is
// the check box.
TEST_F(BoundWindow, EnterInADatePickerReachesTheModel) {
    w.onKeyPress("eData", [this](Key& k) {
        if (k.code == Key::Enter) w.focusNext();
    });
    showActive();
    w.setText("eData", "05/03/2026");
    w.setFocus("eData");
    QTest::keyClick(widget("eData"), Qt::Key_Return);
    EXPECT_EQ(w.focused(), "chOpcao");
    EXPECT_EQ(w.text("eData"), "05/03/2026");
}

TEST_F(BoundWindow, TabFollowsTheModelsOrderAndSkipsWhatCannotTakeTheFocus) {
    showActive();
    // With eValor disabled, Tab goes from eNome straight to eQuant, and Shift+Tab takes the same
    // way back.
    w.setEnabled("eValor", false);
    w.setFocus("eNome");
    QTest::keyClick(widget("eNome"), Qt::Key_Tab);
    EXPECT_EQ(w.focused(), "eQuant");
    EXPECT_TRUE(widget("eQuant")->hasFocus());
    QTest::keyClick(widget("eQuant"), Qt::Key_Backtab);
    EXPECT_EQ(w.focused(), "eNome");
}

TEST_F(BoundWindow, AMouseClickMovesTheModelsFocus) {
    showActive();
    w.setFocus("eNome");
    events.clear();
    QTest::mouseClick(widget("eQuant"), Qt::LeftButton);
    EXPECT_EQ(w.focused(), "eQuant");
    // Clicking the field that already has the focus must not run its enter handler again, hence
    // one entry for two clicks.
    QTest::mouseClick(widget("eQuant"), Qt::LeftButton);
    settle();
    EXPECT_EQ(count("enter eQuant"), 1);
}

// The click asks for eQuant, but leaving eNome runs a handler that asks for eValor. Model and
// widget must both end on eValor, so the click's own target may not be applied after the handler.
TEST_F(BoundWindow, ALeaveHandlerThatMovesTheFocusElsewhereHasTheLastWord) {
    showActive();
    w.setFocus("eNome");
    w.onExit("eNome", [this] { w.setFocus("eValor"); });
    QTest::mouseClick(widget("eQuant"), Qt::LeftButton);
    EXPECT_EQ(w.focused(), "eValor");
    EXPECT_TRUE(widget("eValor")->hasFocus());
}

TEST_F(BoundWindow, ACheckBoxClickRunsTheModelsClickOnce) {
    // The box ticks itself when clicked and the model has a tick of its own; the two must agree
    // after one click and one run of the handler.
    clickMark("chOpcao");
    EXPECT_TRUE(w.checked("chOpcao"));
    EXPECT_TRUE(widget<QCheckBox>("chOpcao")->isChecked());
    EXPECT_EQ(count("click chOpcao"), 1);
}

TEST_F(BoundWindow, AClickTheModelUndoesLeavesTheBoxAsTheModelSays) {
    // The handler takes the tick away while the click is still being handled, after Qt has ticked
    // the box, so the model's state has to be written back to the widget.
    w.onClick("chOpcao", [this] { w.modify("chOpcao", [](Control& c) { c.checked = false; }); });
    clickMark("chOpcao");
    EXPECT_FALSE(w.checked("chOpcao"));
    EXPECT_FALSE(widget<QCheckBox>("chOpcao")->isChecked());
}

TEST_F(BoundWindow, RadioButtonsAreExclusiveWithinTheirContainer) {
    clickMark("rbA");
    // Ticking B unticks A, because both were built in the same panel.
    clickMark("rbB");
    EXPECT_FALSE(widget<QRadioButton>("rbA")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("rbB")->isChecked());
    // Clicking the ticked button again does not untick it.
    clickMark("rbB");
    EXPECT_TRUE(widget<QRadioButton>("rbB")->isChecked());
    EXPECT_TRUE(w.checked("rbB"));
    // The model may leave none ticked.
    w.modify("rbB", [](Control& c) { c.checked = false; });
    // Qt ignores setChecked(false) on the ticked button of an exclusive group, so the last tick
    // does not go away by that call alone.
    EXPECT_FALSE(widget<QRadioButton>("rbB")->isChecked());
}

TEST_F(BoundWindow, TheClickIsReportedBeforeTheMouseRelease) {
    clickMark("rbA");
    settle();
    // Both events must have been found before their positions are compared: a missing one would
    // stand at end(), and the comparison would then say nothing about the order.
    const auto click = std::find(events.begin(), events.end(), "click rbA");
    const auto up = std::find(events.begin(), events.end(), "up rbA");
    ASSERT_NE(click, events.end());
    ASSERT_NE(up, events.end());
    EXPECT_LT(click, up);
}

TEST_F(BoundWindow, ALabelIsClickedButTheGroupAroundItIsNot) {
    // The label lies inside the group, and the mouse press on it must count for the label and not
    // for the container as well.
    QTest::mouseClick(widget("lblDentro"), Qt::LeftButton);
    EXPECT_EQ(count("click lblDentro"), 1);
    EXPECT_EQ(count("click grpCaixa"), 0);
    // The group's own area, below the label, is the group's click.
    QWidget* group = widget("grpCaixa");
    // Three pixels above the bottom edge, in the middle, is still inside the group but clear of
    // the label.
    QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() / 2, group->height() - 3));
    EXPECT_EQ(count("click grpCaixa"), 1);
    EXPECT_EQ(count("click lblDentro"), 1);
}

TEST_F(BoundWindow, PickingAnItemRunsClickThenChange) {
    // Starts on "A", so that the Down key picks the next item, "B".
    w.setItemIndex("cbLista", 0);
    events.clear();
    QTest::keyClick(widget("cbLista"), Qt::Key_Down);
    EXPECT_EQ(w.text("cbLista"), "B");
    // Compares the last two events, so anything recorded before the pick does not matter, while a
    // change ahead of its click fails.
    EXPECT_EQ((std::vector<std::string>{"click cbLista", "change cbLista"}),
              std::vector<std::string>(events.end() - 2, events.end()));
}

TEST_F(BoundWindow, ADatePickerShowsTheModelsDateOrABlank) {
    auto* picker = widget<QDateEdit>("eData");
    // The model keeps dates as text, day first: "05/03/2026" is the fifth of March.
    w.setText("eData", "05/03/2026");
    EXPECT_EQ(picker->date(), QDate(2026, 3, 5));
    w.setText("eData", "");
    // A QDateEdit holds a date at all times, so an empty model date is a matter of what is
    // displayed. The text is trimmed because a blank may consist of spaces.
    EXPECT_EQ(picker->text().trimmed(), "");
    // Set on the widget and not in the model, this has to travel the other way and come out in the
    // model's format.
    picker->setDate(QDate(2026, 3, 6));  // the person picks a day
    EXPECT_EQ(w.text("eData"), "06/03/2026");
}

// One property to follow from model to widget: `change` is applied to the model's control, and
// `shown` tells from the widget alone whether it has arrived.
struct PropertyCase {
    const char* what;
    const char* control;
    std::function<void(Control&)> change;
    std::function<bool(QWidget&)> shown;
};

TEST_F(BoundWindow, WidgetPropertiesFollowTheModel) {
    // The cases run one after another on the same window and their changes stay, so each one looks
    // at a property that no earlier case has set on its control.
    const PropertyCase cases[] = {
        {"disabled", "eNome", [](Control& c) { c.enabled = false; },
         [](QWidget& x) { return !x.isEnabled(); }},
        {"hidden", "btOk", [](Control& c) { c.visible = false; },
         [](QWidget& x) { return x.isHidden(); }},
        {"read-only", "eValor", [](Control& c) { c.readOnly = true; },
         [](QWidget& x) { return static_cast<QLineEdit&>(x).isReadOnly(); }},
        {"background", "eValor", [](Control& c) { c.colour = colour::Red; },
         [](QWidget& x) { return x.palette().color(QPalette::Base) == QColor(255, 0, 0); }},
        {"font colour", "lblInfo", [](Control& c) { c.fontColour = colour::Blue; },
         [](QWidget& x) { return x.palette().color(QPalette::WindowText) == QColor(0, 0, 255); }},
        {"no tab stop", "eQuant", [](Control& c) { c.tabStop = false; },
         [](QWidget& x) { return x.focusPolicy() == Qt::ClickFocus; }},
        {"position", "btOk", [](Control& c) { c.left = 5, c.top = 7; },
         [](QWidget& x) { return x.pos() == QPoint(5, 7); }},
        {"right to left", "eNome", [](Control& c) { c.rightToLeft = true; },
         [](QWidget& x) { return bool(static_cast<QLineEdit&>(x).alignment() & Qt::AlignRight); }},
        {"caption", "btOk", [](Control& c) { c.text = "Gravar (F5)"; },
         [](QWidget& x) { return static_cast<QPushButton&>(x).text() == "Gravar (F5)"; }},
        {"items", "cbLista",
         [](Control& c) {
             // The list and the index change in one step; index 1 refers to the new list, so the
             // box must show "NAO".
             c.items = {"SIM", "NAO"}, c.itemIndex = 1;
         },
         [](QWidget& x) {
             auto& cb = static_cast<QComboBox&>(x);
             return cb.count() == 2 && cb.currentText() == "NAO";
         }},
    };
    for (const PropertyCase& c : cases) {
        // Checked before the change as well, since a property that already looked right would let
        // the case pass without proving anything.
        ASSERT_FALSE(c.shown(*view->widget(c.control))) << c.what << " before the change";
        w.modify(c.control, c.change);
        EXPECT_TRUE(c.shown(*view->widget(c.control))) << c.what;
    }
}

TEST_F(BoundWindow, AFieldsCaptionComesAndGoesWithTheField) {
    root.show();
    // The caption is a separate label under the root, found by its object name, "caption:" and the
    // field's name. It comes from the layout, which gives eNome the caption "Nome".
    const auto* caption = root.findChild<QLabel*>("caption:eNome");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    // Hides the field only; the caption has to follow without being named.
    w.setVisible("eNome", false);
    EXPECT_FALSE(caption->isVisible());
}

// A passing message stays on screen a while after it was last written; then the screen
// clears it in the model too. Other labels keep their text.
TEST(PassingMessages, ATransientTextIsClearedAWhileAfterItsLastWrite) {
    Window w{"TAvisos"};
    controls::Builder b(w);
    // lblFixo is built without this mark and serves as the control that must keep its text.
    b.label("lblAviso").transient = true;
    b.label("lblFixo");
    QWidget root;
    WindowView view(w, &root, nullptr);
    Binder binder(view);
    // In milliseconds: short enough for a test, yet longer than each of the two waits of 900
    // below.
    binder.setMessageLifetime(1500);
    auto* message = qobject_cast<QLabel*>(view.widget("lblAviso"));
    ASSERT_NE(message, nullptr);

    w.setText("lblAviso", "Final de Gravação");
    w.setText("lblFixo", "fica");
    EXPECT_EQ(message->text().toStdString(), "Final de Gravação");
    settle(900);
    // The text is the same as before, so the time must start again on the write itself and not on
    // a difference in the text.
    w.modify("lblAviso", [](Control& c) { c.text = "Final de Gravação"; });  // written again
    settle(900);
    // By now 1800 ms have passed since the first write but 900 since the second. A lifetime of
    // 1500 counted from the first would have cleared the text already.
    EXPECT_EQ(w.text("lblAviso"), "Final de Gravação") << "cleared before its while was over";
    // Waits for the condition and not for a fixed time, so that a slow machine does not fail the
    // test.
    EXPECT_TRUE(test::waitUntil([&] { return w.text("lblAviso").empty(); }));
    EXPECT_EQ(message->text().toStdString(), "");
    EXPECT_EQ(w.text("lblFixo"), "fica");
}

}  // namespace
}  // namespace valtriq::ui
