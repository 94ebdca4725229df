// The footer's store buttons and "Rodapé Geral" on the demo folder: they show the sales of
// other stores, and a save that follows writes exactly what it writes without them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "hostdb/Database.h"
#include "model/Key.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

// The brake pads: codes in all five tables, and an arrival at SIRFA that VARENS lacks.
constexpr const char* kShowcase = "1010011";

// Every row the save may write for the showcase, one text per row; the time of day of the
// calculation record is left out, as two saves never share it.
const char* const kWrittenRows[] = {
    "SELECT * FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1010011 ORDER BY CODIGO",
    "SELECT * FROM CALCULO WHERE MOD(CODIGO, 1000000) = 10011 ORDER BY CODIGO",
    "SELECT * FROM TABELA ORDER BY CODIGO, PROMOCAO",
    "SELECT * FROM N_PROMOCAO WHERE PRODUTO = 1010011",
};

std::vector<std::string> rowsIn(const std::string& path) {
    hostdb::Connection c;
    c.setDatabaseName(path);
    c.open();
    hostdb::Transaction tr(c);
    hostdb::Query q(c, tr);
    std::vector<std::string> rows;
    for (const char* sql : kWrittenRows) {
        tr.start();
        q.setSql(sql);
        for (q.open(); !q.eof(); q.next()) {
            std::string row = sql;
            for (const std::string& column : q.columnNames()) {
                if (column == "HORA") continue;
                const hostdb::Field v = q.field(column);
                row += " | " + column + "=" + (v.isNull() ? "null" : v.asText());
            }
            rows.push_back(row);
        }
        q.close();
        tr.commit();
    }
    return rows;
}

// One buyer's session on a demo folder of its own, opened as the host opens it, at VARENS
// with the footer shown: the showcase loaded, something done in between, a new cash price,
// F5. Gives the rows the save left in the main store.
std::vector<std::string> saveAfter(const std::function<void(TFormPrincipal&)>& inBetween) {
    TempDir tmp;
    const fs::path demo = tmp.path() / "demo";
    EXPECT_EQ(makeDemoFolder(demo), 0);
    const std::string varens = (demo / "varens.fdb").string();
    WorkbenchState state;
    ScriptedInteraction io;
    {
        TFormPrincipal form(state, io);
        form.FormCreate();
        installBehaviour(form);
        openWorkbench(form, {.databaseName = varens,
                             .userName = "DEMO",
                             .dbConfigFile = demo / "dbconfig.ini",
                             .logFolder = demo});
        EXPECT_TRUE(activateWorkbench(form));
        Window& w = form.w;
        w.userSelectItem("eLojas", 0);
        w.userClick("eRodape");
        w.userFocus("eCodigo");
        w.userText("eCodigo", kShowcase);
        w.userKey("eCodigo", Key::of(Key::Enter));
        EXPECT_EQ(w.text("lblCodigo"), std::string(kShowcase) + " ");
        inBetween(form);
        w.userFocus("VlCalculado1");
        w.userText("VlCalculado1", "32,90");
        w.userFocus("VlCalculado2");
        w.userKey("VlCalculado2", Key::of(Key::F5));
        EXPECT_EQ(w.text("Panel1"), "Final de Gravação");
        form.FormClose();
    }
    return rowsIn(varens);
}

// The rows of one save that the other lacks, each marked with the save it comes from.
std::vector<std::string> differences(const std::vector<std::string>& plain,
                                     const std::vector<std::string>& other) {
    std::vector<std::string> r;
    for (const std::string& row : plain)
        if (std::find(other.begin(), other.end(), row) == other.end()) r.push_back("plain: " + row);
    for (const std::string& row : other)
        if (std::find(plain.begin(), plain.end(), row) == plain.end()) r.push_back("after: " + row);
    return r;
}

void clickStore(TFormPrincipal& form, const char* radio) {
    form.w.userClick(radio);
    form.w.userMouseUp(radio);
}

TEST(DemoFooterSave, StoreSwitchesAndTheSummaryLeaveTheSaveAsItIs) {
    const std::vector<std::string> plain = saveAfter([](TFormPrincipal&) {});
    ASSERT_FALSE(plain.empty());
    struct Case {
        const char* what;
        std::function<void(TFormPrincipal&)> inBetween;
    };
    const Case cases[] = {
        {"SIRFA in the footer", [](TFormPrincipal& f) { clickStore(f, "cSirfa"); }},
        {"SIRFA, then VARENS in the footer",
         [](TFormPrincipal& f) {
             clickStore(f, "cSirfa");
             clickStore(f, "cVarens");
         }},
        {"Rodapé Geral", [](TFormPrincipal& f) { f.w.userClick("Button7"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> switched = saveAfter(c.inBetween);
        EXPECT_EQ(switched.size(), plain.size());
        EXPECT_EQ(differences(plain, switched), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace valtriq::test
