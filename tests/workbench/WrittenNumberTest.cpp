// A numeric field keeps a number written into it as that number and makes its text when the
// text is read. Whatever is written or typed, the text read, the number read back, the
// texts an observer sees and the change handlers that run are those of the field that kept
// its value as text: the text formatted from the rounded value, the number parsed from it.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Builder.h"
#include "model/NumberText.h"
#include "model/Window.h"

using namespace valtriq;

namespace {

// The field as it was: the text written from the rounded value, the number read from it.
struct TextField {
    std::string text;
    double number;
};
TextField readAsText(const std::string& text) {
    return {text, parseNumber(text).value_or(0.0)};
}
TextField writtenAsText(double value, int decimals) {
    return readAsText(formatFixed(roundDecimalsOnDigits(value, decimals), decimals));
}

std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}
std::string shown(double v) {
    std::ostringstream s;
    s << std::setprecision(17) << v;
    return s.str();
}

// Halves of the decimal form, negatives, ties typed as "0,005", values beyond the range
// kept as numbers, the largest and smallest doubles, and what is no number at all.
std::vector<double> writtenValues() {
    std::vector<double> v = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             7.5,
                             0.125,
                             2.675,
                             -2.675,
                             1.005,
                             10.005,
                             -10.005,
                             0.005,
                             -0.005,
                             0.0049999,
                             0.0005,
                             0.00005,
                             1.23455,
                             99.9995,
                             1234.5675,
                             0.004,
                             -0.004,
                             12.3,
                             12.30000000001,
                             200.0 / 3,
                             -1e-9,
                             1e-20,
                             5e-324,
                             123456789.125,
                             1234567.5,
                             123456789012.345,
                             9999999999999.995,
                             99999999999999.5,
                             999999999999999.9,
                             999999999999999.875,
                             1e15,
                             -1e15,
                             1e16 + 2,
                             1e20,
                             -1e300,
                             1.7976931348623157e308,
                             -1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (int d = 1; d <= 5; ++d)
        for (int k : {0, 1, 4, 5, 9, 10, 99, 1234, 99999}) {
            const std::string tie = std::to_string(k) + "5e-" + std::to_string(d);
            v.push_back(*parseNumber(tie));
            v.push_back(-*parseNumber(tie));
        }
    // Amounts as the steps make them: rates of prices.
    for (double rate : {1.65, 7.6, 12.0, 17.0, 3.5, 0.65})
        for (double price : {199.9, 0.35, 1234.56, 87.125}) v.push_back(rate / 100 * price);
    return v;
}

struct WrittenNumbers : ::testing::Test {
    // The decimals of each field; a label takes a number at two.
    struct Field {
        const char* name;
        int decimals;
    };
    static constexpr Field kFields[] = {{"whole", 0},  {"price", 2},   {"factory", 3},
                                        {"amount", 4}, {"caption", 2}, {"balance", 2}};

    struct Seen : WindowObserver {
        std::vector<std::string> texts;
        void controlChanged(const Control& c) override { texts.push_back(c.name + " " + c.text); }
        void focusChanged(const std::string&) override {}
    };

    Window w{"test"};
    Seen seen;
    std::vector<std::string> changes;

    void SetUp() override {
        controls::Builder b(w);
        b.number("whole", 0);
        b.number("price", 2);
        b.number("factory", 3);
        b.number("amount", 4);
        b.label("caption");
        b.number("balance", 2).acceptsMinus = true;
        b.edit("other");
        for (const Field& f : kFields) {
            const std::string name = f.name;
            w.onChange(name, [this, name] { changes.push_back(name + " " + w.text(name)); });
        }
        w.setObserver(&seen);
    }
    void TearDown() override { w.setObserver(nullptr); }
};

// Read in either order after the write: the number first, then the text, or the other way.
TEST_F(WrittenNumbers, WrittenNumberReadsBackAsTheTextFieldDid) {
    for (const Field& f : kFields)
        for (double v : writtenValues())
            for (bool numberFirst : {true, false}) {
                SCOPED_TRACE(std::string(f.name) + " " + shown(v) +
                             (numberFirst ? " number first" : " text first"));
                w.setText(f.name, "x");
                w.setNumber(f.name, v);
                const TextField expected = writtenAsText(v, f.decimals);
                double number = 0;
                std::string text;
                if (numberFirst) {
                    number = w.number(f.name);
                    text = w.text(f.name);
                } else {
                    text = w.text(f.name);
                    number = w.number(f.name);
                }
                EXPECT_EQ(text, expected.text);
                EXPECT_EQ(bits(number), bits(expected.number))
                    << shown(number) << " against " << shown(expected.number);
                EXPECT_EQ(w[f.name].text, expected.text);
            }
}

// Writing one value after another: the observer sees the new text and the change handler
// runs exactly when the text changes, as it did when the text was compared.
TEST_F(WrittenNumbers, ObserversAndChangeHandlersSeeTheTextsTheTextFieldShowed) {
    const std::vector<double> values = writtenValues();
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.name);
        w.setText(f.name, "");
        seen.texts.clear();
        changes.clear();
        std::vector<std::string> expected;
        std::string previous;
        // Every value twice over, and each next to its neighbour in the list: equal texts
        // from different values (10.005 and 10.01) and the same value again.
        for (std::size_t i = 0; i < values.size(); ++i)
            for (double v : {values[i], values[i], values[(i + 1) % values.size()]}) {
                w.setNumber(f.name, v);
                const std::string text = writtenAsText(v, f.decimals).text;
                if (text != previous) expected.push_back(std::string(f.name) + " " + text);
                previous = text;
            }
        EXPECT_EQ(seen.texts, expected);
        EXPECT_EQ(changes, expected);
    }
}

// Typing still goes through the text: the field reads what it took of the typed text (its
// key filter decides what that is) as a number; leaving it writes the text at the field's
// decimals; a number written over a typed text changes the field only when its text
// differs from the typed one.
TEST_F(WrittenNumbers, TypedTextIsReadAsTheTextFieldReadIt) {
    const char* typed[] = {
        "10,005", "1.234,565", "-0,005", "12,3",   "12,30", "0",      "-0",
        "abc",    "",          " 7 ",    "1e3",    "2,675", "0,0049", "99999999999999,5",
        "1E+20",  "1.0.0,5,",  "1,",     "-12,345"};
    for (const Field& f : {kFields[0], kFields[1], kFields[3], kFields[5]})
        for (const char* t : typed) {
            SCOPED_TRACE(std::string(f.name) + " typed '" + t + "'");
            w.userFocus("other");
            w.userFocus(f.name);
            w.setText(f.name, "x");  // a text, not a written number, is what the typing replaces
            w.userText(f.name, t);
            const std::string shown = w.text(f.name);
            const TextField asTyped = readAsText(shown);
            EXPECT_EQ(bits(w.number(f.name)), bits(asTyped.number));

            w.userFocus("other");
            const std::optional<double> value = parseNumber(shown);
            const TextField left = value ? writtenAsText(*value, f.decimals) : asTyped;
            EXPECT_EQ(w.text(f.name), left.text);
            EXPECT_EQ(bits(w.number(f.name)), bits(left.number));

            w.userFocus(f.name);
            w.setText(f.name, "x");
            w.userText(f.name, t);
            ASSERT_EQ(w.text(f.name), shown);
            changes.clear();
            w.setNumber(f.name, asTyped.number);
            const TextField written = writtenAsText(asTyped.number, f.decimals);
            EXPECT_EQ(changes.size(), written.text == shown ? 0u : 1u);
            EXPECT_EQ(w.text(f.name), written.text);
            EXPECT_EQ(bits(w.number(f.name)), bits(written.number));
        }
}

// The same value written at other decimals is another text.
TEST_F(WrittenNumbers, SameValueAtOtherDecimalsIsANewText) {
    w.setNumber("price", 12.5);
    w.modify("price", [](Control& c) { c.decimals = 3; });
    changes.clear();
    w.setNumber("price", 12.5);
    EXPECT_EQ(changes, std::vector<std::string>{"price 12,500"});
}

// Keys typed one by one into a field that held a written number append to its text.
TEST_F(WrittenNumbers, KeysTypedAfterAWrittenNumberAppendToItsText) {
    w.setNumber("price", 10.005);
    w.userFocus("price", FocusBy::Mouse);  // a click: no selection for the keys to replace
    for (const char* k : {"5", ","}) w.userKey("price", Key::character(k));
    w.userKey("price", Key::of(Key::Backspace));
    w.userKey("price", Key::character("7"));
    EXPECT_EQ(w.text("price"), "10,017");
    EXPECT_EQ(w.number("price"), *parseNumber("10,017"));
    w.userFocus("other");
    EXPECT_EQ(w.text("price"), "10,02");
}

}  // namespace
