/*
 * Opens the whole workbench on two fixture databases, so that a test can act as one user and then
 * look at what reached the store. The constructor fills both databases and writes the
 * configuration naming them before it creates, opens and activates the form, as the opening needs
 * them in place. From there load() drives the window through the same events as typing, while
 * scalar() reads the store directly, past the form. The destructor closes the form while the
 * databases still exist.
 */
#include "tests/persist/UserWorkbench.h"

#include <fstream>
#include <sstream>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "schema/demo/SupportRows.h"

namespace valtriq::test {

namespace {

// The codes from 5000001 to 9000001 belong to product 1000001 through CODIGO_REFERENCIA, and
// CORRENTE has none. FLAG2 of N_PROMOCAO holds the promotion: 30 for 1000001, 20 for 1000002.
// Tests rely on these numbers, so a change here reaches them all.
const char* const kStoreRows = R"(
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, FILO, CLASSE_ID,
  ESTOQUE_ATUAL, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CUSTO_SAIDA, CAT, SITE,
  CALC_AUTO, QUANT1, QUANT2, QUANT3, QUANT4)
  VALUES (1000001, 1000001, 'PASTILHA FREIO', 'COBREQ', 'P', 10, 12, 20, 21, 22, 23, 24, 25,
  10, 100, 'N', 'SIM', 1, 1, 1, 1);
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, FILO, CLASSE_ID,
  ESTOQUE_ATUAL, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CUSTO_SAIDA, CAT, SITE,
  CALC_AUTO)
  VALUES (1000002, 1000002, 'CORRENTE', 'KMC', 'P', 10, 5, 40, 41, 42, 43, 44, 45, 20, 100,
  'N', 'SIM');
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, VARENS4, QUANT1,
  QUANT2, QUANT3, QUANT4) VALUES (5000001, 1000001, 15, 16, 17, 18, 1, 2, 3, 3);
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, VARENS4, QUANT1,
  QUANT2, QUANT3, QUANT4) VALUES (6000001, 1000001, 14, 14, 14, 14, 4, 4, 4, 4);
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, VARENS4, QUANT1,
  QUANT2, QUANT3, QUANT4) VALUES (7000001, 1000001, 16, 17, 18, 19, 5, 6, 7, 8);
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, VARENS4, QUANT1,
  QUANT2, QUANT3, QUANT4) VALUES (8000001, 1000001, 17, 17, 17, 17, 9, 9, 9, 9);
INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, VARENS4)
  VALUES (9000001, 1000001, 19, 20, 21, 22);
INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF, LOJA) VALUES (6000001, '60000', 1000001,
  'GALMIRO');
INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF, LOJA) VALUES (9000001, '90000', 1000001,
  'GALMIRO');
INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2, FLAG3, FLAG4, FLAG5, FLAG6, FLAG_ABC)
  VALUES (1000001, 0, 30, 0, 0, 0, 0, 'A');
INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2, FLAG3, FLAG4, FLAG5, FLAG6, FLAG_ABC)
  VALUES (1000002, 0, 20, 0, 0, 0, 0, 'B');
)";

}  // namespace

// The rights written are the same whatever the user; the name only decides, at the opening, which
// of them apply.
UserWorkbench::UserWorkbench(const std::string& user) {
    std::ostringstream rights;
    demo::writeSupport(rights, "DEMO");
    support.exec(rights.str());
    store.exec(kStoreRows);
    const std::filesystem::path config = hostDir.path() / "dbconfig.ini";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // openWorkbench gets its path.
    std::ofstream(config, std::ios::binary)
        << "[DB]\nSUPORTE=" << support.path() << "\nVARENS=" << store.path() << "\n";

    form = std::make_unique<TFormPrincipal>(state, io);
    form->FormCreate();
    installBehaviour(*form);
    openWorkbench(*form, {.caption = "Valtriq",
                          .databaseName = store.path(),
                          .userName = user,
                          .dbConfigFile = config,
                          .logFolder = hostDir.path()});
    // Follows the opening, which supplies the database and the user whose rights count.
    activateWorkbench(*form);
    w().userSelectItem("eLojas", 0);  // VARENS
}

UserWorkbench::~UserWorkbench() {
    // Runs before any member is destroyed, so the form closes with its state and databases still
    // alive.
    form->FormClose();
}

void UserWorkbench::load(long long code) {
    // The focus comes first, as with a real user, and the load starts only at the Enter.
    w().userFocus("eCodigo");
    w().userText("eCodigo", std::to_string(code));
    w().userKey("eCodigo", Key::of(Key::Enter));
}

std::string UserWorkbench::scalar(const std::string& sql) {
    // NULL is told apart from an empty text, though not from a column holding the word "null".
    const hostdb::Field f = store.scalar(sql);
    return f.isNull() ? "null" : f.asText();
}

}  // namespace valtriq::test
