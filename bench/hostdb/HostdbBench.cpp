// The main connection's costs: moving it from store to store, and one small select.

#include <benchmark/benchmark.h>

#include <string>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace {

using namespace valtriq;
using test::FixtureDatabase;
using test::Schema;

// Each pass moves the one connection to the other database and counts there, so the time covers
// the close, the attach, the transaction and the select.
void repointing(benchmark::State& state) {
    FixtureDatabase storeA(Schema::Store), storeB(Schema::Store);
    storeA.release();
    storeB.release();
    hostdb::Connection connection;
    hostdb::Transaction transaction(connection);
    hostdb::Query query(connection, transaction);
    query.setSql("SELECT COUNT(*) AS N FROM PRODUTOS");
    bool onA = false;
    for (auto _ : state) {
        // Flipped before use: the first pass opens storeA, the second storeB, so no pass reopens
        // the database it has just left.
        onA = !onA;
        // The name changes only between close and open. In the first pass this close runs before
        // anything was opened.
        connection.close();
        connection.setDatabaseName(onA ? storeA.path() : storeB.path());
        connection.open();
        transaction.start();
        query.open();
        benchmark::DoNotOptimize(query.field("N").asInteger());
        transaction.commit();
    }
}
BENCHMARK(repointing)->Unit(benchmark::kMillisecond);

void parameterisedSelect(benchmark::State& state) {
    FixtureDatabase store(Schema::Store);
    store.exec(R"(
        SET TERM ^ ;
        EXECUTE BLOCK AS
        DECLARE I INTEGER = 0;
        BEGIN
            WHILE (I < 1000) DO
            BEGIN
                INSERT INTO PRODUTOS (CODIGO, NOME, VARENS1) VALUES (1000000 + :I, 'Produto', 9.9);
                I = I + 1;
            END
        END^
        SET TERM ; ^
    )");
    hostdb::Connection connection;
    connection.setDatabaseName(store.path());
    connection.open();
    hostdb::Transaction transaction(connection);
    hostdb::Query query(connection, transaction);
    long long code = 1000000;
    for (auto _ : state) {
        transaction.start();
        // Set again in every pass, so its cost is part of the measured time.
        query.setSql("SELECT NOME, VARENS1 FROM PRODUTOS WHERE CODIGO = :Codigo");
        query.param("Codigo").setInteger(code);
        query.open();
        benchmark::DoNotOptimize(query.field("VARENS1").asDouble());
        transaction.commit();
        // Goes from 1000999 back to 1000000, so every select finds a row.
        code = code == 1000999 ? 1000000 : code + 1;
    }
}
BENCHMARK(parameterisedSelect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
