#pragma once
// The batch list window over a workbench form opened on a fresh store database, with the
// host's folder (config_columns.ini) and the list folder in temporary folders of their own.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "batch/forms/TFrmLote.h"
#include "batch/list/ColumnLayout.h"
#include "batch/run/BatchSession.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {

class ListWindowFixture {
  public:
    TempDir host;
    TempDir lists;
    FixtureDatabase store{Schema::Store};
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;
    batch::BatchSession session;

    explicit ListWindowFixture(bool wholeBehaviour = false) {
        ::setenv("VALTRIQ_LIST_DIR", (lists.path() / "ListaCalculo").c_str(), 1);
        ::setenv("QZV_HOME", host.path().c_str(), 1);
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        if (wholeBehaviour) installBehaviour(*form);
        openWorkbench(*form, {.databaseName = store.path(),
                              .userName = "COMPRADOR",
                              .dbConfigFile = host.path() / "dbconfig.ini",
                              .logFolder = host.path()});
    }
    ~ListWindowFixture() {
        form.reset();
        ::unsetenv("VALTRIQ_LIST_DIR");
        ::unsetenv("QZV_HOME");
    }

    std::filesystem::path layoutFile() const { return host.path() / "config_columns.ini"; }
    std::filesystem::path listFolder() const { return lists.path() / "ListaCalculo"; }
    void writeLayout(const batch::ColumnLayout& layout) {
        batch::SaveColumnLayout(layoutFile(), layout);
    }
    // A family in PRODUTOS: the normal product and its codes in the tables 50 000 to 90 000,
    // each with a row in TABELA naming the normal product as its reference.
    void seedFamily(long long code, const std::string& name) {
        store.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, TIPO, COR, VARENS2) "
            "VALUES (" +
            std::to_string(code) + ", " + std::to_string(code) + ", '" + name +
            "', 'ARO 26', 'PRETO', 80)");
        for (long long table = 5; table <= 9; ++table) {
            const long long promo = table * 1000000 + code % 1000000;
            store.exec("INSERT INTO TABELA (CODIGO, CODREF, PROMOCAO) VALUES (" +
                       std::to_string(promo) + ", " + std::to_string(code) + ", '" +
                       std::to_string(table) + "0000')");
        }
        store.exec("INSERT INTO TABELA (CODIGO, CODREF, PROMOCAO) VALUES (" + std::to_string(code) +
                   ", " + std::to_string(code) + ", 'INDICAR')");
    }
};

// A list row of a product code with its current prices.
inline batch::BatchList::Row listRow(long long code, double price2 = 0) {
    batch::BatchList::Row r{};
    r[batch::index(batch::Field::Codigo)] = code;
    r[batch::index(batch::Field::CodRef)] = code;
    r[batch::index(batch::Field::Produto)] = std::string("PRODUTO ") + std::to_string(code);
    r[batch::index(batch::Field::Empresa)] = std::string("VARENS");
    r[batch::index(batch::Field::Preco2)] = price2;
    r[batch::index(batch::Field::NovoPreco1)] = 7.5;
    r[batch::index(batch::Field::Lucro)] = 12.0;
    r[batch::index(batch::Field::CustoSaida)] = 40.0;
    return r;
}

}  // namespace valtriq::test
