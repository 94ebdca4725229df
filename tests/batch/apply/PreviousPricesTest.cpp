// The prices a batch is about to replace, copied into preco_anterior: a whole family for a
// normal code, one code otherwise, dated today, an earlier copy replaced.

#include <gtest/gtest.h>

#include "batch/apply/PreviousPrices.h"
#include "hostdb/Database.h"
#include "model/NumberText.h"
#include "tests/batch/apply/TableText.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

using batch::SavePreviousPrices;

// Each test starts from the seeded family of 1000001, in which only the normal code and 5000001
// are given prices, so the family's other codes show how nulls are copied. 1000002 is its own
// reference: it must stay out of the copy of 1000001's family.
class PreviousPrices : public ::testing::Test {
  protected:
    void SetUp() override {
        wb.seedProduct();
        wb.db.exec(
            "UPDATE PRODUTOS SET TABELA = 'NR', VARENS1 = 90, VARENS2 = 93, VARENS3 = 95, "
            "VARENS4 = 97, VARENS5 = 100, VARENS6 = 105, CUSTO_SAIDA = 60.5, CUSTO_FILIAL = 58, "
            "PRECO_FABRICA = 40, ESTOQUE_ATUAL = 7 WHERE CODIGO = 1000001;"
            "UPDATE PRODUTOS SET TABELA = '50', VARENS1 = 80, VARENS2 = 83, VARENS3 = 85, "
            "VARENS4 = 87, VARENS5 = 90, VARENS6 = 95, CUSTO_SAIDA = 55, ESTOQUE_ATUAL = 2 "
            "WHERE CODIGO = 5000001;"
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1) VALUES "
            "(1000002, 1000002, 10);");
    }
    // Leaves out DATA, which changes with the day of the run, and sorts by code, so the rows can
    // be compared with a fixed text.
    std::string saved() {
        return tableText(wb.db,
                         "SELECT CODIGO_PROMOCIONAL, PRODUTO, TABELA, PROMOCAO_N, PRECO1, PRECO2, "
                         "PRECO3, PRECO4, PRECO5, PRECO6, CUSTO_SAIDA, CUSTO_FILIAL, "
                         "PRECO_FABRICA, ESTOQUE FROM PRECO_ANTERIOR ORDER BY "
                         "CODIGO_PROMOCIONAL");
    }

    Workbench wb;
};

TEST_F(PreviousPrices, APromotionalCodeCopiesOnlyItsOwnRow) {
    SavePreviousPrices(wb.f(), 5000001);
    EXPECT_EQ(saved(), "5000001 1000001 '50' 0 80 83 85 87 90 95 55 null null 2");
}

TEST_F(PreviousPrices, ANormalCodeCopiesItsWholeFamily) {
    SavePreviousPrices(wb.f(), 1000001);
    // Prices a code lacks stay null instead of turning into 0, while PROMOCAO_N is 0 in each
    // copied row. 60.5 reads back as 60,5, with a decimal comma.
    EXPECT_EQ(saved(),
              "1000001 1000001 'NR' 0 90 93 95 97 100 105 60,5 58 40 7; "
              "5000001 1000001 '50' 0 80 83 85 87 90 95 55 null null 2; "
              "6000001 1000001 null 0 null null null null null null null null null null; "
              "7000001 1000001 null 0 null null null null null null null null null null; "
              "8000001 1000001 null 0 null null null null null null null null null null; "
              "9000001 1000001 null 0 null null null null null null null null null null");
}

TEST_F(PreviousPrices, ACodeBelowTheNormalOnesCopiesOnlyItself) {
    // Its reference code is a normal product's, whose family it does not take along.
    wb.db.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1) VALUES (999, 1000001, 3)");
    SavePreviousPrices(wb.f(), 999);
    EXPECT_EQ(saved(), "999 1000001 null 0 3 null null null null null null null null null");
}

TEST_F(PreviousPrices, ALaterCopyReplacesTheEarlierOneAndIsDatedToday) {
    // The earlier row differs in date, price and PROMOCAO_N and has no TABELA, so either a
    // leftover value or a second row for the code would show.
    wb.db.exec(
        "INSERT INTO PRECO_ANTERIOR (CODIGO_PROMOCIONAL, PRODUTO, DATA, PRECO1, PROMOCAO_N) "
        "VALUES (5000001, 1000001, '2020-01-31', 1, 9)");
    SavePreviousPrices(wb.f(), 5000001);
    EXPECT_EQ(saved(), "5000001 1000001 '50' 0 80 83 85 87 90 95 55 null null 2");
    EXPECT_EQ(wb.db.scalar("SELECT DATA FROM PRECO_ANTERIOR").asText(), formatDate(today()));
}

TEST_F(PreviousPrices, TheBuyerIsToldWhatIsBeingSaved) {
    // A normal code whose family is itself alone, hence the single row below.
    SavePreviousPrices(wb.f(), 1000002);
    EXPECT_EQ(wb.w()["Panel1"].text, "Salvando preço anterior");
    EXPECT_TRUE(wb.w()["Panel1"].visible);
    EXPECT_EQ(saved(), "1000002 1000002 null 0 10 null null null null null null null null null");
}

TEST_F(PreviousPrices, InsideAUnitOfWorkTheCopyWaitsForItsCommit) {
    {
        hostdb::Connection::UnitOfWork row(wb.f().AIBQZV);
        SavePreviousPrices(wb.f(), 1000001);
        // The fixture reads through another connection, which sees committed rows only: the copy
        // has run, but is still pending.
        EXPECT_EQ(saved(), "none");
    }
    // Leaving the block without commit() dropped the copy.
    EXPECT_EQ(saved(), "none");
    hostdb::Connection::UnitOfWork row(wb.f().AIBQZV);
    SavePreviousPrices(wb.f(), 5000001);
    row.commit();
    // Only the second copy's row is here: the six rows dropped before did not come along with this
    // commit.
    EXPECT_EQ(saved(), "5000001 1000001 '50' 0 80 83 85 87 90 95 55 null null 2");
}

}  // namespace
}  // namespace valtriq::test
