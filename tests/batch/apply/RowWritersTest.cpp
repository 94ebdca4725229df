// The writes of a batch row on a real store database: promotional-table membership,
// quantities, origin, purchase notes, promotion flags from a list row, prices written
// without recalculation; and all of them inside the row's unit of work.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "batch/apply/PreviousPrices.h"
#include "batch/apply/RowWriters.h"
#include "batch/list/BatchList.h"
#include "persist/PromotionFlags.h"
#include "tests/batch/apply/TableText.h"
#include "tests/persist/PersistFixture.h"
#include "workbench/CalculationRight.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// These tests run each row writer against a seeded store database and compare what its tables hold
// afterwards, read back as one line of text. The writers work through the form's connection,
// wb.f(), while the checks read through wb.db, so a value shows up in a check only once it has
// been committed. The single-writer tests come first. The later ones use writeARow to run a whole
// row's writes and rowWrites to take a snapshot of the result, with and without a unit of work.
// The last test takes the calculation right away and expects refusals.
class RowWriters : public ::testing::Test {
  protected:
    void SetUp() override { wb.seedProduct(); }
    std::string table(const std::string& sql) { return tableText(wb.db, sql); }

    // GoogleTest builds a new fixture object for each test, so each starts with its own workbench.
    // Tests that select from TABELA without a filter count on finding no rows but their own.
    Workbench wb;
};

TEST_F(RowWriters, AddToTableNamesThePromotionByTheCodesRange) {
    struct Case {
        long long code, codref;
        const char* promocao;
    };
    // The first digit of the code settles the name before the reference is looked at, as 5000002
    // shows. Below those ranges the reference decides: 1000001 is its own reference and gets
    // INDICAR, while 1000002 refers to 1000001 and gets an empty text, not a null.
    const Case cases[] = {
        {5000001, 1000001, "50000"},
        {6000001, 1000001, "60000"},
        {7000001, 1000001, "70000"},
        {8000001, 1000001, "80000"},
        {9000001, 1000001, "90000"},
        {5000002, 5000002, "50000"},  // the range wins over a code that is its own reference
        {1000001, 1000001, "INDICAR"},
        {1000002, 1000001, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        AddToTable(wb.f(), c.code, c.codref);
        EXPECT_EQ(table("SELECT PROMOCAO, LOJA, CODREF, TITULO FROM TABELA WHERE CODIGO = " +
                        std::to_string(c.code)),
                  std::string("'").append(c.promocao) + "' 'GALMIRO' " + std::to_string(c.codref) +
                      " 'CALCULO EM LOTE'");
    }
}

TEST_F(RowWriters, AddToTableTwiceLeavesOneRowAndWhatTheSaveWroteInIt) {
    // The row starts with values that differ from what AddToTable writes, so the check can tell
    // overwritten columns from kept ones. PROMOCAO, LOJA, CODREF and TITULO must change; VALOR1,
    // QUANT1 and NOME must survive both calls.
    wb.db.exec(
        "INSERT INTO TABELA (CODIGO, PROMOCAO, LOJA, CODREF, VALOR1, QUANT1, NOME) VALUES "
        "(5000001, 'NULO', 'OUTRA', 1000009, 90, 3, 'FAROL X')");
    AddToTable(wb.f(), 5000001, 1000001);
    AddToTable(wb.f(), 5000001, 1000001);
    EXPECT_EQ(table("SELECT CODIGO, PROMOCAO, LOJA, CODREF, TITULO, VALOR1, QUANT1, NOME FROM "
                    "TABELA"),
              "5000001 '50000' 'GALMIRO' 1000001 'CALCULO EM LOTE' 90 3 'FAROL X'");
}

TEST_F(RowWriters, RemoveFromTableRemovesOnlyThatCode) {
    AddToTable(wb.f(), 5000001, 1000001);
    AddToTable(wb.f(), 7000001, 1000001);
    RemoveFromTable(wb.f(), 5000001);
    RemoveFromTable(wb.f(), 6000001);  // no row: nothing to remove
    EXPECT_EQ(table("SELECT CODIGO FROM TABELA ORDER BY CODIGO"), "7000001");
}

TEST_F(RowWriters, SetQuantitiesGivesAllFourColumnsOfOneCodeTheQuantity) {
    // Every product gets four different quantities first. Afterwards 1000001 must still read 1 2 3
    // 4, which shows that the write stayed with 7000001, and 7000001 must read 12 in all four
    // columns.
    wb.db.exec("UPDATE PRODUTOS SET QUANT1 = 1, QUANT2 = 2, QUANT3 = 3, QUANT4 = 4");
    SetQuantities(wb.f(), 7000001, 12);
    EXPECT_EQ(table("SELECT CODIGO, QUANT1, QUANT2, QUANT3, QUANT4 FROM PRODUTOS WHERE CODIGO IN "
                    "(1000001, 7000001) ORDER BY CODIGO"),
              "1000001 1 2 3 4; 7000001 12 12 12 12");
}

TEST_F(RowWriters, SetOriginChangesAFamilyOnlyForANormalCodeAndAKnownOrigin) {
    wb.db.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, ORIGEM_PRODUTO) VALUES "
        "(1000002, 1000002, 0)");
    struct Case {
        const char* name;
        long long code, origin;
        const char* family;  // origins of 1000001, its 50 000 and 90 000 codes, and 1000002
    };
    // Only origins 0, 1 and 2 are written. Code 5000001 belongs to the family but cannot start a
    // change, although it receives the one made through 1000001. Product 1000002 is its own
    // reference, so its 0 must stay in each case.
    const Case cases[] = {
        {"imported", 1000001, 1, "1,1,1,0"},
        {"national with imported content", 1000001, 2, "2,2,2,0"},
        {"national", 1000001, 0, "0,0,0,0"},
        {"an origin 3", 1000001, 3, "5,5,5,0"},
        {"a negative origin", 1000001, -1, "5,5,5,0"},
        {"a promotional code", 5000001, 1, "5,5,5,0"},
        {"a code below the normal ones", 999999, 1, "5,5,5,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The family goes back to 5 before each case. No case writes 5, so finding it afterwards
        // means that nothing was written, and national origin 0 cannot be mistaken for an
        // untouched column.
        wb.db.exec("UPDATE PRODUTOS SET ORIGEM_PRODUTO = 5 WHERE CODIGO_REFERENCIA = 1000001");
        SetOrigin(wb.f(), c.code, c.origin);
        std::string origins;
        for (const char* code : {"1000001", "5000001", "9000001", "1000002"}) {
            if (!origins.empty()) origins += ',';
            origins += wb.value("PRODUTOS", "ORIGEM_PRODUTO", std::stoll(code)).asText();
        }
        EXPECT_EQ(origins, c.family);
    }
}

// An empty note and an empty remark mean different things: an empty note leaves its column alone,
// while an empty remark is written as an empty text. Only a dash keeps the old remark.
TEST_F(RowWriters, SavePurchaseFlagsWritesOnlyTheNotesGivenAndARemarkOtherThanADash) {
    struct Case {
        const char* name;
        long long code;
        const char* notes[3];
        const char* obs;
        const char* row;  // what N_COMPRAS holds for the code afterwards
    };
    const Case cases[] = {
        {"only the second note", 1000001, {"", "S", ""}, "-", "'A' 'S' 'C' 'antes'"},
        {"nothing given", 1000001, {"", "", ""}, "-", "'A' 'B' 'C' 'antes'"},
        {"only the remark", 1000001, {"", "", ""}, "rever", "'A' 'B' 'C' 'rever'"},
        {"an empty remark clears it", 1000001, {"", "", ""}, "", "'A' 'B' 'C' ''"},
        {"everything", 5000001, {"X", "Y", "Z"}, "novo", "'X' 'Y' 'Z' 'novo'"},
        {"a code below the range", 999999, {"X", "Y", "Z"}, "novo", "'A' 'B' 'C' 'antes'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wb.db.exec("DELETE FROM N_COMPRAS");
        // The row is inserted for the case's own code, 999999 included. That case therefore fails
        // to write because of its code and not because there was no row to update.
        wb.db.exec("INSERT INTO N_COMPRAS (PRODUTO, FLAG1, FLAG2, FLAG3, OBSERVACAO) VALUES (" +
                   std::to_string(c.code) + ", 'A', 'B', 'C', 'antes')");
        SavePurchaseFlags(wb.f(), c.code, c.notes[0], c.notes[1], c.notes[2], c.obs);
        EXPECT_EQ(table("SELECT FLAG1, FLAG2, FLAG3, OBSERVACAO FROM N_COMPRAS"), c.row);
    }
}

TEST_F(RowWriters, SavePurchaseFlagsMakesTheRowOfAProductThatHasNone) {
    SavePurchaseFlags(wb.f(), 1000001, "", "", "", "-");
    // With no notes and a dash there is nothing to save, so no row may appear. The second call
    // creates the row from one note, and the columns that were not given stay null instead of
    // becoming empty texts.
    EXPECT_EQ(table("SELECT PRODUTO FROM N_COMPRAS"), "none");
    SavePurchaseFlags(wb.f(), 1000001, "", "S", "", "-");
    EXPECT_EQ(table("SELECT PRODUTO, FLAG1, FLAG2, FLAG3, OBSERVACAO FROM N_COMPRAS"),
              "1000001 null 'S' null null");
}

// The promotion flags of a list row go to the writer as texts: a null flag (flag 6 is a
// number in the list) is an empty text and writes nothing.
TEST_F(RowWriters, APromotionFlagsRowWritesOnlyTheClassAndFlagsItHolds) {
    struct Case {
        const char* name;
        const char* abc;
        long long flag6;  // 0: null
        const char* row;
    };
    // The first case expects no row at all: a dash for the class and no flags must not even create
    // one. In the last case the flag passes through the writer as the text 7 and comes back from
    // FLAG6 as a number, hence without quotes.
    const Case cases[] = {
        {"a dash and no flags", "-", 0, "none"},
        {"class B and no flags", "B", 0, "null null null null null null 'B'"},
        {"a dash and flag 6", "-", 7, "null null null null null 7 null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wb.db.exec("DELETE FROM N_PROMOCAO");
        BatchList list;
        const std::size_t r = list.append();
        list.set(r, Field::Codigo, 1000001LL);
        list.set(r, Field::ABC, std::string(c.abc));
        // Zero leaves the field unset, so the list holds a null and not the number 0, which would
        // be passed on as a flag.
        if (c.flag6 != 0) list.set(r, Field::Flag6, c.flag6);
        persist::WritePromotionFlags(
            wb.f(), list.integer(r, Field::Codigo), list.text(r, Field::Flag1),
            list.text(r, Field::Flag2), list.text(r, Field::Flag3), list.text(r, Field::Flag4),
            list.text(r, Field::Flag5), list.text(r, Field::Flag6), list.text(r, Field::ABC));
        EXPECT_EQ(table("SELECT FLAG1, FLAG2, FLAG3, FLAG4, FLAG5, FLAG6, FLAG_ABC FROM "
                        "N_PROMOCAO WHERE PRODUTO = 1000001"),
                  c.row);
    }
}

TEST_F(RowWriters, WriteSixPricesRoundsEachToTheEvenCentAndTouchesNothingElse) {
    wb.db.exec("UPDATE PRODUTOS SET CUSTO_SAIDA = 70, QUANT1 = 4 WHERE CODIGO = 1000001");
    // 0.125 and 0.625 are halves of a cent exactly: the even cent wins.
    WriteSixPrices(wb.f(), 1000001, {0.125, 0.625, 12.344, 12.346, 99.999, 101.5228});
    // The prices 0.125 and 0.625 are 12.5 and 62.5 cents and go to 12 and 62; rounding halves up
    // would give 13 and 63. The others are not halves: 12.346 becomes 12,35 and 99.999 becomes
    // 100. The last three columns were not given to the writer and must read as before.
    EXPECT_EQ(table("SELECT VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CUSTO_SAIDA, "
                    "QUANT1, OBS FROM PRODUTOS WHERE CODIGO = 1000001"),
              "0,12 0,62 12,34 12,35 100 101,52 70 4 'obs normal'");
}

TEST_F(RowWriters, DerivedPricesWithoutAFactorLeaveTheirColumnsAsTheyWere) {
    // Each column is set to its own number, so a column that was left alone is easy to spot. Code
    // 8000001 keeps 1, 3, 4, 5 and 6 around its new 100, and 9000001 keeps 1, 3 and 4. Code
    // 5000001 has a derived price for all six.
    wb.db.exec(
        "UPDATE PRODUTOS SET VARENS1 = 1, VARENS2 = 2, VARENS3 = 3, VARENS4 = 4, VARENS5 = 5, "
        "VARENS6 = 6");
    WriteDerivedPrices(wb.f(), 8000001, DerivePrices(8000001, 100, false));
    WriteDerivedPrices(wb.f(), 9000001, DerivePrices(9000001, 18, true));
    WriteDerivedPrices(wb.f(), 5000001, DerivePrices(5000001, 100, false));
    EXPECT_EQ(table("SELECT CODIGO, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6 FROM "
                    "PRODUTOS WHERE CODIGO IN (5000001, 8000001, 9000001) ORDER BY CODIGO"),
              "5000001 97 100 101,52 103,07 103,07 108,22; "
              "8000001 1 100 3 4 5 6; "
              "9000001 1 18 3 4 20,34 22,37");
}

// Every writer of a row, as the row runs them, with a unit of work open or not.
void writeARow(TFormPrincipal& f) {
    // The codes are spread so that no writer hides another's result: the six prices go to 1000001
    // and the derived ones to 6000001. A writer added here needs a matching part in rowWrites, or
    // the tests below will not notice it.
    AddToTable(f, 5000001, 1000001);
    RemoveFromTable(f, 7000001);
    SetQuantities(f, 5000001, 12);
    SetOrigin(f, 1000001, 1);
    SavePurchaseFlags(f, 1000001, "S", "", "", "-");
    persist::WritePromotionFlags(f, 1000001, "", "", "", "", "", "", "B");
    WriteSixPrices(f, 1000001, {95.5, 100, 102.5, 105, 105, 110.25});
    WriteDerivedPrices(f, 6000001, DerivePrices(6000001, 90, false));
}

// The TABELA part covers both the add and the remove, since 7000001 has to give way to 5000001.
// The origin is read from 9000001, although SetOrigin is called with 1000001, so it also proves
// that the change reached the family.
std::string rowWrites(Workbench& wb) {
    return tableText(wb.db, "SELECT CODIGO FROM TABELA ORDER BY CODIGO") + " | " +
           tableText(wb.db, "SELECT QUANT1 FROM PRODUTOS WHERE CODIGO = 5000001") + " | " +
           tableText(wb.db, "SELECT ORIGEM_PRODUTO FROM PRODUTOS WHERE CODIGO = 9000001") + " | " +
           tableText(wb.db, "SELECT FLAG1 FROM N_COMPRAS") + " | " +
           tableText(wb.db, "SELECT FLAG_ABC FROM N_PROMOCAO") + " | " +
           tableText(wb.db, "SELECT VARENS1 FROM PRODUTOS WHERE CODIGO = 1000001") + " | " +
           tableText(wb.db, "SELECT VARENS2 FROM PRODUTOS WHERE CODIGO = 6000001");
}

TEST_F(RowWriters, InsideAUnitOfWorkTheRowsWritesReachTheDatabaseTogetherOrNotAtAll) {
    // This gives RemoveFromTable a row to delete. Without it the remove would leave no trace,
    // whether it was committed or rolled back.
    wb.db.exec("INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (7000001, '70000')");
    const std::string before = rowWrites(wb);
    const std::string written = "5000001 | 12 | 1 | 'S' | 'B' | 95,5 | 90";
    {
        // The unit is opened on the form's own connection, the one the writers use. Any writer
        // that committed by itself inside it would show up in the check before the end of the
        // block.
        hostdb::Connection::UnitOfWork row(wb.f().AIBQZV);
        writeARow(wb.f());
        EXPECT_EQ(rowWrites(wb), before) << "seen by another connection before the commit";
    }  // ended without a commit
    EXPECT_EQ(rowWrites(wb), before);
    {
        // The same writes run again on the state the rollback left behind, and this time commit
        // makes all of them visible at once.
        hostdb::Connection::UnitOfWork row(wb.f().AIBQZV);
        writeARow(wb.f());
        row.commit();
    }
    EXPECT_EQ(rowWrites(wb), written);
}

TEST_F(RowWriters, WithoutAUnitOfWorkEachWriteIsCommittedAtOnce) {
    // Each write is read back through the other connection before the next one starts, so a commit
    // put off until later would be caught at the writer that caused it.
    SetQuantities(wb.f(), 5000001, 12);
    EXPECT_EQ(table("SELECT QUANT1 FROM PRODUTOS WHERE CODIGO = 5000001"), "12");
    AddToTable(wb.f(), 5000001, 1000001);
    EXPECT_EQ(table("SELECT CODIGO FROM TABELA"), "5000001");
    WriteDerivedPrices(wb.f(), 6000001, DerivePrices(6000001, 90, false));
    EXPECT_EQ(table("SELECT VARENS2 FROM PRODUTOS WHERE CODIGO = 6000001"), "90");
    // Nothing of the writers' transactions is left open on the connection.
    EXPECT_FALSE(wb.f().Tra_Geral.active());
    EXPECT_FALSE(wb.f().traGeral.active());
}

TEST_F(RowWriters, WithoutTheRightToCalculateNoWriterWritesAndEachSaysWhy) {
    wb.state.PermissaoCalculo = false;
    // TABELA is empty at this point, so RemoveFromTable has no row for 7000001 and must still
    // refuse. The right is asked for whether or not a row exists.
    const std::string before = rowWrites(wb);
    TFormPrincipal& f = wb.f();
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"AddToTable", [&] { AddToTable(f, 5000001, 1000001); }},
        {"RemoveFromTable", [&] { RemoveFromTable(f, 7000001); }},
        {"SetQuantities", [&] { SetQuantities(f, 5000001, 12); }},
        {"SetOrigin", [&] { SetOrigin(f, 1000001, 1); }},
        {"SavePurchaseFlags", [&] { SavePurchaseFlags(f, 1000001, "S", "", "", "-"); }},
        {"WriteSixPrices",
         [&] {
             WriteSixPrices(f, 1000001, {1, 2, 3, 4, 5, 6});
         }},
        {"WriteDerivedPrices",
         [&] { WriteDerivedPrices(f, 6000001, DerivePrices(6000001, 90, false)); }},
        {"SavePreviousPrices", [&] { batch::SavePreviousPrices(f, 1000001); }},
    };
    // Each writer has to throw the exact text of kNoCalculationRight. A plain return is reported
    // as a failure, and the loop goes on, so one run names every writer that let the write
    // through.
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        try {
            write();
            ADD_FAILURE() << "written without the right";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), kNoCalculationRight);
        }
    }
    // Throwing is not enough: a writer that wrote first and refused afterwards would change this
    // snapshot. PRECO_ANTERIOR is not part of rowWrites and is counted separately.
    EXPECT_EQ(rowWrites(wb), before);
    EXPECT_EQ(table("SELECT COUNT(*) FROM PRECO_ANTERIOR"), "0");
    // A writer with nothing to write has nothing to refuse.
    SetOrigin(f, 1000001, 3);
    // Neither call may throw. Origin 3 is not one that gets written, and empty notes with a dash
    // leave nothing to save, so the missing right does not matter.
    SavePurchaseFlags(f, 1000001, "", "", "", "-");
}

}  // namespace
}  // namespace valtriq::test
