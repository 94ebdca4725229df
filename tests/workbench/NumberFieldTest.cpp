// A numeric field of the window model takes a number and nothing else, key by key and as a
// whole text put in by the screen (a paste, an input method).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Builder.h"
#include "model/Window.h"

using namespace valtriq;

namespace {

struct NumberField : ::testing::Test {
    Window w{"test"};
    void SetUp() override {
        controls::Builder b(w);
        b.number("price", 2);
        b.number("quantity", 0);
        b.number("balance", 2).acceptsMinus = true;
        b.edit("name");
    }
    void type(const char* field, const std::string& keys) {
        w.userFocus(field);
        w.setText(field, "");
        // One key per character; é and ½ are one key each.
        for (std::size_t i = 0; i < keys.size();) {
            std::size_t n = 1;
            while (i + n < keys.size() && (static_cast<unsigned char>(keys[i + n]) & 0xC0) == 0x80)
                ++n;
            w.userKey(field, Key::character(keys.substr(i, n)));
            i += n;
        }
    }
};

TEST_F(NumberField, KeysLetThroughDigitsOneCommaAndAMinusWhereAllowed) {
    struct Case {
        const char* field;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"price", "12.5", "12,5"},  // the full stop types the decimal comma
        {"price", "12,5", "12,5"},
        {"price", "1a2Bé½3", "123"},
        {"price", "1,2,3", "1,23"},  // one comma
        {"price", "1.2.3", "1,23"},
        {"price", ",5", ",5"},
        {"price", "-5", "5"},  // no minus in a field that takes none
        {"price", "1e5 7+", "157"},
        {"quantity", "1.5", "1,5"},  // rounded when the field is left, not refused
        {"balance", "-5,5", "-5,5"},
        {"balance", "5-", "5"},  // only where the number starts
        {"balance", "--5", "-5"},
        {"name", "a1.-", "a1.-"},  // a text field takes what is typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.keys);
        type(c.field, c.keys);
        EXPECT_EQ(w.text(c.field), c.text);
    }
}

TEST_F(NumberField, ARefusedKeyLeavesTheSelectedTextToTheNext) {
    w.userFocus("price");
    w.setText("price", "9,99");
    w.selectAll("price");
    w.userKey("price", Key::character("x"));
    EXPECT_EQ(w.text("price"), "9,99");
    EXPECT_TRUE(w["price"].allSelected);
    // A comma over the selection is the first comma of the new text; a minus is refused
    // there as everywhere in this field.
    w.userKey("price", Key::character("-"));
    w.userKey("price", Key::character(","));
    w.userKey("price", Key::character("5"));
    EXPECT_EQ(w.text("price"), ",5");
    w.setText("balance", "3,00");
    w.selectAll("balance");
    w.userKey("balance", Key::character("-"));
    EXPECT_EQ(w.text("balance"), "-");
}

TEST_F(NumberField, AWholeTextIsTakenWhenItIsANumberAndLeavesTheFieldOtherwise) {
    struct Case {
        const char* field;
        const char* put;
        const char* text;  // what the field then holds
    };
    const Case cases[] = {
        {"price", "12,5", "12,5"},
        {"price", "1.234,56", "1234,56"},  // as the window shows money
        {"price", "1.234.567", "1234567"},
        {"price", "12.5", "12,5"},  // a lone full stop is the decimal comma, as typed
        {"price", " 7 ", "7"},
        {"price", "", ""},
        {"price", "12,", "12,"},
        {"price", "abc", "3,00"},
        {"price", "12,5x", "3,00"},
        {"price", "1,2,3", "3,00"},
        {"price", "1.2.3", "3,00"},
        {"price", "12.34,5", "3,00"},
        {"price", "1e5", "3,00"},
        {"price", "½", "3,00"},
        {"price", "-5", "3,00"},
        {"price", "5-", "3,00"},
        {"price", "R$ 5", "3,00"},
        {"balance", "-5,25", "-5,25"},
        {"balance", "--5", "3,00"},
        {"name", "R$ 5", "R$ 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.put + "\"");
        w.setText(c.field, "3,00");
        w.userText(c.field, c.put);
        EXPECT_EQ(w.text(c.field), c.text);
    }
}

}  // namespace
