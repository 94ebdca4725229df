#pragma once
// The whole workbench on fresh store databases: a product is loaded by typing its code and
// pressing Enter, as a buyer does. Store databases are made on first use.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/Principal.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "workbench/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {

// A product row with the columns the load reads; everything else stays null.
struct ProductRow {
    long long codigo = 1000001;
    long long referencia = 0;  // 0: the product is its own reference
    std::string nome = "PASTILHA FREIO";
    std::string fabricante = "COBREQ";
    std::string filo = "P";
    int origem = 0;
    int classeId = 10;
    int estoque = 12;
    std::array<double, 6> varens{20, 21, 22, 23, 24, 25};
    double custoSaida = 10;
    double cat = 0;
    std::string site = "N";
    std::string calcAuto = "SIM";
};

// One order line: a sale (or a transfer) some days ago.
struct Sale {
    int daysAgo = 0;
    long long codigo = 1000001;
    long long referencia = 1000001;
    double quant = 1;
    double valor = 10;
    double custo = 6;
    int pag = 2;
    std::string tipo = "VENDA";
};

void insert(FixtureDatabase& db, const ProductRow& p);
void insert(FixtureDatabase& db, const std::vector<Sale>& sales);

class ProductFixture : public ::testing::Test {
  protected:
    ProductFixture();
    ~ProductFixture() override;

    // The store's database, made (from the store schema) on first use and configured.
    FixtureDatabase& store(const std::string& code);
    // Every store configured, each with its own database.
    void makeAllStores();

    // Opens the workbench with the connection on the store's database and the store picked.
    void open(const std::string& storeCode);
    // Unticks "Exibir calculado": the load then shows what it read, not a calculation of it.
    void withoutCalculation() { form->w.setChecked("chCalculado", false); }
    // Types the code into eCodigo (pasted as text) and presses Enter.
    void load(const std::string& code);

    const std::string& connectedTo() const { return form->AIBQZV.databaseName(); }
    std::string text(const char* control) const { return form->w.text(control); }
    // The first column of the first row of a statement on a store's database.
    hostdb::Field scalar(const std::string& storeCode, const std::string& sql);

    // The file name of each store's database below its own folder, which may name folders.
    std::string storeFile = "test.fdb";
    TempDir hostHome;  // the error log of a failing step goes here
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;
    std::array<std::unique_ptr<FixtureDatabase>, kStoreCount> stores;
};

}  // namespace valtriq::test
