/*
 * Sets up a form connected to a fresh store database and gives tests short ways to fill it and
 * read back what was written. The constructor prepares the environment and the shared state,
 * creates the form, binds handlers, opens the workbench and then picks the store. Tests act on the
 * form and check the result through value, count or everyRow, which query the same database.
 */
#include "tests/persist/PersistFixture.h"

#include <cstdio>
#include <cstdlib>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "persist/Bind.h"
#include "tests/persist/GoldenForm.h"

namespace valtriq::test {

// The order matters: QZV_HOME and the state are ready before the form is built on them, and the
// handlers are bound before openWorkbench runs. QZV_HOME belongs to the whole process, so two
// fixtures alive at once would share the later one's directory.
Workbench::Workbench(const std::string& store, Behaviour b) {
    ::setenv("QZV_HOME", home.path().c_str(), 1);
    // Only the first entry leads to the test's database. The others get a path that is not meant
    // to exist, so a connection to another store cannot reach this data.
    for (std::string& name : state.StoreDatabaseName) name = "/nowhere/other-store.fdb";
    state.StoreDatabaseName[0] = db.path();  // VARENS
    state.PermissaoCalculo = true;
    state.PermissaoCalculo50000 = true;
    form = std::make_unique<TFormPrincipal>(state, io);
    form->FormCreate();
    if (b == Behaviour::Whole)
        installBehaviour(*form);
    else
        bindPersist(*form);
    openWorkbench(*form,
                  {.caption = "Valtriq", .databaseName = db.path(), .userName = "COMPRADOR"});
    // Whatever name is given, the form stays on the database opened above. DORVALEX, for example,
    // changes the selection and the state but not the file.
    selectStore(store);
}

Workbench::~Workbench() {
    // The form goes while QZV_HOME is still set, so anything it does on destruction still sees the
    // test's directory. Left to the member destructors, it would go after the unsetenv.
    form.reset();
    ::unsetenv("QZV_HOME");
}

void Workbench::selectStore(const std::string& store) {
    const auto& items = w()["eLojas"].items;
    // Stays -1 when no item matches, which leaves the list without a selection. CurrentStore below
    // takes the name even then.
    int index = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == store) index = static_cast<int>(i);
    w().setItemIndex("eLojas", index);
    state.CurrentStore = store;
    state.IsBikeStore = isBikeStoreCode(store);
}

void Workbench::seedProduct() {
    // VARENS1 is 90 here while the golden form shows 100,00, so a test can tell a saved price from
    // the seeded one.
    db.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, OBS, CAT, "
        "VARENS1) VALUES (1000001, 1000001, 'FAROL X', 'ELETRICA', 'N', 'obs normal', 100, 90);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, OBS, CAT) VALUES "
        "(5000001, 1000001, 'obs 50', 100);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, OBS, CAT) VALUES "
        "(6000001, 1000001, 'obs 60', 100);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, OBS, CAT) VALUES "
        "(7000001, 1000001, 'obs 70', 100);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, OBS, CAT) VALUES "
        "(8000001, 1000001, 'obs 80', 100);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT) VALUES (9000001, 1000001, 100);");
}

void Workbench::putProductOnForm() {
    putGoldenProduct(*form);
}

hostdb::Field Workbench::value(const std::string& table, const std::string& column,
                               long long codigo) {
    // The table and column names are pasted into the statement as they are, so pass plain
    // identifiers.
    return db.scalar("SELECT " + column + " FROM " + table +
                     " WHERE CODIGO = " + std::to_string(codigo));
}

long long Workbench::count(const std::string& sqlFromWhere) {
    // The argument starts at FROM, for instance "FROM TABELA WHERE CODIGO = 5000001".
    return db.scalar("SELECT COUNT(*) " + sqlFromWhere).asInteger();
}

// Builds one line per row, in the form COLUMN=value;, so two database states can be compared as
// strings.
std::string everyRow(FixtureDatabase& db) {
    hostdb::Connection& c = db.connection();
    hostdb::Transaction tr(c);
    hostdb::Query q(c, tr);
    std::string s;
    for (const char* table : {"PRODUTOS", "CALCULO", "TABELA"}) {
        tr.start();
        // Sorting by code keeps the order in which rows were inserted out of the comparison.
        q.setSql(std::string("SELECT * FROM ") + table + " ORDER BY CODIGO");
        for (q.open(); !q.eof(); q.next()) {
            for (const std::string& column : q.columnNames()) {
                if (column == "DATA" || column == "HORA") continue;
                const hostdb::Field v = q.field(column);
                std::string text = v.asText();
                if (v.kind() == hostdb::Field::Kind::Double) {
                    char exact[32];
                    // Seventeen significant digits tell any two different doubles apart, so 0.1
                    // appears as 0.10000000000000001. The longest such text has 24 characters and
                    // fits the buffer.
                    std::snprintf(exact, sizeof exact, "%.17g", v.asDouble());
                    text = exact;
                }
                s += column + "=" + text + ";";
            }
            s += "\n";
        }
        tr.commit();
    }
    return s;
}

}  // namespace valtriq::test
