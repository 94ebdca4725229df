#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/Builder.h"
#include "model/Errors.h"
#include "model/Window.h"

using namespace valtriq;

namespace {

// A small window: three inputs, a read-only number, a hidden panel with an input, a box.
struct SmallWindow : ::testing::Test {
    Window w{"test"};
    std::vector<std::string> events;

    void SetUp() override {
        controls::Builder b(w);
        b.edit("a");
        b.number("price", 2);
        b.number("amount", 4, false);
        b.edit("b");
        b.panel("hidden", false);
        b.in("hidden");
        b.edit("inside");
        b.in("");
        b.check("box", "Box");
        b.radio("r1", "1");
        b.radio("r2", "2");
        for (const char* n : {"a", "price", "b", "inside", "box"}) {
            const std::string name = n;
            w.onEnter(name, [this, name] { events.push_back("enter " + name); });
            w.onExit(name, [this, name] { events.push_back("exit " + name); });
        }
    }
};

TEST_F(SmallWindow, FocusRunsLeaveThenEnter) {
    w.setFocus("a");
    w.setFocus("b");
    w.setFocus("b");  // already focused: nothing runs
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
}

TEST_F(SmallWindow, ControlsThatCannotTakeTheFocusAreLeftAlone) {
    w.setFocus("a");
    w.setFocus("inside");  // its panel is hidden
    w.setEnabled("b", false);
    w.setFocus("b");
    EXPECT_EQ(w.focused(), "a");
    w.setVisible("hidden", true);
    w.setFocus("inside");
    EXPECT_EQ(w.focused(), "inside");
}

TEST_F(SmallWindow, LeaveHandlerThatMovesTheFocusHasTheLastWord) {
    w.onExit("a", [this] { w.setFocus("box"); });
    w.setFocus("a");
    w.setFocus("b");
    EXPECT_EQ(w.focused(), "box");
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter box"}));
}

TEST_F(SmallWindow, TabOrderSkipsWhatCannotBeTabbedTo) {
    w.setFocus("price");
    w.focusNext();  // amount has no tab stop, inside is hidden
    EXPECT_EQ(w.focused(), "b");
    w.focusNext();
    EXPECT_EQ(w.focused(), "box");
    w.focusNext(false);
    EXPECT_EQ(w.focused(), "b");
    w.focusNext(false);
    EXPECT_EQ(w.focused(), "price");
}

TEST_F(SmallWindow, HandlersOnOneEventRunInBindingOrder) {
    w.onClick("box", [this] { events.push_back("first"); });
    w.onClick("box", [this] { events.push_back("second"); });
    w.setChecked("box", true);
    w.setChecked("box", true);  // no change: no click
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SmallWindow, RadioButtonsOfOneParentAreExclusive) {
    w.setChecked("r1", true);
    w.setChecked("r2", true);
    EXPECT_FALSE(w.checked("r1"));
    EXPECT_TRUE(w.checked("r2"));
}

TEST_F(SmallWindow, NumbersAreKeptAtTheFieldsDecimals) {
    struct Case {
        const char* field;
        double value;
        const char* text;
    };
    for (const Case& c : {Case{"price", 10.005, "10,01"}, Case{"price", -2.675, "-2,68"},
                          Case{"price", 0.004, "0,00"}, Case{"amount", 1.23456, "1,2346"},
                          Case{"amount", 1234567.5, "1234567,5000"}}) {
        w.setNumber(c.field, c.value);
        EXPECT_EQ(w.text(c.field), c.text) << c.field << " " << c.value;
    }
    w.setNumber("price", 10.005);
    EXPECT_DOUBLE_EQ(w.number("price"), 10.01);
}

TEST_F(SmallWindow, TypedNumberIsNormalisedWhenTheFieldIsLeft) {
    w.userFocus("price");
    w.userText("price", "12,3");
    w.userFocus("b");
    EXPECT_EQ(w.text("price"), "12,30");
}

TEST_F(SmallWindow, KeysReachPreviewThenControlThenTheText) {
    std::vector<std::string> seen;
    w.onKeyPreview([&](Key& k) {
        seen.push_back("preview " + keyName(k));
        if (k.isChar("x")) k.discard();
    });
    w.onKeyPress("a", [&](Key& k) {
        seen.push_back("control " + keyName(k));
        if (k.isChar(".")) k.ch = ",";
    });
    w.userKey("a", Key::character("1"));
    w.userKey("a", Key::character("."));
    w.userKey("a", Key::character("x"));
    w.userKey("a", Key::character("5"));
    w.userKey("a", Key::of(Key::Backspace));
    EXPECT_EQ(w.text("a"), "1,");
    EXPECT_EQ(seen, (std::vector<std::string>{"preview 1", "control 1", "preview .", "control .",
                                              "preview x", "preview 5", "control 5",
                                              "preview Backspace", "control Backspace"}));
}

// Every preview sees the key in the order bound until one uses it up; a key used up by
// a preview reaches neither a later preview nor the control.
TEST_F(SmallWindow, KeyPreviewsRunInBindingOrderUntilOneUsesTheKey) {
    std::vector<std::string> seen;
    w.onKeyPreview([&](Key& k) {
        seen.push_back("first " + keyName(k));
        if (k.code == Key::Esc) k.discard();
        if (k.isChar("a")) k.ch = "b";  // what the first changes the second sees
    });
    w.onKeyPreview([&](Key& k) {
        seen.push_back("second " + keyName(k));
        if (k.code == Key::F5) k.discard();
    });
    w.onKeyPress("a", [&](Key& k) { seen.push_back("control " + keyName(k)); });
    struct Case {
        Key key;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {Key::character("1"), {"first 1", "second 1", "control 1"}},
        {Key::character("a"), {"first a", "second b", "control b"}},
        {Key::of(Key::Esc), {"first Esc"}},
        {Key::of(Key::F5), {"first F5", "second F5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(keyName(c.key));
        seen.clear();
        w.userKey("a", c.key);
        EXPECT_EQ(seen, c.seen);
    }
    EXPECT_EQ(w.text("a"), "1b");
}

TEST_F(SmallWindow, TypingReplacesASelectedText) {
    w.setText("a", "1234");
    w.selectAll("a");
    w.userKey("a", Key::character("9"));
    EXPECT_EQ(w.text("a"), "9");
}

TEST_F(SmallWindow, OnlyTheFirstKeyReplacesASelectedTextTheNextOnesAppend) {
    struct Case {
        const char* shown;
        std::vector<Key> keys;
        const char* typed;
    };
    const Key backspace = Key::of(Key::Backspace);
    const Case cases[] = {
        {"8", {Key::character("8"), Key::character("1")}, "81"},  // the first key is the text
        {"4", {Key::character("1"), Key::character("2"), Key::character("3")}, "123"},
        {"77", {backspace, Key::character("5"), Key::character("6")}, "56"},
        {"", {Key::character("3"), Key::character("3")}, "33"},
        {"90", {Key::character("9"), backspace, Key::character("1")}, "1"},
    };
    for (const Case& c : cases) {
        w.setText("a", c.shown);
        w.userFocus("a");
        w.selectAll("a");
        for (const Key& k : c.keys) w.userKey("a", k);
        EXPECT_EQ(w.text("a"), c.typed) << "over " << c.shown;
        EXPECT_FALSE(w["a"].allSelected) << "over " << c.shown;
    }
}

// A field entered by the keyboard (Tab, a key that moves on or back, a shortcut) or by the
// program has its whole text selected, so the first key typed replaces it. A mouse click
// puts the caret where it lands, even in the field that had the focus; the model keeps no
// caret, so what is typed after a click goes at the end of the text.
TEST_F(SmallWindow, AFieldEnteredByKeysOrTheProgramIsSelectedAndOneClickedIsNot) {
    struct Case {
        const char* how;
        std::function<void()> enter;
        const char* typed;
    };
    const Case cases[] = {
        {"Tab from the field before",
         [&] {
             w.setFocus("a");
             w.focusNext();
         },
         "61"},
        {"back from the field after",
         [&] {
             w.setFocus("b");
             w.focusNext(false);
         },
         "61"},
        {"the program", [&] { w.setFocus("price"); }, "61"},
        {"a shortcut", [&] { w.userFocus("price"); }, "61"},
        {"a click", [&] { w.userFocus("price", FocusBy::Mouse); }, "32,9061"},
        {"a click after Tab",
         [&] {
             w.setFocus("a");
             w.focusNext();
             w.userFocus("price", FocusBy::Mouse);
         },
         "32,9061"},
        {"a click, then away and back by Tab",
         [&] {
             w.userFocus("price", FocusBy::Mouse);
             w.focusNext();
             w.focusNext(false);
         },
         "61"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        w.setFocus("box");
        w.setText("price", "32,90");
        c.enter();
        ASSERT_EQ(w.focused(), "price");
        for (const char* k : {"6", "1"}) w.userKey("price", Key::character(k));
        EXPECT_EQ(w.text("price"), c.typed);
    }
}

// The selection belongs to the field that has the focus: leaving a field ends it, and
// only text inputs take one (a combo box entered by Tab does not).
TEST_F(SmallWindow, OnlyTheFocusedInputHoldsASelection) {
    controls::Builder more(w);
    more.combo("list", {"SIM", "NAO"});
    w.setItemIndex("list", 0);
    w.setText("a", "PNEU");
    w.setFocus("a");
    EXPECT_TRUE(w["a"].allSelected);
    w.focusNext();
    EXPECT_FALSE(w["a"].allSelected);
    w.setFocus("r2");
    w.focusNext();
    ASSERT_EQ(w.focused(), "list");
    EXPECT_FALSE(w["list"].allSelected);
    // An empty field has nothing to select.
    w.setText("b", "");
    w.setFocus("b");
    EXPECT_FALSE(w["b"].allSelected);
}

// An enter handler sees its field already selected, and one that writes a new text into
// its own field leaves that text unselected, as a text put into a field always is.
TEST_F(SmallWindow, TheSelectionIsMadeBeforeTheEnterHandlerRuns) {
    bool seenSelected = false;
    w.onEnter("a", [&] { seenSelected = w["a"].allSelected; });
    w.onEnter("b", [&] { w.setText("b", "novo"); });
    w.setText("a", "12");
    w.setText("b", "30");
    w.setFocus("a");
    EXPECT_TRUE(seenSelected);
    w.setFocus("b");
    EXPECT_FALSE(w["b"].allSelected);
    w.userKey("b", Key::character("1"));
    EXPECT_EQ(w.text("b"), "novo1");
}

TEST_F(SmallWindow, ARefusedKeyLeavesTheSelectionForTheNextOne) {
    w.onKeyPress("a", [](Key& k) {
        if (!k.isDigit()) k.discard();
    });
    w.setText("a", "8");
    w.selectAll("a");
    for (const char* k : {"x", "8", "1"}) w.userKey("a", Key::character(k));
    EXPECT_EQ(w.text("a"), "81");
}

TEST_F(SmallWindow, ErrorsEscapingAHandlerGoToTheErrorHandler) {
    std::vector<std::string> errors;
    w.setErrorHandler(
        [&](const std::exception& e) { errors.push_back(errorTypeName(e) + ": " + e.what()); });
    w.onClick("box", [] { divide(1, 0); });
    w.userClick("box");
    w.onEnter("b", [] { throw std::runtime_error("plain"); });
    w.userFocus("b");
    EXPECT_EQ(errors, (std::vector<std::string>{"EZeroDivide: Floating point division by zero",
                                                "Exception: plain"}));
    // The window stays usable: the box kept its tick and the focus moved.
    EXPECT_TRUE(w.checked("box"));
    EXPECT_EQ(w.focused(), "b");
}

TEST_F(SmallWindow, MisspeltControlIsAProgrammingError) {
    EXPECT_THROW(w.setText("nope", "1"), std::logic_error);
    Control again;
    again.name = "a";
    EXPECT_THROW(w.add(again), std::logic_error);
}

TEST_F(SmallWindow, DisabledControlsTakeNoUserInput) {
    w.setEnabled("box", false);
    w.userClick("box");
    w.setEnabled("a", false);
    w.userText("a", "typed");
    EXPECT_FALSE(w.checked("box"));
    EXPECT_EQ(w.text("a"), "");
}

}  // namespace
