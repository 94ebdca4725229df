// Opening the workbench on the host database, the one way the plug-in, the headless programs
// and the tests open it, and the activation that follows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

class Opening : public ::testing::Test {
  protected:
    Opening() {
        ::setenv("QZV_HOME", hostFolder.path().c_str(), 1);
        form.FormCreate();
    }
    ~Opening() override {
        form.FormClose();
        ::unsetenv("QZV_HOME");
    }

    static void writeDbConfig(const fs::path& folder, const std::string& support) {
        std::ofstream(folder / "dbconfig.ini", std::ios::binary)
            << "[DB]\nSUPORTE=" << support << "\n";
    }
    std::string connectedUser() {
        form.Tra_Geral.restart();
        form.Qry_Geral.close();
        form.Qry_Geral.setSql("SELECT CURRENT_USER AS U FROM RDB$DATABASE");
        form.Qry_Geral.open();
        const std::string user = form.Qry_Geral.field("U").asText();
        form.Qry_Geral.close();
        return user;
    }

    TempDir hostFolder;  // the host's folder, named by QZV_HOME
    TempDir ownFolder;   // a headless run's own folder
    FixtureDatabase host{Schema::Store, false, "host.fdb"};
    FixtureDatabase support{Schema::Support, false, "suporte.fdb"};
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
};

TEST_F(Opening, LeavesTheFormAsTheHostsCallDoes) {
    state.BatchRunning = state.BatchSaving = true;  // from an earlier window of the process
    for (const char* l : {"Label57", "Label1", "Label8", "LabelLucroVarens", "Label12"})
        form.w.setText(l, "antes");
    const int groupLeft = form.w["Grupo"].left;

    openWorkbench(form, {.caption = "Cálculo de Preços",
                         .databaseName = host.path(),
                         .userName = "JOANA",
                         .password = "senha"});

    EXPECT_EQ(form.Caption, "Cálculo de Preços");
    EXPECT_EQ(form.w.caption, "Cálculo de Preços");
    EXPECT_EQ(form.w.text("FCaption"), "Cálculo de Preços");
    EXPECT_EQ(state.UserName, "JOANA");
    ASSERT_TRUE(form.AIBQZV.connected());
    EXPECT_EQ(form.AIBQZV.databaseName(), host.path());
    EXPECT_EQ(connectedUser(), "JOANA");  // the host's login, not the process's
    EXPECT_EQ(state.HomeDatabaseName, host.path());
    EXPECT_FALSE(state.BatchRunning);
    EXPECT_FALSE(state.BatchSaving);
    // The result labels and the information panels (the last arrival's date among them).
    for (const char* l : {"Label57", "Label1", "Label8", "LabelLucroVarens", "Label12"})
        EXPECT_EQ(form.w.text(l), "") << l;
    EXPECT_EQ(form.w["eLojas"].itemIndex, 0);
    EXPECT_EQ(state.CurrentStore, "VARENS");
    EXPECT_EQ(form.w.focused(), "eCodigo");
    EXPECT_EQ(form.w["panCompras"].left, 7);
    EXPECT_EQ(form.w["panCompras"].top, 2);
    EXPECT_EQ(form.w["Grupo"].left, groupLeft);  // nothing to centre it in without a screen
    EXPECT_TRUE(io.shown.empty());
}

TEST_F(Opening, CentresTheGroupInTheFormOnAScreen) {
    const struct {
        int form, group, left;
    } cases[] = {{1280, 1000, 140}, {1001, 501, 250}, {900, 1000, -50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        openWorkbench(form, {.databaseName = host.path()}, LaidOutWidths{c.form, c.group});
        EXPECT_EQ(form.w["Grupo"].left, c.left);
    }
}

// The plug-in reads dbconfig.ini and writes QZVError.log in the host's folder; a run that
// names its own configuration and log folder uses those and leaves the host's folder alone.
TEST_F(Opening, TheActivationReadsAndLogsWhereTheOpeningSays) {
    for (const bool ownFiles : {false, true}) {
        SCOPED_TRACE(ownFiles);
        const fs::path used = ownFiles ? ownFolder.path() : hostFolder.path();
        const fs::path other = ownFiles ? hostFolder.path() : ownFolder.path();
        for (const fs::path& folder : {used, other}) fs::remove(folder / "QZVError.log");
        writeDbConfig(used, support.path());
        writeDbConfig(other, (other / "elsewhere.fdb").string());
        HostArguments args{.caption = "Lote noturno",
                           .databaseName = host.path(),
                           .userName = "JOANA",
                           .password = "segredo-da-joana"};
        if (ownFiles) {
            args.dbConfigFile = used / "dbconfig.ini";
            args.logFolder = used;
        }
        openWorkbench(form, args);
        io.clear();
        EXPECT_TRUE(activateWorkbench(form));
        EXPECT_EQ(state.SupportDatabaseName, support.path());
        EXPECT_TRUE(io.shown.empty());

        // The support database gone: the activation stops, reported as the window reports it.
        writeDbConfig(used, (used / "gone.fdb").string());
        EXPECT_FALSE(activateWorkbench(form));
        ASSERT_EQ(io.shown.size(), 1u);
        EXPECT_NE(io.shown[0].message.text.find("gone.fdb"), std::string::npos);
        const std::string log = readFile(used / "QZVError.log");
        EXPECT_NE(log.find("Módulo...............: Lote noturno\r\n"), std::string::npos);
        EXPECT_EQ(log.find("segredo-da-joana"), std::string::npos);
        EXPECT_FALSE(fs::exists(other / "QZVError.log"));
        EXPECT_TRUE(form.AIBQZV.connected());
        EXPECT_EQ(form.AIBQZV.databaseName(), host.path());
    }
}

// A login the server refuses: the open fails with the server's own text, which is all the
// box shows; the password is in neither.
TEST_F(Opening, ARefusedLoginFailsWithTheServersTextAndNeverThePassword) {
    const ServerLogin login = serverLogin();
    FixtureDatabase served(Schema::Store, true, "served.fdb");
    served.release();
    const std::string wrong = login.password + "-trocada";
    try {
        openWorkbench(form, {.caption = "Valtriq",
                             .databaseName = served.serverPath(),
                             .userName = login.user,
                             .password = wrong});
        FAIL() << "the server accepted a wrong password";
    } catch (const std::exception& e) {
        const Message box = openFailure(e);
        EXPECT_NE(box.text.find("user name and password are not defined"), std::string::npos)
            << box.text;
        EXPECT_EQ(box.text, e.what());
        EXPECT_EQ(box.text.find(wrong), std::string::npos);
        EXPECT_EQ(box.icon, MessageIcon::Information);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }
    EXPECT_FALSE(form.AIBQZV.connected());
    EXPECT_TRUE(io.shown.empty());
    EXPECT_FALSE(fs::exists(hostFolder.path() / "QZVError.log"));
}

}  // namespace
}  // namespace valtriq::test
