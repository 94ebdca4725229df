// The writers that act at once: the automatic switch, the web-site flag, the quantities.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cctype>
#include <filesystem>

#include "persist/Quantities.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

// Gives each test a product 1000001 with five promotional codes, all of them in Tabela with their
// boxes ticked, beside a second product whose rows must stay as they are. The tests act through
// the window's controls and then read the database to see what was written at once.
class Product : public ::testing::Test {
  protected:
    void SetUp() override {
        wb.seedProduct();
        // Product 1000002 starts with the values the tests move away from, so an update that is
        // not limited to the product's reference shows up in its row.
        wb.db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, SITE, CALC_AUTO) VALUES "
            "(1000002, 1000002, 'N', 'SIM');");
        // The table name comes from the first digit of the code: 5000001 goes in as '50000',
        // 9000001 as '90000'.
        for (const char* code : {"5000001", "6000001", "7000001", "8000001", "9000001"})
            wb.db.exec(std::string("INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (") + code +
                       ", '" + code[0] + "0000')");
        // A sixth row, in the same 50000 table but of the other product; a removal by table
        // instead of by code would take it too.
        wb.db.exec("INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (5000002, '50000')");
        Window& w = wb.w();
        w.setText("lblCodigo", "1000001 ");
        const std::pair<const char*, const char*> labels[] = {{"Label84", "5000001"},
                                                              {"Label90", "6000001"},
                                                              {"Label106", "7000001"},
                                                              {"Label118", "8000001"},
                                                              {"Label121", "9000001"}};
        for (const auto& [l, code] : labels) w.setText(l, code);
        wb.f().EnablePromoTables();
        for (const char* box : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
            w.modify(box, [](Control& c) { c.checked = true; });
        // Index 0 is SIM and index 1 is NAO, so every test starts from the automatic state.
        w.setItemIndex("eAutomatico", 0);
    }
    Workbench wb;
};

TEST_F(Product, SwitchingToNaoTakesEveryCodeOutOfTheTables) {
    wb.w().userSelectItem("eAutomatico", 1);
    // Six rows: the product's own and its five codes, all sharing the reference 1000001.
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1000001 AND CALC_AUTO = 'NAO'"), 6);
    EXPECT_EQ(wb.value("PRODUTOS", "CALC_AUTO", 1000002).asText(), "SIM");
    EXPECT_EQ(wb.count("FROM TABELA"), 1);  // only the other product's row stays
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"}) {
        EXPECT_FALSE(wb.w().checked(box)) << box;
        EXPECT_FALSE(wb.w()[box].enabled) << box;
    }
    EXPECT_EQ(wb.w().focused(), "eDataEntrada");
    EXPECT_FALSE(wb.w()["Panel1"].visible);

    // Back to SIM: the strip is usable again, nothing enters Tabela by itself.
    wb.w().userSelectItem("eAutomatico", 0);
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1000001 AND CALC_AUTO = 'SIM'"), 6);
    EXPECT_EQ(wb.count("FROM TABELA"), 1);
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb90000"})
        EXPECT_TRUE(wb.w()[box].enabled) << box;
    // The 80000 box is the exception: it stays disabled after the return to SIM.
    EXPECT_FALSE(wb.w()["cb80000"].enabled);
    EXPECT_FALSE(wb.f().flags.PromoTablesReady);
}

// With the product label empty the switch has no code to work on. The error must show once, and
// the tables and their boxes must stay as before, with no half-done removal.
TEST_F(Product, ASwitchWithoutAProductCodeFailsInTheDatabaseAndLeavesTheTables) {
    wb.w().setText("lblCodigo", "");
    wb.w().userSelectItem("eAutomatico", 1);
    ASSERT_EQ(wb.io.shown.size(), 1u);  // the error handler's box
    // All six rows of the set-up: five of the product and one of the other.
    EXPECT_EQ(wb.count("FROM TABELA"), 6);
    EXPECT_TRUE(wb.w().checked("cb50000"));
}

TEST_F(Product, TickingECommerceWritesTheSiteFlagOfTheProductAndItsCodes) {
    wb.w().userClick("eECommerce");
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1000001 AND SITE = 'S'"), 6);
    EXPECT_EQ(wb.value("PRODUTOS", "SITE", 1000002).asText(), "N");
    wb.w().userClick("eECommerce");
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1000001 AND SITE = 'N'"), 6);
}

// Both directions are tried, because a clear would write 'N' just as a tick would write 'S'. The
// flags start as NULL, so a write of either value makes the count differ from 0.
TEST_F(Product, TheLoadShowingTheSiteFlagWritesNothing) {
    // The load runs from the purchase date and ticks or clears the box itself.
    wb.w().setFocus("eData");
    wb.w().setChecked("eECommerce", true);
    wb.w().setChecked("eECommerce", false);
    wb.w().setChecked("eECommerce", true);
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE SITE IS NOT NULL AND CODIGO_REFERENCIA = 1000001"), 0);
}

// The main store's database sets quantities through its procedure; to see which way was
// taken, this database's procedure also marks the row.
TEST(TableQuantities, TheMainStoreUsesItsProcedureEveryOtherStoreThePlainUpdate) {
    // One way of naming the databases: where the connection's file lies, whether the main store's
    // entry names that same file, whether that entry is put in capitals, and whether the procedure
    // is then expected.
    struct Case {
        const char* name;
        bool inFolderWithCapitals;
        bool varensIsThisDatabase;
        bool capitalised;
        bool throughProcedure;
    };
    const Case cases[] = {{"main store", false, true, false, true},
                          {"another store", false, false, false, false},
                          {"main store in a folder with capitals", true, true, false, true},
                          {"main store configured in capitals", false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbench wb;
        // SET TERM changes the terminator to ^ while the procedure is created, so that the
        // semicolons in its body do not end the statement early.
        wb.db.exec(
            "INSERT INTO PRODUTOS (CODIGO, OBS) VALUES (5000001, 'antes');"
            "SET TERM ^ ;"
            "CREATE OR ALTER PROCEDURE PRODUTOS_ATUALIZA_QUANT (CODIGO INTEGER, QUANT1 INTEGER, "
            "QUANT2 INTEGER, QUANT3 INTEGER, QUANT4 INTEGER) AS BEGIN "
            "UPDATE PRODUTOS SET QUANT1 = :QUANT1, QUANT2 = :QUANT2, QUANT3 = :QUANT3, "
            "QUANT4 = :QUANT4, OBS = 'procedimento' WHERE CODIGO = :CODIGO; END^"
            "SET TERM ; ^");
        // The connection's name, all in lower case or in a folder with capitals.
        TempDir links;
        std::filesystem::create_directory(links.path() / "Dados");
        // The process number keeps test runs at the same time apart. Cases without the folder
        // share this name, so each must remove its link before the next one starts.
        const std::string name =
            c.inFolderWithCapitals
                ? links.file("Dados/qzv.fdb")
                : "/tmp/valtriq-persist-" + std::to_string(::getpid()) + "-quant.fdb";
        // Creating a link fails if the name is taken, so one left by an interrupted run goes
        // first. Removing a link leaves the database it points to untouched.
        std::filesystem::remove(name);
        std::filesystem::create_symlink(wb.db.path(), name);
        wb.f().Repoint(name);  // attached again, it also sees the new procedure
        // For the main store both names are the same text; otherwise the entry names a path that
        // is never opened, and only the comparison matters.
        std::string varens = c.varensIsThisDatabase ? name : "/elsewhere/qzv.fdb";
        // A name in other capitals names another file here.
        if (c.capitalised)
            for (char& ch : varens) ch = static_cast<char>(std::toupper(ch));
        // Entry 0 is the one that decides whether the connection counts as the main store.
        wb.state.StoreDatabaseName[0] = varens;
        wb.w().dispatch([&] { persist::SetTableQuantities(wb.f(), 5000001, 4, 3, 2, 1); });
        // Four different quantities, 4, 3, 2 and 1 for QUANT1 to QUANT4, so two swapped columns
        // would be noticed on either way.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wb.value("PRODUTOS", "QUANT" + std::to_string(i + 1), 5000001).asInteger(),
                      4 - i);
        // The quantities end up equal on both ways; only OBS tells them apart, since the plain
        // update leaves 'antes' in place.
        EXPECT_EQ(wb.value("PRODUTOS", "OBS", 5000001).asText(),
                  c.throughProcedure ? "procedimento" : "antes");
        EXPECT_EQ(wb.state.HomeDatabaseName, name);
        EXPECT_EQ(wb.w().text("Label8"), "");
        wb.f().AIBQZV.close();
        std::filesystem::remove(name);
    }
}

}  // namespace
}  // namespace valtriq::test
