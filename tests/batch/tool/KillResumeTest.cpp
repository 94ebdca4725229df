// valtriq-batch killed (kill -9) at a spread of points of a run and run again on the list it
// left: the store ends exactly as after one uninterrupted run of the same list, no row
// written twice (one calculation log record per code, previous prices not overwritten by the
// new ones). The killed programs keep Firebird's lock files in a folder of their own.
//
// CTest runs a handful of kill points; VALTRIQ_KILL_POINTS=N runs N of them, spread over the
// run, and prints how many tries there were and how many rows were written twice.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "batch/files/ListFile.h"
#include "hostdb/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace batch = valtriq::batch;
using valtriq::test::TempDir;
using Clock = std::chrono::steady_clock;

// The columns that say when, not what: a run tomorrow writes other ones.
bool isTimeColumn(const std::string& column) {
    return column == "DATA" || column == "HORA" || column == "DATA_HORA" || column == "ID";
}

// The six tables a run writes, every column but the times, row by row in key order; and the
// calculation log as its number of records per code.
std::string tablesOf(const std::string& database) {
    valtriq::hostdb::Connection c;
    c.setDatabaseName(database);
    c.open();
    valtriq::hostdb::Transaction t(c);
    valtriq::hostdb::Query q(c, t);
    std::string out;
    for (const char* sql :
         {"SELECT * FROM PRODUTOS ORDER BY CODIGO", "SELECT * FROM CALCULO ORDER BY CODIGO",
          "SELECT * FROM TABELA ORDER BY CODIGO", "SELECT * FROM N_PROMOCAO ORDER BY PRODUTO",
          "SELECT * FROM N_COMPRAS ORDER BY PRODUTO",
          "SELECT * FROM PRECO_ANTERIOR ORDER BY CODIGO_PROMOCIONAL",
          "SELECT CODIGO, COUNT(*) FROM LOG_CALCULO GROUP BY CODIGO ORDER BY CODIGO"}) {
        t.start();
        q.close();
        q.setSql(sql);
        q.open();
        out += std::string(sql) + "\n";
        const std::vector<std::string> columns = q.columnNames();
        for (; !q.eof(); q.next()) {
            for (const std::string& column : columns)
                if (!isTimeColumn(column)) out += column + "=" + q.field(column).asText() + ";";
            out += "\n";
        }
        q.close();
        t.commit();
    }
    return out;
}

// valtriq-batch started with its output in a file and its lock files in a folder of its own.
class Program : public valtriq::test::ChildProcess {
  public:
    Program(const std::string& arguments, const fs::path& output, const fs::path& lock)
        : ChildProcess(
              {"/bin/sh", "-c", "exec '" + std::string(VALTRIQ_BATCH_PROGRAM) + "' " + arguments},
              output, lock, {"VALTRIQ_PASSWORD=unused"}) {}
};

std::string quoted(const fs::path& p) {
    return valtriq::test::shellQuoted(p.string());
}

class KillResume : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { made = new valtriq::test::DemoFolder; }
    static void TearDownTestSuite() { delete made; }

    // A copy of the demo folder, its dbconfig.ini naming the copies.
    fs::path copyDemo(const std::string& name) {
        return valtriq::test::copyDemoFolder(made->path(), work.path() / name);
    }
    static std::string common(const fs::path& demo) {
        return "--dbconfig " + quoted(demo / "dbconfig.ini") + " --user DEMO --store VARENS";
    }
    // A list of every product of the store, each row as an import of a rise of 5 % leaves
    // it, some with flags, purchase notes, table marks and quantities, as a list file.
    fs::path makeList() {
        const fs::path demo = copyDemo("list");
        valtriq::hostdb::Connection c;
        c.setDatabaseName((demo / "varens.fdb").string());
        c.open();
        valtriq::hostdb::Transaction t(c);
        valtriq::hostdb::Query q(c, t);
        t.start();
        q.setSql(
            "SELECT CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, "
            "VARENS6 FROM PRODUTOS WHERE CODIGO >= 1000000 ORDER BY CODIGO_REFERENCIA, CODIGO");
        q.open();
        batch::BatchList list;
        for (; !q.eof(); q.next()) {
            const std::size_t r = list.append();
            const long long code = q.field("CODIGO").asInteger();
            list.set(r, batch::Field::Codigo, code);
            list.set(r, batch::Field::CodRef, q.field("CODIGO_REFERENCIA").asInteger());
            list.set(r, batch::Field::Produto, "PRODUTO " + std::to_string(code));
            list.set(r, batch::Field::Empresa, std::string("VARENS"));
            list.set(r, batch::Field::Perc, 5LL);
            for (int k = 1; k <= 6; ++k)
                list.set(r, batch::preco(k), q.field("VARENS" + std::to_string(k)).asDouble());
            list.set(r, batch::Field::NovoPreco1, list.number(r, batch::preco(1)) * 1.05);
            list.set(r, batch::Field::NovoPreco2, list.number(r, batch::preco(2)) * 1.05);
            list.set(r, batch::Field::RegraPrecoCalculo, 0LL);
            list.set(r, batch::Field::ABC, std::string(r % 4 == 0 ? "B" : "-"));
            list.set(r, batch::Field::Obs, std::string(r % 5 == 0 ? "REAJUSTE" : "-"));
            if (r % 3 == 0) list.set(r, batch::Field::Flag3, std::string("7"));
            if (r % 7 == 0) list.set(r, batch::Field::Compras2, std::string("S"));
            if (code >= 5000000 && r % 2 == 0) list.set(r, batch::Field::Tabela, std::string("S"));
            if (code >= 7000000 && code < 8000000)
                list.set(r, batch::Field::Quantidade, std::string("5"));
        }
        q.close();
        t.commit();
        c.detachAll();
        const fs::path file = work.path() / "lista.xml";
        batch::writeListFile(list, file);
        return file;
    }
    // The list run against a copy of the demo to its end: the store as one run leaves it,
    // and how long the run took.
    std::string uninterrupted(const fs::path& list, Clock::duration& beforeRows,
                              Clock::duration& rows) {
        const fs::path demo = copyDemo("whole");
        const auto start = Clock::now();
        Program p(
            common(demo) + " --list " + quoted(list) + " --list-dir " + quoted(demo / "listas"),
            work.path() / "whole.out", work.path() / "lock-whole");
        // The rows start once the list window has closed, leaving the working list.
        while (!fs::exists(demo / "listas" / "CalcTemp.xml") && p.running() &&
               Clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        beforeRows = Clock::now() - start;
        EXPECT_EQ(p.wait(), 0) << valtriq::test::readFile(work.path() / "whole.out");
        rows = Clock::now() - start - beforeRows;
        return tablesOf((demo / "varens.fdb").string());
    }
    // The list run, killed after `delay`, then run again on the list it left (or, when it
    // left none, on the list itself) to its end: the store as it then is.
    std::string killedAndResumed(const fs::path& list, Clock::duration delay, int n) {
        const std::string name = "try" + std::to_string(n);
        const fs::path demo = copyDemo(name);
        const fs::path lists = demo / "listas";
        const fs::path lock = work.path() / ("lock-" + name);
        {
            Program p(common(demo) + " --list " + quoted(list) + " --list-dir " + quoted(lists),
                      work.path() / (name + ".out"), lock);
            std::this_thread::sleep_for(delay);
            p.kill();
        }
        const fs::path left = lists / "CalcTemp.xml";
        const fs::path resume = fs::exists(left) ? left : list;
        // A folder of locks of its own again: the killed program may have held one of
        // Firebird's mutexes in its folder, and would freeze whoever used it next.
        Program again(common(demo) + " --list " + quoted(resume) + " --list-dir " + quoted(lists),
                      work.path() / (name + "-resumed.out"), work.path() / ("lock-" + name + "-2"));
        const int status = again.wait();
        EXPECT_EQ(status, 0) << valtriq::test::readFile(work.path() / (name + "-resumed.out"));
        const std::string tables = tablesOf((demo / "varens.fdb").string());
        fs::remove_all(demo);
        return tables;
    }

    static valtriq::test::DemoFolder* made;
    TempDir work;
};
valtriq::test::DemoFolder* KillResume::made = nullptr;

// How many calculation log records a store's tables show beyond one per code.
int extraLogRecords(const std::string& tables) {
    const std::string head = "SELECT CODIGO, COUNT(*) FROM LOG_CALCULO";
    int extra = 0;
    std::size_t at = tables.find(head);
    if (at == std::string::npos) return 0;
    std::istringstream lines(tables.substr(at));
    std::string line;
    std::getline(lines, line);
    for (; std::getline(lines, line) && line.rfind("SELECT", 0) != 0;) {
        const std::size_t count = line.find("COUNT=");
        if (count != std::string::npos) extra += std::stoi(line.substr(count + 6)) - 1;
    }
    return extra;
}

TEST_F(KillResume, ARunKilledAnywhereAndRunAgainOnItsListEndsAsOneWholeRun) {
    const fs::path list = makeList();
    Clock::duration beforeRows{}, rows{};
    const std::string whole = uninterrupted(list, beforeRows, rows);
    ASSERT_NE(whole.find("COUNT=1"), std::string::npos) << "the run logs its calculations";
    const char* asked = std::getenv("VALTRIQ_KILL_POINTS");
    const int points = asked != nullptr ? std::max(1, std::atoi(asked)) : 4;
    int differing = 0, extra = 0;
    const auto took = beforeRows + rows;
    for (int i = 1; i <= points; ++i) {
        // One point before the rows, the others spread over them.
        const auto delay = i == 1 ? beforeRows / 2 : beforeRows + rows * (i - 1) / points;
        SCOPED_TRACE(
            "killed after " +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(delay).count()) +
            " ms");
        const std::string tables = killedAndResumed(list, delay, i);
        extra += extraLogRecords(tables) - extraLogRecords(whole);
        if (tables != whole) ++differing;
        EXPECT_EQ(tables, whole);
    }
    std::printf(
        "kill points: %d over %lld ms; stores differing from one whole run: %d; "
        "calculation records written twice: %d\n",
        points,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
        differing, extra);
}

}  // namespace
