// Two workbenches, two processes, saving the same product at the same store at once, on
// databases through the Firebird server: each save is written whole or refused as a lost
// lock is refused, neither waits for the other, and the rows are always those of one whole
// save.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Goes to the helper as an argument and into the query of rows() as a bare number, so it has to
// stay all digits.
constexpr const char* kCode = "1010011";  // the brake pads and their five promotional codes
// A message line counts as an error only when it carries this sentence, which is how errors()
// leaves the origin hints out.
constexpr const char* kReported = "Para mais informações fale com o Administrador do Sistema";

// A helper process running one save; its output goes to a file. A helper may be killed: its
// Firebird lock files go in a folder of its own.
class Save : public ChildProcess {
  public:
    Save(const std::string& dbconfig, const ServerLogin& login, const std::string& price,
         const std::string& output, const std::string& pause = "")
        : ChildProcess(arguments(dbconfig, login, price, pause), output, output + ".lock",
                       {"VALTRIQ_PASSWORD=" + login.password}),
          output_(output) {}
    std::string output() const { return readFile(output_); }
    // The errors the window reported, the origin hints apart.
    std::vector<std::string> errors() const {
        std::vector<std::string> found;
        std::istringstream lines(output());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("message: ", 0) == 0 && line.find(kReported) != std::string::npos)
                found.push_back(line);
        return found;
    }
    bool finished() const {
        return output().find("status: Final de Gravação") != std::string::npos;
    }

  private:
    static std::vector<std::string> arguments(const std::string& dbconfig, const ServerLogin& login,
                                              const std::string& price, const std::string& pause) {
        std::vector<std::string> args{
            VALTRIQ_SAVE_HELPER, dbconfig, login.user, "VARENS", kCode, price};
        if (!pause.empty()) args.push_back(pause);
        return args;
    }

    std::string output_;
};

class TwoWorkbenches : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        login = new ServerLogin(serverLogin());
        dir = new TempDir(true);
        const std::string demo = (dir->path() / "demo").string();
        ASSERT_EQ(makeDemoFolder(demo, login->user), 0);
        // The server's own user opens the files; the workbench names them through it.
        const std::string config = servedDemoConfig(demo);
        std::ofstream(demo + "/dbconfig.ini") << config;
        varens = "127.0.0.1:" + demo + "/varens.fdb";
    }
    static void TearDownTestSuite() {
        delete dir;
        delete login;
    }
    std::string dbconfig() const { return (dir->path() / "demo" / "dbconfig.ini").string(); }
    std::string out(const std::string& name) const { return (dir->path() / name).string(); }

    // Everything a save of the product writes, as the server holds it.
    static std::string rows() {
        // Each call opens its own connection and transaction, so it shows what is committed at
        // that moment and nothing of a save still under way.
        hostdb::Connection c;
        c.addParam("user_name=" + login->user);
        c.addParam("password=" + login->password);
        c.setDatabaseName(varens);
        c.open();
        hostdb::Transaction tr(c);
        hostdb::Query q(c, tr);
        tr.start();
        // The left joins keep codes that have no row in CALCULO or TABELA, and the fixed order
        // lets two results be compared as plain text. The second CUSTO_SAIDA gets an alias because
        // the columns are read by name.
        q.setSql(
            "SELECT p.CODIGO, p.VARENS1, p.VARENS2, p.VARENS3, p.VARENS4, p.VARENS5, p.VARENS6, "
            "p.CUSTO_SAIDA, p.QUANT1, p.QUANT4, p.OBS, c.VLR_AVISTA, c.VLR_30DD, c.VLR_3060DD, "
            "c.VLR_306090DD, c.VLR_BALCAO1, c.VLR_BALCAO2, c.CUSTO_SAIDA AS CUSTO, c.LUCRO, "
            "t.PROMOCAO, t.VALOR1 FROM PRODUTOS p LEFT JOIN CALCULO c ON (c.CODIGO = p.CODIGO) "
            "LEFT JOIN TABELA t ON (t.CODIGO = p.CODIGO) WHERE p.CODIGO_REFERENCIA = " +
            std::string(kCode) + " ORDER BY p.CODIGO");
        std::string text;
        for (q.open(); !q.eof(); q.next()) {
            for (const std::string& column : q.columnNames()) text += q[column].asText() + " ";
            text += "\n";
        }
        tr.commit();
        return text;
    }
    // The rows one save of the price leaves, made alone.
    std::string alone(const std::string& price) {
        // Nothing else may be saving meanwhile, or the rows would not be those of this price
        // alone. The checks are EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        Save save(dbconfig(), *login, price, out("alone.txt"));
        EXPECT_TRUE(save.endsWithin(std::chrono::seconds(60)));
        EXPECT_TRUE(save.finished()) << save.output();
        return rows();
    }

    static ServerLogin* login;
    static TempDir* dir;
    static std::string varens;
};
ServerLogin* TwoWorkbenches::login = nullptr;
TempDir* TwoWorkbenches::dir = nullptr;
std::string TwoWorkbenches::varens;

// One save waits inside its unit of work, its rows locked; the other is refused at once as a
// lost lock, writes nothing, and the first then commits every write of its own.
TEST_F(TwoWorkbenches, WhileOneSaveHoldsTheRowsTheOtherIsRefusedAtOnce) {
    const std::string saveA = alone("61,00");
    const std::string saveB = alone("63,00");
    // Were both results equal, the later comparisons could not tell whose save the rows hold.
    ASSERT_NE(saveA, saveB);
    struct Roles {
        const char* holding;
        const char* refused;
        const std::string& written;
    };
    // Each price holds once. The first turn finds the rows at 63,00 and holds 61,00, the second
    // finds 61,00 and holds 63,00, so the holding save changes the rows both times.
    for (const Roles& r : {Roles{"61,00", "63,00", saveA}, Roles{"63,00", "61,00", saveB}}) {
        SCOPED_TRACE(std::string("holding ") + r.holding);
        // The price is part of the name so that the marker files of the first turn do not release
        // the second at once.
        const std::string pause = out(std::string("pause-") + r.holding);
        Save holding(dbconfig(), *login, r.holding, out("holding.txt"), pause);
        const auto until = Clock::now() + std::chrono::seconds(60);
        // Ends early when the helper dies, so the assertion below can show its output without
        // waiting out the minute.
        while (!fs::exists(pause + ".reached") && holding.running() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(pause + ".reached")) << holding.output();

        // Started only after the marker is there, so the first save already has the rows locked.
        Save refused(dbconfig(), *login, r.refused, out("refused.txt"));
        // The first save gets its go-ahead only further down, so a save that waited for the lock
        // would use up the whole minute here.
        ASSERT_TRUE(refused.endsWithin(std::chrono::seconds(60))) << "the second save waited";
        EXPECT_EQ(refused.exitStatus(), 0);
        const std::vector<std::string> errors = refused.errors();
        // ASSERT, as errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << refused.output();
        EXPECT_NE(errors[0].find("deadlock"), std::string::npos) << errors[0];
        EXPECT_FALSE(refused.finished()) << refused.output();

        // Written after the refused save has ended, so its refusal cannot depend on the first one
        // committing.
        std::ofstream(pause + ".go") << "go\n";
        ASSERT_TRUE(holding.endsWithin(std::chrono::seconds(60)));
        EXPECT_TRUE(holding.finished()) << holding.output();
        EXPECT_EQ(holding.errors(), std::vector<std::string>{});
        EXPECT_EQ(rows(), r.written);
    }
}

// Saves started together, again and again: each ends, whole or refused as a lost lock, and
// what the rows hold is always one whole save.
TEST_F(TwoWorkbenches, SavesAtOnceAreEachWholeOrRefused) {
    const std::string saveA = alone("61,00");
    const std::string saveB = alone("63,00");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Without a pause the overlap is left to timing, so the checks accept both orders and
        // either one being refused.
        Save a(dbconfig(), *login, "61,00", out("a.txt"));
        Save b(dbconfig(), *login, "63,00", out("b.txt"));
        ASSERT_TRUE(a.endsWithin(std::chrono::seconds(60)));
        ASSERT_TRUE(b.endsWithin(std::chrono::seconds(60)));
        for (const Save* s : {&a, &b}) {
            const std::vector<std::string> errors = s->errors();
            if (s->finished()) {
                EXPECT_EQ(errors, std::vector<std::string>{});
            } else {
                ASSERT_EQ(errors.size(), 1u) << s->output();
                EXPECT_NE(errors[0].find("deadlock"), std::string::npos) << errors[0];
            }
        }
        // A lock is lost to the other save, so both may finish one after the other, but both may
        // not be refused.
        EXPECT_TRUE(a.finished() || b.finished());
        const std::string now = rows();
        // With a single finisher the rows must be its own. When both finish, either may have
        // written last, and only the check at the end of the round applies.
        if (a.finished() && !b.finished()) {
            EXPECT_EQ(now, saveA);
        }
        if (b.finished() && !a.finished()) {
            EXPECT_EQ(now, saveB);
        }
        EXPECT_TRUE(now == saveA || now == saveB) << now;
    }
}

}  // namespace
}  // namespace valtriq::test
