/*
 * Seeds store databases with product and order rows through SQL text and drives the workbench on
 * them. A test gets a database by store code and inserts its rows, then opens the form on a store
 * and loads products by code. The shared state carries each database's path to the form, and the
 * fixture owns the form and the databases until teardown.
 */
#include "tests/product/ProductFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"

namespace valtriq::test {

namespace {

// An empty string becomes SQL null, so a row field set to "" is stored as no value.
std::string quoted(const std::string& s) {
    return s.empty() ? "null" : "'" + s + "'";
}

std::string number(double v) {
    std::string s = std::to_string(v);
    return s;
}

}  // namespace

void insert(FixtureDatabase& db, const ProductRow& p) {
    const long long ref = p.referencia == 0 ? p.codigo : p.referencia;
    std::string sql =
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, FILO, "
        "ORIGEM_PRODUTO, CLASSE_ID, ESTOQUE_ATUAL, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, "
        "VARENS6, CUSTO_SAIDA, CAT, SITE, CALC_AUTO) VALUES (" +
        std::to_string(p.codigo) + ", " + std::to_string(ref) + ", " + quoted(p.nome) + ", " +
        quoted(p.fabricante) + ", " + quoted(p.filo) + ", " + std::to_string(p.origem) + ", " +
        std::to_string(p.classeId) + ", " + std::to_string(p.estoque);
    // The six prices stand between ESTOQUE_ATUAL and CUSTO_SAIDA; the values must keep the order
    // of the column list.
    for (double v : p.varens) sql += ", " + number(v);
    sql += ", " + number(p.custoSaida) + ", " + number(p.cat) + ", " + quoted(p.site) + ", " +
           quoted(p.calcAuto) + ")";
    db.exec(sql);
}

void insert(FixtureDatabase& db, const std::vector<Sale>& sales) {
    // Numbering goes on from the highest stored order, so a second call on the same database
    // reuses none; an empty table gives 0 and a first order of 1.
    long long order =
        1 + db.scalar("SELECT COALESCE(MAX(PEDIDO), 0) FROM PEDIDOS_MESTRE").asInteger();
    std::string script;
    for (const Sale& s : sales) {
        const std::string n = std::to_string(order++);
        script += "INSERT INTO PEDIDOS_MESTRE (PEDIDO, DATA, TIPO_PEDIDO) VALUES (" + n +
                  ", CURRENT_DATE - " + std::to_string(s.daysAgo) + ", '" + s.tipo + "');\n";
        script +=
            "INSERT INTO PEDIDOS_PRODUTOS (COD_PEDIDO, CODIGO, CODIGO_REFERENCIA, QUANTIDADE, "
            "VALOR_UNITARIO, CUSTO, TIPO_PAGAMENTO) VALUES (" +
            n + ", " + std::to_string(s.codigo) + ", " + std::to_string(s.referencia) + ", " +
            number(s.quant) + ", " + number(s.valor) + ", " + number(s.custo) + ", " +
            std::to_string(s.pag) + ");\n";
    }
    db.exec(script);
}

ProductFixture::ProductFixture() {
    setenv("QZV_HOME", hostHome.path().c_str(), 1);
    // A buyer who may calculate: the strip, the flags and the switches are theirs to use.
    state.PermissaoCalculo = true;
}

ProductFixture::~ProductFixture() {
    // stores is declared after form, so the databases are destroyed while the form still exists;
    // its connection is closed before that. form is null if open was not called.
    if (form) form->AIBQZV.close();
    unsetenv("QZV_HOME");
}

FixtureDatabase& ProductFixture::store(const std::string& code) {
    const auto i = storeIndex(code);
    if (!i) throw std::logic_error("no store " + code);
    if (!stores[*i]) {
        stores[*i] = std::make_unique<FixtureDatabase>(Schema::Store, false, storeFile);
        // Set only on creation, so a path that a test puts here afterwards survives later calls.
        state.StoreDatabaseName[*i] = stores[*i]->path();
    }
    return *stores[*i];
}

void ProductFixture::makeAllStores() {
    for (const StoreInfo& s : kStores) store(s.code);
}

void ProductFixture::open(const std::string& storeCode) {
    FixtureDatabase& db = store(storeCode);
    // A load reads prices from VARENS too, whichever store is opened.
    store("VARENS");
    form = std::make_unique<TFormPrincipal>(state, io);
    form->FormCreate();
    installBehaviour(*form);
    openWorkbench(*form, {.databaseName = db.path()});
    form->w.userSelectItem("eLojas", static_cast<int>(*storeIndex(storeCode)));
}

void ProductFixture::load(const std::string& code) {
    Window& w = form->w;
    w.userFocus("eCodigo");
    w.userText("eCodigo", code);
    w.userKey("eCodigo", Key::of(Key::Enter));
}

hostdb::Field ProductFixture::scalar(const std::string& storeCode, const std::string& sql) {
    return store(storeCode).scalar(sql);
}

}  // namespace valtriq::test
