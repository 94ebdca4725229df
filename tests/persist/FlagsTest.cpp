// The promotion flags of a product: the dialog, the two promotion fields, the batch writer.

#include <gtest/gtest.h>

#include "model/ForwardingInteraction.h"
#include "persist/FlagsDialog.h"
#include "persist/PromotionFlags.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

// Changes one product's promotion flags through the dialog, the two promotion fields and the batch
// writer, and compares the stored row as a single text. SetUp puts the same values in the form's
// loaded copy and in N_PROMOCAO without loading a product. ePromoComissao belongs to FLAG1 and
// ePromoNumerica to FLAG2, so their loaded values start at 11 and 22; the exits compare against
// these to decide whether to ask.
class Flags : public ::testing::Test {
  protected:
    void SetUp() override {
        wb.w().setText("lblCodigo", "1000001 ");
        wb.w().setEnabled("btFlags", true);
        LoadedProduct& l = wb.f().loaded;
        l.Flag1 = 11, l.Flag2 = 22, l.Flag3 = 33, l.Flag4 = 44, l.Flag5 = 55, l.Flag6 = 66;
        l.FlagAbc = 'B';
        l.LoadedPromoNumerica = 22;
        l.LoadedPromoComissao = 11;
        wb.db.exec(
            "INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2, FLAG3, FLAG4, FLAG5, FLAG6, FLAG_ABC) "
            "VALUES (1000001, 11, 22, 33, 44, 55, 66, 'B')");
    }
    // Gives "none" without a row, otherwise the six flags and the letter, as in
    // 11,22,33,44,55,66,'B'. The quotes keep an empty letter ('') apart from a null one.
    std::string row() {
        const auto rows = wb.db.rows(
            "SELECT FLAG1, FLAG2, FLAG3, FLAG4, FLAG5, FLAG6, FLAG_ABC FROM N_PROMOCAO WHERE "
            "PRODUTO = 1000001");
        if (rows.empty()) return "none";
        std::string s;
        for (const char* c : {"FLAG1", "FLAG2", "FLAG3", "FLAG4", "FLAG5", "FLAG6"})
            s += (rows[0][c].isNull() ? std::string("null") : rows[0][c].asText()) + ",";
        const hostdb::Field letter = rows[0]["FLAG_ABC"];
        if (letter.isNull()) return s + "null";
        return s.append(1, '\'').append(letter.asText()).append(1, '\'');
    }
    // Types into a dialog field as a person would: select all, then key by key.
    static void type(Window& d, const char* field, const std::string& keys) {
        d.setFocus(field);
        // With everything selected, the first key replaces the old value instead of adding to it.
        d.selectAll(field);
        for (char k : keys) d.userKey(field, Key::character(std::string(1, k)));
    }
    Workbench wb;
};

TEST_F(Flags, TheDialogShowsTheFlagsAndOkWritesThemAll) {
    std::string shown;
    wb.io.onModal = [&](Window& d) {
        shown = d.text("eFlag1") + " " + d.text("eFlag6") + " " + d.text("eFlagAbc");
        EXPECT_EQ(d.caption, "Flags");
        type(d, "eFlag1", "7");
        type(d, "eFlag2", "9x123");  // the letter is refused, the fourth digit too
        type(d, "eFlag3", "");       // emptied: stored as 0
        // Typing an empty text sends no key but leaves the old 33 selected, so a single Backspace
        // removes both digits.
        d.userKey("eFlag3", Key::of(Key::Backspace));
        d.userSelectItem("eFlagAbc", 0);  // the empty first item
        return Answer::Ok;
    };
    wb.w().userClick("btFlags");
    EXPECT_EQ(shown, "11 66 B");
    EXPECT_EQ(wb.io.modalsShown, std::vector<std::string>{"TFormFlags"});
    // Flags 4 to 6 were not touched and are written back as shown. The empty item is stored as an
    // empty text, not as null.
    EXPECT_EQ(row(), "7,912,0,44,55,66,''");
    const LoadedProduct& l = wb.f().loaded;
    EXPECT_EQ(l.Flag1, 7);
    EXPECT_EQ(l.Flag2, 912);
    EXPECT_EQ(l.FlagAbc, "");
    // The values the two fields are compared with move along with the dialog's flags: FLAG2 to the
    // numeric one, FLAG1 to the commission one.
    EXPECT_EQ(l.LoadedPromoNumerica, 912);
    EXPECT_EQ(l.LoadedPromoComissao, 7);
    // SetUp never fills this field, and the dialog does not bring the new 912 into it.
    EXPECT_EQ(wb.w().text("ePromoNumerica"), "0");  // not refreshed
}

TEST_F(Flags, CancellingTheDialogWritesNothingEvenAfterEdits) {
    wb.io.onModal = [&](Window& d) {
        type(d, "eFlag1", "999");
        d.userSelectItem("eFlagAbc", 26);
        return Answer::Cancel;
    };
    wb.w().userClick("btFlags");
    EXPECT_EQ(row(), "11,22,33,44,55,66,'B'");
    // The loaded copy has to stay as it was too, not just the row.
    EXPECT_EQ(wb.f().loaded.Flag1, 11);
}

TEST_F(Flags, ALetterWithoutAnItemSelectsNothingAndEnterMovesOn) {
    persist::TFormFlags dialog;
    dialog.show({1, 2, 3, 4, 5, 6}, "?");
    EXPECT_EQ(dialog.w["eFlagAbc"].itemIndex, -1);
    // No selection reads back as the same empty text that the empty first item gives.
    EXPECT_EQ(dialog.letter(), "");
    dialog.w.setFocus("eFlag5");
    dialog.w.userKey("eFlag5", Key::of(Key::Enter));
    EXPECT_EQ(dialog.w.focused(), "eFlag6");
    dialog.w.userKey("eFlag6", Key::of(Key::Enter));
    EXPECT_EQ(dialog.w.focused(), "eFlagAbc");
    dialog.w.userKey("eFlagAbc", Key::of(Key::Enter));
    EXPECT_EQ(dialog.w.focused(), "btOk");
}

TEST_F(Flags, APromotionFieldAsksBeforeWritingAndAsksAgainAfterANo) {
    struct Case {
        const char* field;
        const char* question;
        const char* stored;  // the row after a Yes
    };
    const Case cases[] = {
        {"ePromoNumerica", "Confirma a altaração da promoção numérica?", "11,5,33,44,55,66,'B'"},
        {"ePromoComissao", "Confirma a altaração da promoção de comissão?",
         "5,22,33,44,55,66,'B'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Workbench& b = wb;
        b.io.clear();
        // The first case ends with FLAG2 = 5, so the row, the loaded values and both fields go
        // back to their start before the next one.
        b.db.exec("UPDATE N_PROMOCAO SET FLAG1 = 11, FLAG2 = 22");
        b.f().loaded.LoadedPromoNumerica = 22;
        b.f().loaded.LoadedPromoComissao = 11;
        b.w().setText("ePromoNumerica", "22");
        b.w().setText("ePromoComissao", "11");

        // Unchanged: no question.
        b.w().setFocus(c.field);
        b.w().setFocus("eNF");
        EXPECT_TRUE(b.io.shown.empty());

        // Changed, answered No: nothing written, and the next exit asks again.
        b.w().setFocus(c.field);
        b.w().setText(c.field, "5");
        b.w().setFocus("eNF");
        // Queued only now, so the first exit found no answer waiting and got No. That No left the
        // loaded value alone, so the unchanged 5 still differs from it and the second exit asks
        // again.
        b.io.queueAnswer(Answer::Yes);
        b.w().setFocus(c.field);
        b.w().setFocus("eNF");
        // Stops the test here if a question is missing, because the lines below index into the
        // list.
        ASSERT_EQ(b.io.shown.size(), 2u);
        EXPECT_EQ(b.io.shown[0].answer, Answer::No);
        EXPECT_EQ(b.io.shown[0].message.text, c.question);
        EXPECT_EQ(b.io.shown[0].message.caption, "Confirmação");
        EXPECT_EQ(b.io.shown[0].message.buttons, MessageButtons::YesNo);
        EXPECT_EQ(b.io.shown[0].message.icon, MessageIcon::Question);
        EXPECT_EQ(row(), c.stored);

        // Written: leaving again asks nothing.
        b.w().setFocus(c.field);
        b.w().setFocus("eNF");
        EXPECT_EQ(b.io.shown.size(), 2u);
    }
}

// A run that answers for itself: the question and the dialog go to it, never to the window,
// and its answer decides what is written.
TEST_F(Flags, UnderAnOverrideTheRunAnswersTheQuestionAndTheDialog) {
    wb.io.queueAnswer(Answer::No);  // what the window would answer, had it been asked
    ScriptedInteraction run;
    std::vector<std::string> asked;
    run.onQuestion = [&](const Message& m) {
        asked.push_back(m.caption + ": " + m.text);
        return Answer::Yes;
    };
    {
        // Lasts until the closing brace. The run is declared outside the block because its records
        // are read afterwards.
        InteractionOverride during(wb.f().io, run);
        wb.w().setFocus("ePromoNumerica");
        wb.w().setText("ePromoNumerica", "5");
        wb.w().setFocus("eNF");
        wb.w().userClick("btFlags");  // the run has no script for dialogs: cancelled
    }
    EXPECT_EQ(asked,
              std::vector<std::string>{"Confirmação: Confirma a altaração da promoção numérica?"});
    // FLAG2 is 5 through the run's Yes; the No waiting in the window would have kept 22. The
    // cancelled dialog changed nothing.
    EXPECT_EQ(row(), "11,5,33,44,55,66,'B'");
    EXPECT_EQ(run.modalsShown, std::vector<std::string>{"TFormFlags"});
    EXPECT_TRUE(wb.io.shown.empty());
    EXPECT_TRUE(wb.io.modalsShown.empty());
}

TEST_F(Flags, TheBatchWriterWritesOnlyTheFlagsItIsGiven) {
    struct Case {
        const char* name;
        long long code;
        // An empty text means "leave this flag", whereas for the letter an empty text clears it
        // and "-" leaves it.
        const char* flags[6];
        const char* letter;
        const char* row;
    };
    const Case cases[] = {
        {"nothing given", 1000001, {"", "", "", "", "", ""}, "-", "11,22,33,44,55,66,'B'"},
        {"only flag 3", 1000001, {"", "", "7", "", "", ""}, "-", "11,22,7,44,55,66,'B'"},
        {"an empty letter clears it",
         1000001,
         {"", "", "", "", "", ""},
         "",
         "11,22,33,44,55,66,''"},
        {"every flag", 1000001, {"1", "2", "3", "4", "5", "6"}, "Z", "1,2,3,4,5,6,'Z'"},
        {"a code below the range",
         999999,
         {"1", "2", "3", "4", "5", "6"},
         "Z",
         "11,22,33,44,55,66,'B'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wb.db.exec(
            "UPDATE N_PROMOCAO SET FLAG1 = 11, FLAG2 = 22, FLAG3 = 33, FLAG4 = 44, FLAG5 = 55, "
            "FLAG6 = 66, FLAG_ABC = 'B'");
        persist::WritePromotionFlags(wb.f(), c.code, c.flags[0], c.flags[1], c.flags[2], c.flags[3],
                                     c.flags[4], c.flags[5], c.letter);
        EXPECT_EQ(row(), c.row);
    }
    // row() reads 1000001 only, so it is this count that shows no row was added for 999999.
    EXPECT_EQ(wb.count("FROM N_PROMOCAO"), 1);
    // A product without a row gets none while nothing is given; the first real flag, FLAG2 = 8
    // below, creates it.
    persist::WritePromotionFlags(wb.f(), 1000009, "", "", "", "", "", "", "-");
    EXPECT_EQ(wb.count("FROM N_PROMOCAO"), 1);
    persist::WritePromotionFlags(wb.f(), 1000009, "", "8", "", "", "", "", "-");
    EXPECT_EQ(wb.db.scalar("SELECT FLAG2 FROM N_PROMOCAO WHERE PRODUTO = 1000009").asInteger(), 8);
}

}  // namespace
}  // namespace valtriq::test
