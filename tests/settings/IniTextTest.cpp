// Reading and changing the text of a settings file as Windows profile files are read.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "workbench/settings/IniError.h"
#include "workbench/settings/IniText.h"

namespace valtriq::settings {
namespace {

TEST(IniText, FindsAKeyAsWindowsProfileFilesDo) {
    struct Case {
        const char* what;
        const char* text;
        const char* section;
        const char* key;
        // nullopt means that the key was not found; an empty string means that it is there with
        // nothing after the equals sign.
        std::optional<std::string> value;
    };
    // Some rows pin down less obvious rules. A section written twice is searched in both places,
    // so B is found in the later [db], while B=0 under [X] is passed over. "[X" without its
    // bracket does not end [DB]. For a key written twice the first line counts, even when its
    // value is empty. C3 87 and C3 A7 are the capital and small c with cedilla, which stay
    // different because only ASCII letters are folded.
    const Case cases[] = {
        {"plain", "[DB]\nA=1", "DB", "A", "1"},
        {"any case", "[db]\nsuporte=x", "DB", "SUPORTE", "x"},
        {"blanks around names and value", "  [ DB ]  \n  A  =  1 2  \n", "DB", "A", "1 2"},
        {"tabs too", "\t[DB]\t\n\tA\t=\t1\t", "DB", "A", "1"},
        {"CR LF", "[DB]\r\nA=1\r\nB=2\r\n", "DB", "A", "1"},
        {"lone CR", "[DB]\rA=1\rB=2", "DB", "B", "2"},
        {"commented out", "[DB]\n;A=1\n", "DB", "A", std::nullopt},
        {"comment after blanks", "[DB]\n   ; A=1\n", "DB", "A", std::nullopt},
        {"a comment does not end the section", "[DB]\n; note\nA=1", "DB", "A", "1"},
        {"in another section", "[X]\nA=1\n[DB]\nB=2", "DB", "A", std::nullopt},
        {"before any section", "A=1\n[DB]\n", "DB", "A", std::nullopt},
        {"first line wins", "[DB]\nA=1\na=2", "DB", "A", "1"},
        {"section written twice", "[DB]\nA=1\n[X]\nB=0\n[db]\nB=2", "DB", "B", "2"},
        {"empty value is a value", "[DB]\nA=\nA=1", "DB", "A", ""},
        {"equals sign in the value", "[DB]\nA=x=y", "DB", "A", "x=y"},
        {"line without equals sign", "[DB]\nno equals sign\nA=1", "DB", "A", "1"},
        {"blank inside a key", "[DB]\nLT GIRVA = 1", "DB", "LT GIRVA", "1"},
        {"text after the bracket", "[DB] ; stores\nA=1", "DB", "A", "1"},
        {"header without bracket is no header", "[DB]\n[X\nA=1", "DB", "A", "1"},
        {"ASCII case only", "[DB]\n\xC3\x87=1", "DB", "\xC3\xA7", std::nullopt},
        {"empty text", "", "DB", "A", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IniText ini(c.text);
        EXPECT_EQ(ini.find(c.section, c.key), c.value);
        // The fallback stands in for a missing key only: "A=" reads as an empty string, not as
        // "fallback".
        EXPECT_EQ(ini.readString(c.section, c.key, "fallback"), c.value.value_or("fallback"));
    }
}

TEST(IniText, IntegersAreTheLeadingDigitsOrTheFallback) {
    struct Case {
        const char* value;
        int expected;
    };
    // The fallback is -1 here. Reading stops at the first character that is no digit, so "0x10"
    // gives 0 and "1,5" gives 1. With no digit right after the optional sign, as in "- 5", the
    // fallback comes back. So it does for 2147483648, one more than INT_MAX: the number is neither
    // clamped nor wrapped.
    const Case cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"-5", -5},
        {"+7", 7},
        {"0x10", 0},
        {"1,5", 1},
        {"abc", -1},
        {"", -1},
        {"-", -1},
        {"- 5", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -1},
        {"99999999999999999999", -1},
    };
    for (const Case& c : cases) {
        // For the empty value the key is still present, yet the integer falls back, unlike
        // readString.
        const IniText ini(std::string("[LINHA]\nCabecalho = ") + c.value + "\n");
        EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", -1), c.expected) << c.value;
    }
    // Another fallback, with the key missing altogether, shows that the caller's number is what
    // comes back.
    EXPECT_EQ(IniText("[LINHA]\n").readInteger("LINHA", "Cabecalho", 42), 42);
}

TEST(IniText, ListsSectionsAndKeysOnceEachAsFirstWritten) {
    // k=0 stands before any section and "=4" has no name, so neither is listed. [LINHA] repeats
    // [Linha] in another case: its cabecalho is a duplicate, but its X joins the keys of the
    // first.
    const IniText ini("k=0\n[Linha]\nCabecalho=1\n[ABA]\nAba=1\n[LINHA]\ncabecalho=2\nX=3\n=4\n");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Linha", "ABA"}));
    EXPECT_EQ(ini.keys("linha"), (std::vector<std::string>{"Cabecalho", "X"}));
    // A section that does not exist has no keys; asking for them is not an error.
    EXPECT_TRUE(ini.keys("COMPRAS").empty());
}

TEST(IniText, WritingAKeyChangesOnlyItsLine) {
    struct Case {
        const char* what;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
        // Kept apart from value because reading strips blanks: " B " is written as given and reads
        // back as "B".
        const char* readBack;
    };
    // A new key goes after the last entry of its section, before any blank line or comment leading
    // to the next. An existing key is changed where reading finds it, even in a second [a]; a
    // missing one goes to the first [A]. New lines take the file's own break, CR LF when the text
    // is empty, and a last line without a break gets one before anything is added. Blanks after
    // the old value are dropped.
    const Case cases[] = {
        {"value replaced", "[A]\r\nx=1\r\ny=2\r\n", "A", "x", "9", "[A]\r\nx=9\r\ny=2\r\n", "9"},
        {"key as written, blanks before the value kept", "; top\n[A]\n  X = 1  \n", "a", "x", "2",
         "; top\n[A]\n  X = 2\n", "2"},
        {"new key after the section's last line", "[A]\nx=1\n\n; next\n[B]\ny=2\n", "A", "z", "3",
         "[A]\nx=1\nz=3\n\n; next\n[B]\ny=2\n", "3"},
        {"new key in an empty section", "[A]\n[B]\n", "A", "z", "3", "[A]\nz=3\n[B]\n", "3"},
        {"new section at the end", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n", "2"},
        {"last line without a break", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n", "2"},
        {"new lines break as the file does", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n",
         "2"},
        {"empty file", "", "LINHA", "Cabecalho", "1", "[LINHA]\r\nCabecalho=1\r\n", "1"},
        {"the line reading finds", "[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "y", "3",
         "[A]\nx=1\n[B]\n[a]\ny=3\n", "3"},
        {"missing key goes to the first of two sections", "[A]\nx=1\n[B]\n[A]\n", "A", "y", "3",
         "[A]\nx=1\ny=3\n[B]\n[A]\n", "3"},
        {"empty value", "[A]\nx=1\n", "A", "x", "", "[A]\nx=\n", ""},
        {"value written as given, read without its blanks", "[A]\n", "A", "x", " B ",
         "[A]\nx= B \n", "B"},
        {"a value with blanks of its own replaces the blanks before the old one", "[A]\nx =  C\n",
         "A", "x", " B ", "[A]\nx = B \n", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniText ini(c.before);
        ini.write(c.section, c.key, c.value);
        EXPECT_EQ(ini.text(), c.after);
        // Parsed afresh from the written text, so the check does not lean on what the first object
        // holds in memory.
        EXPECT_EQ(IniText(ini.text()).find(c.section, c.key), c.readBack);
    }
}

TEST(IniText, WritingTheSameValueAgainChangesNothing) {
    // Blanks are the risk: if a write kept the blanks before the old value and then added those of
    // " 2 ", the line would grow with each call. The texts cover a key that is there, one with
    // blanks before its value, a section without the key, and no text.
    for (const char* value : {"2", " 2 ", "", "\t2"}) {
        for (const char* before : {"[A]\nx=1\n", "[A]\nx =  1\n", "[A]\n", ""}) {
            IniText ini(before);
            ini.write("A", "x", value);
            // The first write may change the text; only the second has to leave it alone.
            const std::string once = ini.text();
            ini.write("A", "x", value);
            EXPECT_EQ(ini.text(), once) << "[" << value << "] over " << before;
        }
    }
}

TEST(IniText, RefusesNamesAndValuesThatWouldNotReadBack) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each would be read as something else. Blanks around a name are stripped, so " A" could never
    // match; "A]" would close its header early; "k=" would be cut at the equals sign; ";k" would
    // turn into a comment. A line break, a lone CR included, would split the entry in two.
    const Case cases[] = {
        {"", "k", "v"},   {" A", "k", "v"},  {"A]", "k", "v"},   {"A\nB", "k", "v"},
        {"A", "", "v"},   {"A", " k", "v"},  {"A", "k=", "v"},   {"A", "[k", "v"},
        {"A", ";k", "v"}, {"A", "k\r", "v"}, {"A", "k", "a\nb"}, {"A", "k", "a\rb"},
    };
    const std::string before = "[A]\r\nk=1\r\n";
    for (const Case& c : cases) {
        IniText ini(before);
        EXPECT_THROW(ini.write(c.section, c.key, c.value), IniFileError)
            << "[" << c.section << "] " << c.key << "=" << c.value;
        // The refusal has to come before any change, so that a caller who catches the error still
        // holds the old text.
        EXPECT_EQ(ini.text(), before);
    }
}

}  // namespace
}  // namespace valtriq::settings
