// The demo data set loads into databases made from the schema and gives every panel of the
// workbench something to show.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "schema/demo/Catalog.h"
#include "schema/demo/Family.h"
#include "schema/demo/SupportRows.h"
#include "tests/schema/StatementCase.h"
#include "tests/schema/Statements.h"
#include "tests/support/FixtureDatabase.h"
#include "tools/valtriq-demo-data/CalculatedStore.h"
#include "workbench/Stores.h"

namespace valtriq::test {
namespace {

using demo::catalog;

// Loads the demo data of store VARENS once into a database that the whole suite shares. The tests
// only query it, so they can run in any order; a test that changed rows would change what the
// others count. The pointer is static because gtest makes a new fixture object for each test.
class DemoStoreData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        db_ = new FixtureDatabase(Schema::Store);
        std::ostringstream sql;
        demo::writeCalculatedStore(sql, *demo::findStore("VARENS"), "DEMO");
        // Thousands of rows: one transaction for all of them.
        hostdb::Connection::UnitOfWork load(db_->connection());
        db_->exec(sql.str());
        load.commit();
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    static FixtureDatabase& db() { return *db_; }
    // Binds code to the parameter Codigo and gives back the result of runStatement, which the
    // tests compare with a number of rows.
    static int rowsOf(const char* sql, long long code) {
        return runStatement(db().connection(), {"", Schema::Store, sql, {{"Codigo", code}}, 0});
    }

  private:
    static FixtureDatabase* db_;
};

FixtureDatabase* DemoStoreData::db_ = nullptr;

TEST_F(DemoStoreData, EveryProductAndPromotionalCodeLoads) {
    for (const demo::DemoProduct& p : catalog()) {
        SCOPED_TRACE(p.code);
        EXPECT_EQ(rowsOf(kProductQuery, p.code), 1);
        // Bit 0 of tables stands for table 5 and bit 4 for table 9: for table 7 the mask is 1 << 2
        // = 4. A table whose bit is clear is skipped, not checked for the absence of a code.
        for (int table = 5; table <= 9; ++table) {
            if (p.tables & (1u << (table - 5))) {
                EXPECT_EQ(rowsOf(kProductQuery, demo::promoCode(p.code, table)), 1) << table;
            }
        }
    }
}

TEST_F(DemoStoreData, ShowcaseHasCodesInAllFiveTablesAndDailySales) {
    std::vector<hostdb::MapRow> rows;
    runStatement(db().connection(),
                 {"", Schema::Store, kProductQuery, {{"Codigo", demo::kShowcaseCode}}, 0}, &rows);
    // Anything but exactly one row ends the test here, as rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    for (const char* column : {"cod50", "cod60", "cod70", "cod80", "cod90"})
        EXPECT_EQ(rows[0].field(column).asText().size(), 7u) << column;
    // From 366 days ago up to today, both ends counted, there are 367 dates, so a single day
    // without a sale would fail this. DISTINCT counts a day once however many orders it has.
    EXPECT_EQ(db().scalar("SELECT COUNT(DISTINCT m.data) FROM pedidos_mestre m JOIN "
                          "pedidos_produtos p ON p.cod_pedido = m.pedido WHERE "
                          "p.codigo_referencia = 1010011 AND m.data >= current_date - 366")
                  .asInteger(),
              367);
}

TEST_F(DemoStoreData, SalesHoldCashInstalmentAndTransferOrders) {
    // Each query counts one kind of order, and its label names the kind that is missing. A
    // quantity such as 2.5 differs from its integer cast and so counts as sold by the metre, while
    // 2 does not.
    const struct {
        const char* what;
        const char* sql;
    } kinds[] = {
        {"cash",
         "SELECT COUNT(*) FROM pedidos_mestre m JOIN pedidos_produtos p ON p.cod_pedido "
         "= m.pedido WHERE m.tipo_pedido = 'VENDA' AND p.tipo_pagamento = 1"},
        {"instalments",
         "SELECT COUNT(*) FROM pedidos_mestre m JOIN pedidos_produtos p ON "
         "p.cod_pedido = m.pedido WHERE m.tipo_pedido = 'VENDA' AND "
         "p.tipo_pagamento > 1"},
        {"transfers", "SELECT COUNT(*) FROM pedidos_mestre WHERE tipo_pedido = 'TRANSFERENCIA'"},
        {"within 30 days", "SELECT COUNT(*) FROM pedidos_mestre WHERE data > current_date - 30"},
        {"older than 90 days",
         "SELECT COUNT(*) FROM pedidos_mestre WHERE data < current_date - "
         "90"},
        {"sold by the metre",
         "SELECT COUNT(*) FROM pedidos_produtos WHERE quantidade <> "
         "CAST(quantidade AS INTEGER)"},
        {"in table 90 000", "SELECT COUNT(*) FROM pedidos_produtos WHERE codigo >= 9000000"},
    };
    for (const auto& k : kinds) EXPECT_GT(db().scalar(k.sql).asInteger(), 0) << k.what;
}

TEST_F(DemoStoreData, EveryArrivalSummaryIsFoundByTheArrivalQuery) {
    const auto summaries = db().rows("SELECT ID FROM ENTRADARESUMO");
    // With no summaries the loop below would pass without checking anything.
    ASSERT_FALSE(summaries.empty());
    for (const hostdb::MapRow& s : summaries) {
        const long long code = s.field("ID").asInteger();
        SCOPED_TRACE(code);
        EXPECT_EQ(rowsOf(kArrivalQuery, code), 1);
        // The arrival query must give exactly one row for a code, but this one may give several.
        EXPECT_GT(rowsOf(kLastEntriesQuery, code), 0);
    }
    // Some products never arrived, so the footer shows that too.
    EXPECT_LT(summaries.size(), catalog().size());
}

TEST_F(DemoStoreData, SomeProductsWereNeverCalculated) {
    // Codes below 5000000 are the products themselves; promotional codes such as 5010011 lie
    // above. Leaving those out makes the count comparable with the size of the catalog.
    const long long calculated =
        db().scalar("SELECT COUNT(*) FROM CALCULO WHERE CODIGO < 5000000").asInteger();
    EXPECT_GT(calculated, 0);
    EXPECT_LT(calculated, static_cast<long long>(catalog().size()));
    // The latest log entry of a calculated code names the buyer of its calculation record.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CALCULO c WHERE c.USUARIO <> (SELECT FIRST 1 "
                          "l.USUARIO FROM LOG_CALCULO l WHERE l.CODIGO = c.CODIGO ORDER BY "
                          "l.DATA_HORA DESC)")
                  .asInteger(),
              0);
}

TEST(DemoSupportData, GrantsTheGivenUserEveryRight) {
    FixtureDatabase db(Schema::Support);
    std::ostringstream sql;
    demo::writeSupport(sql, "JOAO");
    db.exec(sql.str());
    // VALOR is searched with a wildcard on both sides, so a name is found anywhere in it. The
    // cases with 0 rows show that a right is not simply given to every name.
    const struct {
        const char* name;
        const char* user;
        int rows;
    } cases[] = {
        {"PERMISSAO_CALCULO", "%JOAO%", 1},
        {"PERMISSAO_CALCULO_50000", "%JOAO%", 1},
        {"PERMISSAO_CALCULO_NEGATIVO", "%JOAO%", 1},
        {"PERMISSAO_CALCULO", "%VENDAS%", 0},
        {"PERMISSAO_CALCULO_NEGATIVO", "%COMPRAS%", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.user);
        // Only the property name is written into the text, from the constants above; the user
        // pattern is bound as Valor.
        const std::string statement = std::string("SELECT ID FROM Propriedade WHERE NOME = '") +
                                      c.name + "' AND   VALOR LIKE :Valor";
        EXPECT_EQ(
            runStatement(db.connection(),
                         {"", Schema::Support, statement, {{"Valor", std::string(c.user)}}, 0}),
            c.rows);
    }
    // After the first colon a blank and a quote, the list, a quote and the first comma.
    const std::string v =
        db.scalar("SELECT Valor FROM Propriedade WHERE NOME = 'PERMISSAO_CALCULO_PROMOCOES'")
            .asText();
    const std::size_t colon = v.find(':');
    const std::size_t comma = v.find(',');
    // The substr calls below compute with both positions, so neither may be npos.
    ASSERT_NE(colon, std::string::npos);
    ASSERT_NE(comma, std::string::npos);
    EXPECT_EQ(v.substr(colon + 1, 2), " '");
    // With the colon at position c, the list starts at c + 3. For : '10;20', the comma is at c +
    // 9, and 9 - 4 = 5 is the length of 10;20 without its quotes.
    EXPECT_EQ(v.substr(colon + 3, comma - colon - 4), "10;20");
    EXPECT_EQ(v[comma - 1], '\'');
    EXPECT_NE(v.find("JOAO"), std::string::npos);
}

TEST(DemoSupportData, StandardValuesClimbTheLadderIntoTheThousands) {
    FixtureDatabase db(Schema::Support);
    std::ostringstream sql;
    demo::writeSupport(sql, "DEMO");
    db.exec(sql.str());
    std::vector<double> values;
    for (const auto& r : db.rows("SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR"))
        values.push_back(r.field("VALOR").asDouble());
    // Also guards front() and back(), which need a vector that is not empty.
    ASSERT_GT(values.size(), 20u);
    EXPECT_DOUBLE_EQ(values.front(), 0.99);
    EXPECT_GT(values.back(), 1000.0);
    const std::vector<double> run{9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90};
    // The search compares doubles exactly, so the stored value must read back as the same double
    // as the literal 9.90.
    const auto at = std::find(values.begin(), values.end(), 9.90);
    ASSERT_NE(at, values.end());
    // Seven values must remain from 9.90 on, or the range copied below would run past the end.
    ASSERT_GE(values.end() - at, static_cast<long>(run.size()));
    // The values are distinct and sorted, so the run must be unbroken: an extra 10.50 between
    // 10.00 and 11.00 would fail it.
    EXPECT_EQ(std::vector<double>(at, at + static_cast<long>(run.size())), run);
}

// The generator knows the thirteen stores of the store list, with their dbconfig.ini keys.
TEST(DemoStores, MatchTheStoreList) {
    // Both lists are read with the same index below, so their sizes must match first, and the
    // stores must stand in the same order.
    ASSERT_EQ(demo::stores().size(), kStores.size());
    std::set<std::string> files;
    for (std::size_t i = 0; i < kStores.size(); ++i) {
        SCOPED_TRACE(kStores[i].code);
        EXPECT_STREQ(demo::stores()[i].code, kStores[i].code);
        EXPECT_STREQ(demo::stores()[i].configKey, kStores[i].configKey);
        // The set drops duplicates: two stores sharing a file name would leave it smaller than the
        // store list.
        files.insert(demo::stores()[i].file);
    }
    EXPECT_EQ(files.size(), kStores.size());
}

// Stores differ a little: not every price of the main store is the price of LTM-1.
TEST(DemoStores, PricesVaryBetweenStores) {
    const auto main = demo::buildFamilies(*demo::findStore("VARENS"));
    const auto other = demo::buildFamilies(*demo::findStore("LTM-1"));
    // Families are compared by position, so both stores must have equally many.
    ASSERT_EQ(main.size(), other.size());
    // Each comparison adds 0 or 1; a single family with another first price is enough.
    int differ = 0;
    for (std::size_t i = 0; i < main.size(); ++i)
        differ += main[i].prices.p[0] != other[i].prices.p[0];
    EXPECT_GT(differ, 0);
}

}  // namespace
}  // namespace valtriq::test
