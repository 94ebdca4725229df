/*
 * Runs the workbench form against real fixture databases: its activation, the choice of a store,
 * the handling of errors and the status panel. Actions go through the window's dispatch, so an
 * exception ends in the form's error handler, which shows a box, recorded in f.io.shown, and
 * writes the log. One connection, AIBQZV, serves the home, support and store databases in turn, so
 * many tests end by checking which database it is on. Permissions and the current store are read
 * back from f.state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/workbench/WorkbenchFixture.h"

using namespace valtriq;
using valtriq::test::HeldProductRow;
using valtriq::test::WorkbenchFixture;

namespace {

// The error box puts this after the error's own text, separated by two carriage returns.
constexpr const char* kAdminHint = "\r\rPara mais informações fale com o Administrador do Sistema";

// The values go into the SQL as they are, so a quote inside them must be given doubled, as in the
// promotions rule below.
void grant(WorkbenchFixture& f, const std::string& name, const std::string& valor) {
    f.support.exec("INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('" + name + "', '" + valor +
                   "')");
}

TEST(FormActivation, ReadsStandardValuesPermissionsAndReturnsHome) {
    WorkbenchFixture f("BETO");
    // The rows are out of order and 11.0 is there twice; the list must come back sorted, with each
    // value once.
    f.support.exec(
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (11.0);"
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (9.9);"
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (11.0);"
        "INSERT INTO VALORES_PADRAO (VALOR) VALUES (10.0);");
    grant(f, "PERMISSAO_CALCULO", "ANA;BETO;CARLA");
    // The name must be found whatever separates the entries, here a comma, a blank and a line
    // break.
    grant(f, "PERMISSAO_CALCULO_NEGATIVO", "xx, BETO\r\nxx");
    grant(f, "PERMISSAO_CALCULO_50000", "beto");  // LIKE is case-sensitive
    // Two things are read from this rule: the promotions it restricts, split at the semicolon into
    // "10" and "20", and the users it lets through. BETO is not among them, so his permission is
    // off.
    grant(f, "PERMISSAO_CALCULO_PROMOCOES", "PROMOCOES: ''10;20'', USUARIOS: ANA");

    f.form->w.dispatch([&] { f.form->FormActivate(); });

    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(f.io.shown.empty()) << f.io.texts().front();
    EXPECT_EQ(f.form->tbPrecosPadrao.values(), (std::vector<double>{9.9, 10.0, 11.0}));
    EXPECT_TRUE(f.state.PermissaoCalculo);
    EXPECT_TRUE(f.state.PermissaoCalculoNegativo);
    EXPECT_FALSE(f.state.PermissaoCalculo50000);
    EXPECT_FALSE(f.state.PermissaoCalculoPromocoes);
    EXPECT_EQ(f.state.PromocoesRestritas, (std::vector<std::string>{"10", "20"}));
    for (const char* b : {"btGravar", "btRepetir", "Button5"}) EXPECT_TRUE(f.form->w[b].visible);
    // Activation leaves the home database to read the support one; work that follows would
    // otherwise run on the wrong database.
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
    EXPECT_TRUE(f.form->AIBQZV.connected());
}

TEST(FormActivation, UserWithoutRightsSeesNoSaveButtonsAndEveryoneMayReprice) {
    WorkbenchFixture f("DORA");
    grant(f, "PERMISSAO_CALCULO", "ANA;BETO");
    // Set beforehand so that the last check can see activation switch it off.
    f.state.BatchAutomatico = true;
    f.form->w.dispatch([&] { f.form->FormActivate(); });
    EXPECT_TRUE(f.io.shown.empty());
    EXPECT_FALSE(f.state.PermissaoCalculo);
    // The save buttons depend on PERMISSAO_CALCULO, which names other users here.
    for (const char* b : {"btGravar", "btRepetir", "Button5"}) EXPECT_FALSE(f.form->w[b].visible);
    // No promotion rule row: every user may change every price.
    EXPECT_TRUE(f.state.PermissaoCalculoPromocoes);
    EXPECT_TRUE(f.state.PromocoesRestritas.empty());
    EXPECT_FALSE(f.state.BatchAutomatico);
}

TEST(FormActivation, MissingSupportDatabaseIsReportedLoggedAndTheConnectionGoesHome) {
    WorkbenchFixture f("BETO");
    // The path is well formed but no database is there, so the failure comes from the connection
    // and not from reading the file.
    f.writeDbConfig("[DB]\nSUPORTE=" + f.hostDir.file("nowhere.fdb") + "\n");
    f.state.PermissaoCalculo = true;  // read by an earlier activation
    // The log takes its module from the caption and its focused object from the window, so both
    // need known values before the error.
    f.form->Caption = "Cálculo de Preços";
    f.form->w.setFocus("eCodigo");

    f.form->w.dispatch([&] { f.form->FormActivate(); });

    ASSERT_EQ(f.io.shown.size(), 1u);
    const Message& box = f.io.shown[0].message;
    EXPECT_NE(box.text.find("nowhere.fdb"), std::string::npos) << box.text;
    EXPECT_TRUE(box.text.ends_with(kAdminHint));
    EXPECT_EQ(box.icon, MessageIcon::Information);
    const std::string log = f.errorLog();
    EXPECT_NE(log.find("Tipo de Erro.........: EIBInterBaseError\r\n"), std::string::npos);
    EXPECT_NE(log.find("Objeto com foco......: eCodigo\r\n"), std::string::npos);
    EXPECT_NE(log.find("Módulo...............: Cálculo de Preços\r\n"), std::string::npos);
    EXPECT_NE(log.find("nowhere.fdb"), std::string::npos);
    EXPECT_EQ(log.find("irrelevant-embedded"), std::string::npos);  // never the password
    // The failed access must not leave the form without a connection: it is open again, and on the
    // home database.
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
    EXPECT_TRUE(f.state.PermissaoCalculo);  // not read again: keeps its value
}

TEST(FormActivation, SupportDatabaseRefusingTheLoginIsReportedAndTheConnectionGoesHome) {
    // The host's login is refused by the server that holds the support database.
    const valtriq::test::ServerLogin login = valtriq::test::serverLogin();
    valtriq::test::FixtureDatabase served{valtriq::test::Schema::Support, true};
    served.release();
    WorkbenchFixture f(login.user);
    f.writeDbConfig("[DB]\nSUPORTE=" + served.serverPath() + "\n");
    // Built from the real password so that it is sure to differ, and distinct enough to be
    // searched for in the box and the log.
    const std::string wrong = login.password + "-not-it";
    // The embedded home database takes any password; the server does not.
    openWorkbench(*f.form,
                  {.databaseName = f.home.path(), .userName = login.user, .password = wrong});
    // Not the default, so the final check shows that a refused login does not reset permissions
    // already held.
    f.state.PermissaoCalculoNegativo = true;

    f.form->w.dispatch([&] { f.form->FormActivate(); });

    ASSERT_EQ(f.io.shown.size(), 1u);
    const std::string text = f.io.shown[0].message.text;
    // This is the server's own wording, which shows that the login was refused and the failure was
    // not another one.
    EXPECT_NE(text.find("Your user name and password are not defined"), std::string::npos) << text;
    EXPECT_EQ(text.find(wrong), std::string::npos);
    EXPECT_EQ(f.errorLog().find(wrong), std::string::npos);
    EXPECT_NE(f.errorLog().find("Your user name and password"), std::string::npos);
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
    EXPECT_TRUE(f.state.PermissaoCalculoNegativo);
}

// Without the file there is no support path, yet activation still tries to connect. That attempt
// fails, is reported once, and the form goes home as after any other failed access.
TEST(FormActivation, NoDbConfigLeavesTheSupportStringEmptyAndReportsTheFailedAccess) {
    WorkbenchFixture f("BETO");
    std::filesystem::remove(f.hostDir.path() / "dbconfig.ini");
    f.form->w.dispatch([&] { f.form->FormActivate(); });
    EXPECT_EQ(f.state.SupportDatabaseName, "");
    ASSERT_EQ(f.io.shown.size(), 1u);
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
}

TEST(Stores, PickingAStoreMovesTheConnectionAndSetsTheBikeFlag) {
    WorkbenchFixture f;
    // The store paths come from dbconfig.ini, so it has to be loaded before a store is picked.
    f.form->w.dispatch([&] { f.form->LoadDbConfig(); });
    f.pickStore("LTM-1");
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.ltm1.path());
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_TRUE(f.state.IsBikeStore);
    EXPECT_EQ(f.state.CurrentStore, "LTM-1");
    // After a pick the user can type the next product code at once.
    EXPECT_EQ(f.form->w.focused(), "eCodigo");
    EXPECT_EQ(f.state.HomeDatabaseName, f.home.path());  // the pick leaves home alone
    f.pickStore("KELDRAIN");
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.keldrain.path());
    // The flag follows each pick: a store that is not a bike store must clear what LTM-1 set.
    EXPECT_FALSE(f.state.IsBikeStore);
    EXPECT_TRUE(f.io.shown.empty());
}

// A store whose database does not open: the workbench stays on the store it was on, and the
// report names the store that failed, with Firebird's own text.
TEST(Stores, StoreThatCannotBeOpenedLeavesTheWorkbenchOnThePreviousStore) {
    WorkbenchFixture f;
    f.form->w.dispatch([&] { f.form->LoadDbConfig(); });
    f.pickStore("LTM-1");
    // Kept to check that the list itself goes back, not only the name of the current store.
    const int ltm1 = f.form->w["eLojas"].itemIndex;
    f.pickStore("ZOBERANI");
    ASSERT_EQ(f.io.shown.size(), 1u);
    const std::string& shown = f.io.shown[0].message.text;
    // rfind from position 0 can match only at the start, so a result of 0 means that the text
    // begins with this line.
    EXPECT_EQ(shown.rfind("Não foi possível abrir o banco de dados da loja ZOBERANI\n", 0), 0u)
        << shown;
    EXPECT_NE(shown.find("missing.fdb"), std::string::npos) << shown;
    EXPECT_NE(f.errorLog().find("abrir o banco de dados da loja ZOBERANI"), std::string::npos);
    EXPECT_NE(f.errorLog().find("missing.fdb"), std::string::npos);
    // The list, the state and the connection must all name the same store; otherwise the user
    // would see one store and write to another.
    EXPECT_EQ(f.form->w["eLojas"].itemIndex, ltm1);
    EXPECT_EQ(f.form->SelectedStore(), "LTM-1");
    EXPECT_EQ(f.state.CurrentStore, "LTM-1");
    EXPECT_TRUE(f.state.IsBikeStore);
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.ltm1.path());
    // The list is back on LTM-1, so the same store picked again is tried again.
    f.pickStore("ZOBERANI");
    EXPECT_EQ(f.io.shown.size(), 2u);
    EXPECT_EQ(f.state.CurrentStore, "LTM-1");
    // Two failed picks must not keep a working store from being opened.
    f.pickStore("KELDRAIN");
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.keldrain.path());
    EXPECT_EQ(f.state.CurrentStore, "KELDRAIN");
    EXPECT_FALSE(f.state.IsBikeStore);
}

TEST(ErrorHandler, DeadlockReconnectsToTheSameDatabaseBeforeReporting) {
    WorkbenchFixture f;
    // Has to live while the form writes, since the conflict comes from the product row it holds.
    const HeldProductRow held(f.home);
    f.formWritesTheProduct();
    EXPECT_FALSE(f.form->Tra_Geral.active());  // the connection was closed under it
    EXPECT_TRUE(f.form->AIBQZV.connected());
    EXPECT_EQ(f.form->AIBQZV.databaseName(), f.home.path());
    ASSERT_EQ(f.io.shown.size(), 1u);
    const std::string& shown = f.io.shown[0].message.text;
    // The reconnect comes before the report, but the box must still carry the text of the original
    // conflict.
    EXPECT_EQ(shown.rfind("deadlock\nupdate conflicts with concurrent update\n", 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with(kAdminHint)) << shown;
}

TEST(ErrorHandler, ALogThatCannotBeWrittenStillShowsTheBox) {
    WorkbenchFixture f;
    // A folder where the log file should be: the file cannot be opened, even by root.
    std::filesystem::create_directories(f.hostDir.path() / "QZVError.log");
    // Thrown inside dispatch, so it takes the same way to the handler as an error in an event of
    // the form.
    f.form->w.dispatch([] { throw hostdb::DatabaseError("lock conflict on no wait transaction"); });
    ASSERT_EQ(f.io.shown.size(), 1u);
    // The whole text is compared, so the failed log may add nothing to the box.
    EXPECT_EQ(f.io.shown[0].message.text,
              std::string("lock conflict on no wait transaction") + kAdminHint);
}

TEST(ErrorHandler, OtherErrorsLeaveTheConnectionAlone) {
    WorkbenchFixture f;
    // The open transaction is the witness: a reconnect would close it, as in the deadlock test
    // above.
    f.form->Tra_Geral.start();
    // The word is there, but not in the form the database gives a lost lock, so no reconnect may
    // follow.
    f.form->w.dispatch([] { throw hostdb::DatabaseError("Deadlock written otherwise"); });
    EXPECT_TRUE(f.form->Tra_Geral.active());
    EXPECT_NE(f.errorLog().find("Descrição............: Deadlock written otherwise\r\n"),
              std::string::npos);
}

// An operation that fails while its status shows: the report replaces the status, whatever
// the error.
TEST(ErrorHandler, EveryErrorHidesTheStatus) {
    WorkbenchFixture f;
    const std::function<void()> failures[] = {
        [] { throw hostdb::DatabaseError("lock conflict on no wait transaction"); },
        [] { throw std::runtime_error("conversion failed"); },
    };
    // A database error and a plain runtime error are both tried. Each round shows the status again
    // first, so the second one does not pass on what the first hid.
    for (const auto& fail : failures) {
        f.form->w.dispatch([&] {
            f.form->ShowStatus("Obtendo informações do produto");
            fail();
        });
        EXPECT_FALSE(f.form->w["Panel1"].visible);
        EXPECT_EQ(f.form->w.text("StatusBar1"), "");
    }
    // One box for each failure.
    EXPECT_EQ(f.io.shown.size(), 2u);
}

// The database's own exception whose text speaks of a deadlock: no lock was lost, so the
// connection stays as it is.
TEST(ErrorHandler, AnExceptionThatMentionsADeadlockIsNoLostLock) {
    WorkbenchFixture f;
    // Raising an exception needs the USAGE right for users other than its owner; without the grant
    // the test could meet a permission error instead.
    f.home.exec(
        "CREATE EXCEPTION E_AVISO 'deadlock evitado: tente de novo';"
        "GRANT USAGE ON EXCEPTION E_AVISO TO PUBLIC;");
    f.form->w.dispatch([&] {
        f.form->Tra_Geral.start();
        // The block raises the exception on the server, so the error arrives by the same way as a
        // real deadlock, with only its origin different.
        f.form->Qry_Geral.setSql("EXECUTE BLOCK AS BEGIN EXCEPTION E_AVISO; END");
        f.form->Qry_Geral.execute();
    });
    ASSERT_EQ(f.io.shown.size(), 1u);
    EXPECT_TRUE(f.form->Tra_Geral.active()) << f.io.shown[0].message.text;
    EXPECT_NE(f.io.shown[0].message.text.find("deadlock evitado"), std::string::npos)
        << f.io.shown[0].message.text;
}

TEST(FormBasics, StatusPanelEscAndTheDisabledStrip) {
    WorkbenchFixture f;
    // These boxes start disabled and unchecked, before any activation.
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"}) {
        EXPECT_FALSE(f.form->w[box].enabled) << box;
        EXPECT_FALSE(f.form->w[box].checked) << box;
    }
    EXPECT_TRUE(f.form->w["eCodigo"].rightToLeft);
    // Counted from here, since building the form may have repainted already.
    const int repaints = f.io.repaints;
    f.form->ShowStatus("Obtendo informações do produto");
    EXPECT_TRUE(f.form->w["Panel1"].visible);
    EXPECT_EQ(f.form->w["Panel1"].left, 5);
    EXPECT_EQ(f.form->w.text("Panel1"), "Obtendo informações do produto");
    // ShowStatus repaints once by itself, so the message can be seen while the operation that
    // follows keeps the window busy.
    EXPECT_EQ(f.io.repaints, repaints + 1);
    f.form->w.setFocus("eNF");
    // Esc in another field leads back to the product code.
    f.form->w.userKey("eNF", Key::of(Key::Esc));
    EXPECT_EQ(f.form->w.focused(), "eCodigo");
}

// The status panel goes when the work is done; its last message stays in the window's
// status line, which the screen clears a while later.
TEST(FormBasics, TheLastStatusMessageOutlivesThePanelInTheStatusLine) {
    WorkbenchFixture f;
    Window& w = f.form->w;
    // Marks the line as one whose text the screen clears after a while. No timer runs in this
    // test, so it clears the line by hand further down.
    EXPECT_TRUE(w["StatusBar1"].transient);
    EXPECT_EQ(w.text("StatusBar1"), "");
    f.form->ShowStatus("Aguarde.... Gravando Produtos na loja VARENS");
    EXPECT_EQ(w.text("StatusBar1"), "Aguarde.... Gravando Produtos na loja VARENS");
    f.form->ShowStatus("Final de Gravação");
    // Hiding takes the panel off the screen but leaves its text in place, and the status line
    // keeps the same message.
    f.form->HidePanel1();
    EXPECT_FALSE(w["Panel1"].visible);
    EXPECT_EQ(w.text("Panel1"), "Final de Gravação");
    EXPECT_EQ(w.text("StatusBar1"), "Final de Gravação");

    // The screen cleared the line; hiding a panel that is already hidden says nothing again.
    w.setText("StatusBar1", "");
    // Panel1 still holds "Final de Gravação", so HidePanel1 must look at whether the panel is
    // visible and not at its text; otherwise the old message would come back.
    f.form->HidePanel1();
    EXPECT_EQ(w.text("StatusBar1"), "");
    // A message whose line was cleared while the panel still showed it comes back when the
    // panel goes.
    f.form->ShowStatus("Retirando as tabelas 90000 das Promoções");
    w.setText("StatusBar1", "");
    // Here the panel is still visible, so hiding it writes its message to the line again.
    f.form->HidePanel1();
    EXPECT_EQ(w.text("StatusBar1"), "Retirando as tabelas 90000 das Promoções");
}

}  // namespace
