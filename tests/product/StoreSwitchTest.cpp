// The main store's prices, the footer of another store, "TOTAL GERAL" and "Rodapé Geral":
// each reads other databases and leaves the main connection where it belongs.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

class StoreSwitch : public ProductFixture {
  protected:
    // The product in a store, with `sold` units sold yesterday at 10,00.
    void stock(const std::string& storeCode, double sold) {
        insert(store(storeCode), ProductRow{});
        if (sold > 0) insert(store(storeCode), std::vector<Sale>{{.daysAgo = 1, .quant = sold}});
    }
    void pick(const char* radio) {
        form->w.userClick(radio);
        form->w.userMouseUp(radio);
    }
    // The server's number of the main connection's attachment: a new one after a re-open.
    long long attachment() {
        hostdb::Transaction tr(form->AIBQZV);
        hostdb::Query q(form->AIBQZV, tr);
        tr.start();
        q.setSql("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE");
        q.open();
        const long long id = q["ID"].asInteger();
        tr.commit();
        return id;
    }
};

TEST_F(StoreSwitch, MainStorePricesAndBackToTheSelectedStore) {
    ProductRow atVarens;
    atVarens.varens = {30, 31, 32, 33, 34, 35.5};
    insert(store("VARENS"), atVarens);
    store("VARENS").exec("INSERT INTO CALCULO (CODIGO, LUCRO) VALUES (1000001, 1234.567)");
    insert(store("SIRFA"), ProductRow{});
    open("SIRFA");
    load("1000001");
    EXPECT_EQ(text("vlVarens1"), "30,00");
    EXPECT_EQ(text("VlVarens6"), "35,50");
    EXPECT_EQ(text("LabelLucroVarens"), "Lucro Varens: 1.234,57");
    EXPECT_EQ(state.HomeDatabaseName, store("SIRFA").path());
    EXPECT_EQ(connectedTo(), store("SIRFA").path());
    // The product came from the selected store, not from the main store.
    EXPECT_EQ(text("vlAtual1"), "20,00");
}

// Databases in a folder with capitals: the main store is still known as the main store, so
// with VARENS selected every load reads its prices on the connection as it stands, and
// from another store the connection goes there and comes back.
TEST_F(StoreSwitch, StoresInAFolderWithCapitals) {
    storeFile = "Dados QZV/Lojas/QZV.FDB";
    ProductRow atVarens;
    atVarens.varens = {30, 31, 32, 33, 34, 35};
    insert(store("VARENS"), atVarens);
    store("VARENS").exec("INSERT INTO CALCULO (CODIGO, LUCRO) VALUES (1000001, 12)");
    insert(store("SIRFA"), ProductRow{});

    open("VARENS");
    const long long onVarens = attachment();
    for (int i = 0; i < 2; ++i) {
        load("1000001");
        EXPECT_EQ(text("vlVarens1"), "30,00");
        EXPECT_EQ(text("LabelLucroVarens"), "Lucro Varens: 12,00");
        EXPECT_EQ(connectedTo(), store("VARENS").path());
        EXPECT_EQ(attachment(), onVarens) << "load " << i + 1 << " opened the database again";
    }

    open("SIRFA");
    load("1000001");
    EXPECT_EQ(text("vlVarens1"), "30,00");
    EXPECT_EQ(text("vlAtual1"), "20,00");
    EXPECT_EQ(connectedTo(), store("SIRFA").path());
}

// A main-store name configured with capitals, for a file whose name has none; the
// connection still returns to the selected store.
TEST_F(StoreSwitch, MainStoreNamedWithCapitals) {
    ProductRow atVarens;
    atVarens.varens = {30, 31, 32, 33, 34, 35};
    insert(store("VARENS"), atVarens);
    store("VARENS").exec("INSERT INTO CALCULO (CODIGO, LUCRO) VALUES (1000001, 12)");
    insert(store("SIRFA"), ProductRow{});
    TempDir links;
    const std::string capitals = links.file("VARENS.FDB");
    std::filesystem::create_symlink(store("VARENS").path(), capitals);
    state.StoreDatabaseName[*storeIndex("VARENS")] = capitals;
    open("SIRFA");
    for (int i = 0; i < 2; ++i) {
        load("1000001");
        EXPECT_EQ(text("vlVarens1"), "30,00");
        EXPECT_EQ(text("vlAtual1"), "20,00");
        EXPECT_EQ(connectedTo(), store("SIRFA").path());
    }
}

TEST_F(StoreSwitch, ProductNeverCalculatedAtTheMainStore) {
    insert(store("VARENS"), ProductRow{});
    insert(store("DORVALEX"), ProductRow{});
    open("DORVALEX");
    load("1000001");
    EXPECT_EQ(text("vlVarens1"), "0,00");
    EXPECT_EQ(text("VlVarens5"), "0,00");
    EXPECT_EQ(text("LabelLucroVarens"), "Produtos não calculado na Varens");
}

TEST_F(StoreSwitch, MainStoreSelectedKeepsTheConnectionThere) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    // An earlier switch left the connection on another database.
    form->Repoint(store("ZOBERANI").path());
    load("1000001");
    EXPECT_EQ(connectedTo(), store("VARENS").path());
    EXPECT_EQ(state.HomeDatabaseName, store("ZOBERANI").path());
    EXPECT_EQ(text("lblCodigo"), "1000001 ");
}

TEST_F(StoreSwitch, FooterOfAnotherStoreAndBack) {
    stock("SIRFA", 2);
    stock("ZOBERANI", 5);
    open("SIRFA");
    form->w.setChecked("eRodape", true);
    load("1000001");
    EXPECT_TRUE(form->w.checked("cSirfa"));
    EXPECT_EQ(text("Label32"), "2");
    pick("cZoberani");
    EXPECT_EQ(text("Label32"), "5");
    EXPECT_EQ(text("Label45"), "50,00");
    EXPECT_EQ(connectedTo(), store("SIRFA").path());
    EXPECT_TRUE(io.shown.empty());
}

TEST_F(StoreSwitch, FooterOfAStoreThatDoesNotOpen) {
    stock("SIRFA", 2);
    state.StoreDatabaseName[*storeIndex("PRENDOVA")] = store("SIRFA").path() + ".missing";
    open("SIRFA");
    form->w.setChecked("eRodape", true);
    load("1000001");
    pick("cPrendova");
    ASSERT_EQ(io.shown.size(), 1u);
    EXPECT_NE(io.shown.front().message.text.find("PRENDOVA"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(hostHome.path() / "QZVError.log"));
    // The connection is back on the selected store, so the next load works.
    EXPECT_EQ(connectedTo(), store("SIRFA").path());
    EXPECT_TRUE(form->AIBQZV.connected());
    pick("cSirfa");
    EXPECT_EQ(text("Label32"), "2");
}

// After a store that does not open the workbench is still on the store it was on: the next
// load reads that store, with no error.
TEST_F(StoreSwitch, AStoreThatDoesNotOpenLeavesTheNextLoadOnThePreviousStore) {
    stock("ZOBERANI", 0);
    state.StoreDatabaseName[*storeIndex("SIRFA")] = store("ZOBERANI").path() + ".missing";
    open("ZOBERANI");
    form->w.userSelectItem("eLojas", static_cast<int>(*storeIndex("SIRFA")));
    ASSERT_EQ(io.shown.size(), 1u);
    io.clear();
    load("1000001");
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
    EXPECT_EQ(text("lblCodigo"), "1000001 ");
    EXPECT_EQ(text("VlCalculado1"), "20,00");
    EXPECT_EQ(connectedTo(), store("ZOBERANI").path());
}

TEST_F(StoreSwitch, TotalSumsEveryStoreAndComesBack) {
    makeAllStores();
    stock("VARENS", 1);
    stock("SIRFA", 2);
    stock("TESMORA", 4);
    insert(
        store("LTN-1"),
        std::vector<Sale>{{.daysAgo = 40, .codigo = 7000001, .quant = 8, .tipo = "TRANSFERENCIA"}});
    open("SIRFA");
    load("1000001");
    pick("cTotal");
    EXPECT_EQ(text("Label32"), "7");
    EXPECT_EQ(text("Label53"), "7");
    EXPECT_EQ(text("Label16"), "8");
    EXPECT_EQ(text("Label24"), "8");
    EXPECT_EQ(text("Label45"), "70,00");
    EXPECT_EQ(text("Label46"), "150,00");
    EXPECT_EQ(text("Label49"), "28,00");
    EXPECT_EQ(text("Label55"), "40,0");
    EXPECT_EQ(connectedTo(), store("SIRFA").path());
    EXPECT_TRUE(io.shown.empty());
}

TEST_F(StoreSwitch, TotalStopsAtAStoreThatDoesNotOpen) {
    makeAllStores();
    stock("SIRFA", 2);
    state.StoreDatabaseName[*storeIndex("LTN-1")] = store("SIRFA").path() + ".missing";
    open("SIRFA");
    load("1000001");
    pick("cTotal");
    ASSERT_EQ(io.shown.size(), 1u);
    EXPECT_NE(io.shown.front().message.text.find("LTN-1"), std::string::npos)
        << io.shown.front().message.text;
    EXPECT_EQ(connectedTo(), store("SIRFA").path());
    EXPECT_TRUE(form->AIBQZV.connected());
}

// The totals are made store after store in the list's order, each addition rounded as the
// footer shows it: a half unit returned at the first store and a half unit sold at the last
// make -1, where the other order would make 1.
TEST_F(StoreSwitch, TotalAddsTheStoresInTheOrderOfTheList) {
    makeAllStores();
    for (const StoreInfo& s : kStores) insert(store(s.code), ProductRow{});
    insert(store("VARENS"), std::vector<Sale>{{.daysAgo = 1, .quant = -0.5}});
    insert(store("TESMORA"), std::vector<Sale>{{.daysAgo = 1, .quant = 0.5}});
    open("SIRFA");
    load("1000001");
    for (int i = 0; i < 3; ++i) {
        pick("cTotal");
        EXPECT_EQ(text("Label32"), "-1");
        EXPECT_EQ(text("Label53"), "-1");
    }
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
}

// "Rodapé Geral" stops at the first store of its sequence whose database does not open: the
// stores before it are in their blocks, the error names it, and the connection is back on
// the selected store.
TEST_F(StoreSwitch, SummaryPanelStopsAtAStoreThatDoesNotOpen) {
    makeAllStores();
    const std::pair<const char*, double> sold[] = {
        {"VARENS", 1}, {"ZOBERANI", 2}, {"QUILMETA", 3}, {"DORVALEX", 4}, {"SIRFA", 5}};
    for (const auto& [code, n] : sold) stock(code, n);
    state.StoreDatabaseName[*storeIndex("DORVALEX")] = store("DORVALEX").path() + ".missing";
    open("QUILMETA");
    load("1000001");
    const std::string dorvalexBlock =
        text(controls::principal::blockCopyName("DORVALEX", "Label32").c_str());
    const std::string sirfaBlock =
        text(controls::principal::blockCopyName("SIRFA", "Label32").c_str());
    form->w.userClick("Button7");
    ASSERT_EQ(io.shown.size(), 1u);
    EXPECT_NE(io.shown.front().message.text.find("DORVALEX"), std::string::npos)
        << io.shown.front().message.text;
    for (const auto& [code, n] : {std::pair{"VARENS", 1}, {"ZOBERANI", 2}, {"QUILMETA", 3}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(text(controls::principal::blockCopyName(code, "Label32").c_str()),
                  std::to_string(n));
    }
    EXPECT_EQ(text(controls::principal::blockCopyName("DORVALEX", "Label32").c_str()),
              dorvalexBlock);
    EXPECT_EQ(text(controls::principal::blockCopyName("SIRFA", "Label32").c_str()), sirfaBlock);
    EXPECT_TRUE(form->w.checked("cDorvale"));
    EXPECT_EQ(text("Label32"), "0");
    EXPECT_EQ(connectedTo(), store("QUILMETA").path());
    EXPECT_TRUE(form->AIBQZV.connected());
    EXPECT_TRUE(std::filesystem::exists(hostHome.path() / "QZVError.log"));
}

TEST_F(StoreSwitch, SummaryPanelFillsTheFiveBlocks) {
    makeAllStores();
    const std::pair<const char*, double> sold[] = {
        {"VARENS", 1}, {"ZOBERANI", 2}, {"QUILMETA", 3}, {"DORVALEX", 4},
        {"SIRFA", 5},  {"LTM-1", 6},    {"TESMORA", 9}};
    for (const auto& [code, n] : sold) stock(code, n);
    open("QUILMETA");
    load("1000001");
    form->w.userClick("Button7");
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
    EXPECT_TRUE(form->w["panCompras"].visible);
    for (const auto& [code, n] : sold) {
        const std::string units = std::to_string(static_cast<int>(n));
        const std::string value = std::to_string(static_cast<int>(n) * 10) + ",00";
        if (!form->w.has(controls::principal::blockCopyName(code, "Label32"))) continue;
        SCOPED_TRACE(code);
        EXPECT_EQ(text(controls::principal::blockCopyName(code, "Label32").c_str()), units);
        EXPECT_EQ(text(controls::principal::blockCopyName(code, "Label53").c_str()), units);
        EXPECT_EQ(text(controls::principal::blockCopyName(code, "Label45").c_str()), value);
        EXPECT_EQ(text(controls::principal::blockCopyName(code, "Label55").c_str()), "40,0");
    }
    // Each block's copy of the strip opens as the strip is open, its boxes ticked as the
    // strip's are, so the copy can be used as the strip is.
    for (const Store store : controls::principal::kSummaryBlockStores)
        for (const char* cell : {"cb50000", "cb90000", "Label84", "eQde501"}) {
            const Control& main = form->w[cell];
            const Control& copy =
                form->w[controls::principal::blockCopyName(storeInfo(store).code, cell)];
            EXPECT_EQ(copy.enabled, main.enabled) << storeInfo(store).code << " " << cell;
            EXPECT_EQ(copy.checked, main.checked) << storeInfo(store).code << " " << cell;
        }
    EXPECT_TRUE(form->w[controls::principal::blockCopyName("SIRFA", "cb50000")].enabled);
    // The footer shows the last store of the sequence.
    EXPECT_TRUE(form->w.checked("cLTM1"));
    EXPECT_EQ(text("Label32"), "6");
    EXPECT_EQ(connectedTo(), store("QUILMETA").path());
    // Entering the code again hides the panel.
    form->w.userFocus("eCodigo");
    EXPECT_FALSE(form->w["panCompras"].visible);
}

}  // namespace
}  // namespace valtriq::test
