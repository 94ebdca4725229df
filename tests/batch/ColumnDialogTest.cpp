// The column-layout dialog without a screen: filling it from a layout in its order, the
// rule boxes, "Limpar", the keys, and confirming or cancelling against config_columns.ini.

#include "batch/forms/TFormConfig.h"

#include <fstream>

#include <gtest/gtest.h>

#include "model/ScriptedInteraction.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

// Binary mode keeps each "\r\n" as given, so later comparisons byte for byte hold on every
// platform. The stream is a temporary: it is flushed and closed at the end of the statement,
// before the dialog reads the file.
void writeAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Sends one key event per byte, so the field's own filter sees every character as when typing. Use
// it with ASCII text only: a letter such as "ç" takes two bytes in UTF-8 and would arrive as two
// broken keys.
void type(Window& w, const std::string& field, const std::string& keys) {
    for (char c : keys) w.userKey(field, Key::character(std::string(1, c)));
}

// The members are built in the order they stand: the path needs the folder, the dialog needs both
// the interaction and the path, and w refers into the dialog. Moving one up would use another
// before it exists. The file itself is not created here; a test that needs one writes it first.
struct ColumnDialog : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "config_columns.ini";
    ScriptedInteraction io;
    TFormConfig dialog{io, file};
    Window& w = dialog.w;

    // What the dialog shows for the layout the file holds, as the import opens it.
    void open() {
        // Starts from a fresh layout each time. When there is no file, loading leaves it
        // untouched, so the dialog then shows the defaults of ColumnLayout itself.
        ColumnLayout layout;
        LoadColumnLayout(file, layout);
        dialog.Fill(layout);
    }
    // Six names for each price column, in the order of configColumns().
    std::vector<std::string> priceFields() const {
        std::vector<std::string> r;
        for (const ConfigColumn& c : configColumns())
            for (int i = 1; i <= 6; ++i) r.emplace_back(c.price(i).name());
        return r;
    }
    // Found by asking the window for its edit controls rather than from a list, so a new letter
    // field is picked up here and changes the count checked below. The two number fields are left
    // out because they open with "0", not empty.
    std::vector<std::string> letterFields() const {
        std::vector<std::string> r;
        for (const std::string& n : w.controlNames()) {
            const Control& c = w[n];
            if (c.kind == ControlKind::Edit && n != "eCabecalho" && n != "eAba") r.push_back(n);
        }
        return r;
    }
};

TEST_F(ColumnDialog, BeforeTheFileExistsItOpensWithZerosNoLettersAndEveryRuleOnCalculo) {
    open();
    EXPECT_EQ(w.text("eCabecalho"), "0");
    EXPECT_EQ(w.text("eAba"), "0");
    // 14 single letters (code, company, origin, six flags, ABC, three purchase notes, Obs), 36
    // prices (six groups of six), 4 quantities (50 000 to 80 000) and 5 in/out marks (50 000 to 90
    // 000).
    EXPECT_EQ(letterFields().size(), 14u + 36u + 4u + 5u);
    for (const std::string& n : letterFields()) EXPECT_EQ(w.text(n), "") << n;
    for (const ConfigColumn& c : configColumns()) {
        EXPECT_EQ(w[c.rule()].itemIndex, RuleCalculo) << c.rule();
        EXPECT_EQ(w.text(c.rule()), "Cálculo") << c.rule();
        // "Cálculo" takes one price: only "Preço 1" can be typed.
        EXPECT_TRUE(w[c.price(1)].enabled) << c.price(1);
        for (int i = 2; i <= 6; ++i) EXPECT_FALSE(w[c.price(i)].enabled) << c.price(i);
        if (c.hasTableMark()) {
            EXPECT_FALSE(w.checked(c.tableCheck())) << c.tableCheck();
        }
    }
}

// Gives all six groups the same price letters and the rule that opens all six fields. The quantity
// and mark letters stay empty, so a filled table shows its red box. HasPrices is set by hand
// because only loading from a file works it out from the letters.
ColumnLayout everyLetterSet() {
    ColumnLayout l;
    l.Cabecalho = 3;
    l.Aba = 2;
    for (TTabela& t : l.Tabelas) {
        t.Preco = {"E", "F", "G", "H", "I", "J"};
        t.RegraPrecoCalculo = RuleIndividual;
        t.HasPrices = true;
    }
    return l;
}

TEST_F(ColumnDialog, PrecoAnteriorForNormalPricesEmptiesAndDisablesEveryPriceField) {
    dialog.Fill(everyLetterSet());
    // Checked first, as otherwise fields that were shut from the start would pass the test below.
    for (const std::string& n : priceFields()) ASSERT_TRUE(w[n].enabled) << n;
    // One choice in the normal box is carried over to the boxes of the five tables, which then
    // empty and shut their own price fields.
    w.userSelectItem("eRegraNr", RulePrecoAnterior);
    for (const ConfigColumn& c : configColumns())
        EXPECT_EQ(w.text(c.rule()), "Preço Anterior") << c.rule();
    for (const std::string& n : priceFields()) {
        EXPECT_EQ(w.text(n), "") << n;
        EXPECT_FALSE(w[n].enabled) << n;
    }
    // A table may then take its own rule: its fields open again, empty.
    w.userSelectItem("eRegra50", RuleIndividual);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(w[configColumn(PriceGroup::T50000).price(i)].enabled);
    // The way back does not exist: opening one table leaves the normal prices shut.
    EXPECT_FALSE(w["eNrPreco1"].enabled);
}

// Filling must not behave like choosing the normal rule by hand: "Preço Anterior" for normal
// prices would otherwise overwrite the rules of the tables.
TEST_F(ColumnDialog, EachTableKeepsItsOwnRuleOverTheNormalOneWhenFilled) {
    ColumnLayout l = everyLetterSet();
    l.group(PriceGroup::Normal).RegraPrecoCalculo = RulePrecoAnterior;
    l.group(PriceGroup::T50000).RegraPrecoCalculo = RuleIndividual;
    l.group(PriceGroup::T70000).RegraPrecoCalculo = RuleCalculo;
    l.group(PriceGroup::T90000).RegraPrecoCalculo = 7;  // no rule the dialog knows
    dialog.Fill(l);
    EXPECT_EQ(w.text("eRegraNr"), "Preço Anterior");
    EXPECT_EQ(w.text("eNrPreco1"), "");
    EXPECT_EQ(w.text("eRegra50"), "Individual");
    EXPECT_EQ(w.text("e50Preco6"), "J");
    EXPECT_TRUE(w["e50Preco6"].enabled);
    EXPECT_EQ(w.text("e70Preco1"), "E");
    // The layout holds "F" for this price, but "Cálculo" takes the first price only, so the letter
    // is not shown and the field is shut.
    EXPECT_EQ(w.text("e70Preco2"), "");
    EXPECT_FALSE(w["e70Preco2"].enabled);
    EXPECT_EQ(w["eRegra90"].itemIndex, -1);
    EXPECT_EQ(w.text("e90Preco4"), "H");  // behaves like "Individual"
    EXPECT_TRUE(w["e90Preco4"].enabled);
}

TEST_F(ColumnDialog, TheRedBoxShowsATableWithPricesButNoInOutMark) {
    // In each group below the second value is the in/out mark and the third is HasPrices. The
    // layout goes straight to the dialog, since a mark of one blank would not survive being
    // written to the file and read back.
    ColumnLayout l;
    l.group(PriceGroup::T50000) = {{"E", "", "", "", "", ""}, "", true, 0, ""};
    l.group(PriceGroup::T60000) = {{"E", "", "", "", "", ""}, " ", true, 0, ""};
    l.group(PriceGroup::T70000) = {{"E", "", "", "", "", ""}, "K", true, 0, ""};
    l.group(PriceGroup::T80000) = {{"", "", "", "", "", ""}, "", false, 0, ""};
    dialog.Fill(l);
    EXPECT_TRUE(w.checked("eEntraTabela50"));
    EXPECT_TRUE(w.checked("eEntraTabela60"));  // a blank mark counts as none
    EXPECT_FALSE(w.checked("eEntraTabela70"));
    EXPECT_FALSE(w.checked("eEntraTabela80"));
    EXPECT_EQ(w["eEntraTabela50"].fontColour, colour::Red);
}

// The 50 000, 90 000 and normal columns are cleared; 60 000 has the same letters as 50 000 and is
// left alone, to show that a click reaches no neighbour.
TEST_F(ColumnDialog, LimparEmptiesItsColumnOnlyAndLeavesTheRules) {
    ColumnLayout l = everyLetterSet();
    for (PriceGroup g : {PriceGroup::T50000, PriceGroup::T60000}) {
        l.group(g).Quantidade = "Q";
        l.group(g).EntraSaiTabela = "S";
    }
    l.group(PriceGroup::T90000).EntraSaiTabela = "";
    dialog.Fill(l);
    ASSERT_TRUE(w.checked("eEntraTabela90"));
    w.userClick("btLimpar50");
    w.userClick("btLimpar90");
    w.userClick("btLimparNr");
    for (const char* cleared : {"e50Preco1", "e50Preco6", "eQuantidade50", "eEntraSaiTabela50",
                                "e90Preco3", "eNrPreco1", "eNrPreco6"})
        EXPECT_EQ(w.text(cleared), "") << cleared;
    // The mark was empty before the click as well. The box goes off because the table no longer
    // has prices.
    EXPECT_FALSE(w.checked("eEntraTabela90"));
    EXPECT_EQ(w.text("e60Preco1"), "E");
    EXPECT_EQ(w.text("eQuantidade60"), "Q");
    EXPECT_EQ(w.text("eEntraSaiTabela60"), "S");
    EXPECT_EQ(w.text("eRegra50"), "Individual");
}

TEST_F(ColumnDialog, LettersAreUpperCaseAndFourLongTheNumbersTakeDigitsAndTheFullStop) {
    open();
    // Five letters typed, four kept: the fifth is dropped and does not replace an earlier one.
    type(w, "eFlag1", "abcde");
    EXPECT_EQ(w.text("eFlag1"), "ABCD");
    w.userText("eFlag2", "ab");  // pasted
    EXPECT_EQ(w.text("eFlag2"), "AB");
    // Opening put "0" in the field, which would otherwise stay in front of what is typed.
    w.setText("eCabecalho", "");
    // Of these six keys the "a", the blank and the minus are refused, leaving "1.5"; Backspace
    // then takes the "5". The full stop passes here although the number must be whole, which is
    // checked on Ok.
    type(w, "eCabecalho", "1a.5 -");
    w.userKey("eCabecalho", Key::of(Key::Backspace));
    EXPECT_EQ(w.text("eCabecalho"), "1.");
}

TEST_F(ColumnDialog, EnterFollowsItsChainAndJumpsOverAFieldThatCannotBeTyped) {
    // The rules stand in the order normal, 70, 50, 60, 80, 90, which is not the order of the
    // layout's groups. 0 leaves only the first price open, 1 opens the second as well. Where from
    // and to are equal, Enter must leave the focus where it is.
    struct Case {
        const char* why;
        int normalRule, rule70, rule50, rule60, rule80, rule90;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"top of the chain", 1, 1, 1, 1, 1, 1, "eCabecalho", "eAba"},
        {"last flag to the rule", 1, 1, 1, 1, 1, 1, "eFlagAbc", "eRegraNr"},
        {"rule box to its first price", 1, 1, 1, 1, 1, 1, "eRegraNr", "eNrPreco1"},
        {"second normal price open", 1, 1, 1, 1, 1, 1, "eNrPreco1", "eNrPreco2"},
        {"second normal price shut", 0, 1, 1, 1, 1, 1, "eNrPreco1", "e70Preco1"},
        {"last normal price to the 70 000 rule", 1, 1, 1, 1, 1, 1, "eNrPreco6", "eRegra70"},
        {"70 000 second price shut", 1, 0, 1, 1, 1, 1, "e70Preco1", "e50Preco2"},
        {"70 000 mark to the 50 000 rule", 1, 1, 1, 1, 1, 1, "eEntraSaiTabela70", "eRegra50"},
        {"50 000 second price shut", 1, 1, 0, 1, 1, 1, "e50Preco1", "e60Preco2"},
        {"60 000 second price open", 1, 1, 1, 1, 1, 1, "e60Preco1", "e60Preco2"},
        {"60 000 second price shut", 1, 1, 1, 0, 1, 1, "e60Preco1", "e80Preco2"},
        {"80 000 second price shut", 1, 1, 1, 1, 0, 1, "e80Preco1", "e90Preco2"},
        {"90 000 open goes to 50 000", 1, 1, 1, 1, 1, 1, "e90Preco1", "e50Preco2"},
        {"50 000 second price shut: 90 000 goes nowhere", 1, 1, 0, 1, 1, 1, "e90Preco1",
         "e90Preco1"},
        {"no chain after 60 000 price 2", 1, 1, 1, 1, 1, 1, "e60Preco2", "e60Preco2"},
        {"purchase notes", 1, 1, 1, 1, 1, 1, "eCompras3", "eObs"},
    };
    for (const Case& c : cases) {
        ColumnLayout l;
        // Puts the rules into the order of Tabelas. In "70 000 second price shut" the 0 is the
        // second rule of the case but must land at index 3 here; copied straight across it would
        // shut the 50 000 prices instead.
        const int rules[] = {c.normalRule, c.rule50, c.rule60, c.rule70, c.rule80, c.rule90};
        for (int g = 0; g < kPriceGroupCount; ++g)
            l.Tabelas[static_cast<std::size_t>(g)].RegraPrecoCalculo = rules[g];
        // The same dialog serves all the cases, so each filling also has to open again what the
        // case before had shut.
        dialog.Fill(l);
        w.setFocus(c.from);
        // A field that is shut might not take the focus. Without this check the cases that expect
        // no move would prove nothing.
        ASSERT_EQ(w.focused(), c.from) << c.why;
        w.userKey(c.from, Key::of(Key::Enter));
        EXPECT_EQ(w.focused(), c.to) << c.why;
    }
}

TEST_F(ColumnDialog, OkWritesEveryKeyAsTheDialogHoldsItAndCloses) {
    // 5 is a rule the dialog does not know: no entry is selected, and Ok then writes -1 in its
    // place.
    writeAll(file, "[90000]\r\nRegraPrecoCalculo=5\r\n");
    open();
    // Runs while the dialog is shown, in place of the user. It returns None so that the answer can
    // come only from the click on btOk.
    io.onModal = [&](Window& shown) {
        shown.setText("eCabecalho", "2");
        shown.setText("eAba", "1");
        type(shown, "eFlag6", "f");
        type(shown, "eNrPreco1", "e ");  // stored as typed: no trimming
        shown.userClick("btOk");
        return Answer::None;
    };
    EXPECT_EQ(io.showModal(w), Answer::Ok);
    ColumnLayout read;
    LoadColumnLayout(file, read);
    EXPECT_EQ(read.Cabecalho, 2);
    EXPECT_EQ(read.Aba, 1);
    EXPECT_EQ(read.Flag[5], "F");
    EXPECT_EQ(read.group(PriceGroup::T90000).RegraPrecoCalculo, -1);  // no entry selected
    const std::string text = test::readFile(file);
    EXPECT_NE(text.find("Preco1=E"), std::string::npos);
    EXPECT_NE(text.find("Cabecalho=2"), std::string::npos);

    // Flag 6 comes back the next time the dialog opens.
    TFormConfig again(io, file);
    ColumnLayout layout;
    LoadColumnLayout(file, layout);
    again.Fill(layout);
    EXPECT_EQ(again.w.text("eFlag6"), "F");
}

TEST_F(ColumnDialog, EscOrCancelarAfterEditingLeaveTheFileByteForByte) {
    // The comment, the accented letter and the blanks around "=" are things a rewrite could easily
    // change, so comparing the whole text reveals any write.
    const std::string before =
        "; escrito à mão\r\n[LINHA]\r\nCabecalho = 4\r\n[COLUNA]\r\nCodigo=B\r\n";
    writeAll(file, before);
    // Esc is tried from an edit field and from a rule box, as each control gets the key itself;
    // the third way is the button.
    const std::function<void(Window&)> ways[] = {
        [](Window& d) { d.userKey("eFlag2", Key::of(Key::Esc)); },
        [](Window& d) { d.userKey("eRegra70", Key::of(Key::Esc)); },
        [](Window& d) { d.userClick("Button2"); },
    };
    for (const auto& cancel : ways) {
        TFormConfig d(io, file);
        ColumnLayout layout;
        LoadColumnLayout(file, layout);
        d.Fill(layout);
        io.onModal = [&](Window& shown) {
            // Both a letter and a rule are changed before cancelling, so there is something that
            // could wrongly reach the file.
            shown.userText("eCodigo", "Z");
            shown.userSelectItem("eRegraNr", RulePrecoAnterior);
            cancel(shown);
            return Answer::Ok;  // the script would say Ok: the window's own answer counts
        };
        EXPECT_EQ(io.showModal(d.w), Answer::Cancel);
        EXPECT_EQ(test::readFile(file), before);
    }
}

TEST_F(ColumnDialog, AHeaderLineOrWorksheetThatIsNoWholeNumberKeepsTheDialogOpen) {
    struct Case {
        const char* header;
        const char* sheet;
        const char* message;
        const char* focus;
    };
    // "1.5" can be typed but is no whole number. 99999999999 is all digits but far above
    // 2147483647, the largest a 32-bit number holds. Each message names the field and quotes its
    // text, and the focus goes to that field.
    const Case cases[] = {
        {"1.5", "1", "Linha Cabeçalho: '1.5' is not a valid integer value", "eCabecalho"},
        {"", "1", "Linha Cabeçalho: '' is not a valid integer value", "eCabecalho"},
        {"2", "", "Número da Aba: '' is not a valid integer value", "eAba"},
        {"2", "99999999999", "Número da Aba: '99999999999' is not a valid integer value", "eAba"},
    };
    const std::string before = "[COLUNA]\r\nCodigo=B\r\n";
    for (const Case& c : cases) {
        writeAll(file, before);
        TFormConfig d(io, file);
        // Drops the message of the case before, so that texts() can be compared with exactly one.
        io.clear();
        // Puts the window in its modal state without running a script, so its result can be read
        // after the click: None means it is still open.
        d.w.modalStarted();
        d.w.setText("eCabecalho", c.header);
        d.w.setText("eAba", c.sheet);
        d.w.userClick("btOk");
        EXPECT_EQ(d.w.modalResult(), Answer::None) << c.message;
        EXPECT_EQ(io.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(d.w.focused(), c.focus) << c.message;
        EXPECT_EQ(test::readFile(file), before) << c.message;
    }
    std::filesystem::remove(file);
    TFormConfig d(io, file);
    // Set directly, because typing a letter into this field is refused.
    d.w.setText("eCabecalho", "x");
    d.w.userClick("btOk");
    EXPECT_FALSE(std::filesystem::exists(file));  // not even created
}

}  // namespace
}  // namespace valtriq::batch
