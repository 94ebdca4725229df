// The demo folder opened by the workbench as the host opens it: rights and standard values
// come from its support database, every kind of product loads from the main store, and a
// save writes the calculation of the product and its promotional codes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "hostdb/Database.h"
#include "model/Key.h"
#include "model/NumberText.h"
#include "model/ScriptedInteraction.h"
#include "schema/demo/Catalog.h"
#include "schema/demo/Family.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

const demo::DemoProduct& product(int code) {
    for (const demo::DemoProduct& p : demo::catalog())
        if (p.code == code) return p;
    throw std::logic_error("no demo product " + std::to_string(code));
}

long long count(const std::string& path, const std::string& sql) {
    return test::scalarIn(path, sql).asInteger();
}

// Every row of a statement on a database file of the demo folder.
std::vector<hostdb::MapRow> rowsIn(const std::string& path, const std::string& sql) {
    hostdb::Connection c;
    c.setDatabaseName(path);
    c.open();
    hostdb::Transaction tr(c);
    hostdb::Query q(c, tr);
    q.setSql(sql);
    tr.start();
    std::vector<hostdb::MapRow> rows;
    for (q.open(); !q.eof(); q.next()) {
        hostdb::MapRow row;
        for (const std::string& column : q.columnNames()) row.set(column, q.field(column));
        rows.push_back(std::move(row));
    }
    tr.commit();
    return rows;
}

class DemoWorkbench : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(makeDemoFolder(demo), 0);
        setenv("QZV_HOME", demo.c_str(), 1);
        form.FormCreate();
        installBehaviour(form);
        // What the plug-in does when the host opens it on the main store's database.
        openWorkbench(form, {.databaseName = varens, .userName = user()});
        activateWorkbench(form);
        form.w.userSelectItem("eLojas", 0);
    }
    virtual std::string user() const { return "DEMO"; }
    void TearDown() override {
        form.AIBQZV.close();
        unsetenv("QZV_HOME");
    }

    void load(int code) {
        io.clear();
        form.w.userFocus("eCodigo");
        form.w.userText("eCodigo", std::to_string(code));
        form.w.userKey("eCodigo", Key::of(Key::Enter));
    }
    const std::string& text(const char* control) const { return form.w.text(control); }

    TempDir tmp;
    fs::path demo = tmp.path() / "demo";
    std::string varens = (demo / "varens.fdb").string();
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
};

TEST_F(DemoWorkbench, TheDemoUserHoldsEveryRight) {
    EXPECT_TRUE(io.texts().empty()) << io.texts().front();
    EXPECT_TRUE(state.PermissaoCalculo);
    EXPECT_TRUE(state.PermissaoCalculo50000);
    EXPECT_TRUE(state.PermissaoCalculoNegativo);
    EXPECT_TRUE(state.PermissaoCalculoPromocoes);
    EXPECT_EQ(state.PromocoesRestritas, (std::vector<std::string>{"10", "20"}));
    EXPECT_TRUE(form.w["btGravar"].visible);
}

// A normal product with codes in all five tables, a tyre, an inner tube, an imported tyre,
// a promotional code, an electric bicycle and a used bicycle.
TEST_F(DemoWorkbench, EveryKindOfProductLoadsWithItsPromotionalCodes) {
    const char* const labels[] = {"Label84", "Label90", "Label106", "Label118", "Label121"};
    for (int code : {1010011, 1010066, 1010103, 1010080, 5010011, 3030048, 3030079}) {
        SCOPED_TRACE(code);
        load(code);
        for (const std::string& t : io.texts()) EXPECT_EQ(t.find("não encontrado"), t.npos) << t;
        const demo::DemoProduct& p = product(code < 5000000 ? code : code % 1000000 + 1000000);
        EXPECT_EQ(text("lblProduto"), std::string(p.nome) + " " + p.fabricante);
        EXPECT_EQ(text("lblCodigo"), std::to_string(p.code) + " ");
        for (int table = 5; table <= 9; ++table) {
            const bool has = p.tables & (1u << (table - 5));
            EXPECT_EQ(text(labels[table - 5]),
                      has ? std::to_string(demo::promoCode(p.code, table)) : std::string())
                << table;
        }
        const bool calculated = count(varens, "SELECT COUNT(*) FROM CALCULO WHERE CODIGO = " +
                                                  std::to_string(code)) > 0;
        EXPECT_EQ(text("LabelLucroVarens").starts_with("Lucro Varens: "), calculated)
            << text("LabelLucroVarens");
    }
}

// The footer of the main store: a year of sales by table, transfers and the last arrival.
TEST_F(DemoWorkbench, FooterShowsTheSalesAndArrivalsOfTheShowcase) {
    form.w.userClick("eRodape");
    ASSERT_TRUE(form.w["eRodape"].checked);
    load(demo::kShowcaseCode);
    for (const char* cell :
         {"Label32", "Label28", "Label38", "Label42", "Label43", "Label24", "Label47", "Label51"}) {
        SCOPED_TRACE(cell);
        EXPECT_NE(text(cell), "0");
        EXPECT_FALSE(text(cell).empty());
    }
    EXPECT_NE(text("LblUltimaChegada"), "Não houve lançamentos desse código");
    EXPECT_FALSE(text("LblUltimaChegada").empty());
    EXPECT_EQ(text("Label12").size(), 10u) << text("Label12");
    EXPECT_FALSE(text("Label44").empty());
}

TEST_F(DemoWorkbench, SavingTheShowcaseWritesItsPromotionalCodes) {
    load(demo::kShowcaseCode);
    form.w.userFocus("eDataEntrada");
    form.w.userKey("eDataEntrada", Key::of(Key::F5));
    EXPECT_EQ(text("Panel1"), "Final de Gravação");
    EXPECT_EQ(count(varens,
                    "SELECT COUNT(*) FROM CALCULO WHERE USUARIO = 'DEMO' AND DATA = "
                    "CURRENT_DATE AND CODIGO IN (1010011, 5010011, 6010011, 7010011, "
                    "8010011, 9010011)"),
              6);
}

// One store of the chain per test, so that the stores run side by side.
class DemoWorkbenchAtStore : public DemoWorkbench,
                             public ::testing::WithParamInterface<std::size_t> {};

// The cost and margin a load shows are those of the code's calculation record: each store's
// own calculation made it, for the promotional codes too.
TEST_P(DemoWorkbenchAtStore, EveryCalculatedCodeLoadsWithTheCostAndMarginOfItsRecord) {
    const demo::DemoStore& store = demo::stores()[GetParam()];
    form.w.userSelectItem("eLojas", static_cast<int>(GetParam()));
    ASSERT_EQ(text("eLojas"), store.code);
    const auto records =
        rowsIn((demo / store.file).string(),
               "SELECT CODIGO, CUSTO_SAIDA, LUCRO, VLR_FILIAL, VALOR_FABRICA FROM CALCULO");
    ASSERT_GT(records.size(), demo::catalog().size() / 2);
    const struct {
        const char* field;
        const char* column;
    } shown[] = {{"eCusto", "CUSTO_SAIDA"},
                 {"eLucro", "LUCRO"},
                 {"eFilial", "VLR_FILIAL"},
                 {"eValorFabrica", "VALOR_FABRICA"}};
    for (const hostdb::MapRow& r : records) {
        const long long code = r["CODIGO"].asInteger();
        SCOPED_TRACE(code);
        load(static_cast<int>(code));
        ASSERT_EQ(text("lblCodigo").size(), 8u) << text("lblCodigo");
        for (const auto& s : shown)
            EXPECT_DOUBLE_EQ(form.w.number(s.field), r[s.column].asDouble()) << s.field;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, DemoWorkbenchAtStore,
                         ::testing::Range<std::size_t>(0, demo::stores().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& store) {
                             std::string name = demo::stores()[store.param].code;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A buyer who may save, but not reprice products under the restricted promotions.
class DemoWorkbenchAsCompras : public DemoWorkbench {
  protected:
    std::string user() const override { return "COMPRAS"; }
};

// The last calculation shown on loading names the buyer who saved it, today: a save logs
// itself, for the product and for each promotional code it wrote. (COMPRAS made none of the
// demo's own calculations.)
TEST_F(DemoWorkbenchAsCompras, ASaveIsTheLastCalculationTheNextLoadShows) {
    const std::string today = "Último Cálculo: COMPRAS em " + formatDate(valtriq::today());
    load(demo::kShowcaseCode);
    ASSERT_FALSE(text("Label57").starts_with(today)) << text("Label57");
    form.w.userFocus("eDataEntrada");
    form.w.userKey("eDataEntrada", Key::of(Key::F5));
    ASSERT_EQ(text("Panel1"), "Final de Gravação");
    for (int code : {demo::kShowcaseCode, 6010011, 9010011}) {
        SCOPED_TRACE(code);
        load(code);
        EXPECT_TRUE(text("Label57").starts_with(today)) << text("Label57");
    }
}

TEST_F(DemoWorkbenchAsCompras, RestrictedPromotionLocksThePrices) {
    EXPECT_TRUE(state.PermissaoCalculo);
    EXPECT_FALSE(state.PermissaoCalculo50000);
    EXPECT_FALSE(state.PermissaoCalculoPromocoes);
    const struct {
        int code;
        const char* promotion;
        bool pricesEnabled;
    } cases[] = {{1010035, "20", false}, {1010011, "30", true}, {1010066, "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        load(c.code);
        EXPECT_EQ(text("ePromoNumerica"), c.promotion);
        EXPECT_EQ(form.w["VlCalculado1"].enabled, c.pricesEnabled);
        EXPECT_EQ(form.w["VlBalcao6"].enabled, c.pricesEnabled);
    }
}

}  // namespace
}  // namespace valtriq::test
