// The writes of 2 000 batch rows applied without recalculation, on an embedded store
// database shaped like the demo's (families of a normal product with a 50 000 and a 70 000
// code, prices, stock, promotion flags, table rows), three ways:
//   - bare: every statement prepared once on queries of its own, one transaction per row;
//   - the row writers inside one unit of work per row, as the apply runs them;
//   - the row writers with no unit open, each statement committed on its own.
// Each iteration applies all 2 000 rows; "rows/s" is the rate in wall-clock time, which
// the commits' waits for the disk dominate.
//
//   batch_apply_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "batch/apply/DerivePrices.h"
#include "batch/apply/PreviousPrices.h"
#include "batch/apply/PreviousPricesSql.h"
#include "batch/apply/RowWriters.h"
#include "hostdb/Database.h"
#include "model/NumberText.h"
#include "persist/PromotionFlags.h"
#include "tests/persist/PersistFixture.h"

namespace {

using namespace valtriq;

// The seeding block and the benchmark names repeat this number as literals, so a change here has
// to be made there too.
constexpr int kRows = 2000;
constexpr long long kFirstCode = 1000001;

// Families 1000001 .. 1002000, each with codes 5000001.. and 7000001.. of the same number.
void seedFamilies(test::FixtureDatabase& db) {
    // `SET TERM` makes `^` the terminator, so the semicolons inside the block do not end it early.
    // Prices follow from the counter: I = 0 gives P = 20, I = 1 gives 20 + 37 * 0.25 = 29.25, and
    // the highest possible is 119.75. Only every third family gets a promotion row and every
    // fourth a table row, so the first pass over the rows both inserts and updates, while later
    // passes find the rows already there.
    db.exec(R"(
        SET TERM ^ ;
        EXECUTE BLOCK AS
        DECLARE I INTEGER = 0;
        DECLARE C INTEGER;
        DECLARE P DOUBLE PRECISION;
        BEGIN
            WHILE (I < 2000) DO
            BEGIN
                C = 1000001 + I;
                P = 20 + MOD(I * 37, 400) * 0.25;
                INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, TIPO, CLASSE, FILO,
                    TABELA, ORIGEM_PRODUTO, ESTOQUE_ATUAL, VARENS1, VARENS2, VARENS3, VARENS4,
                    VARENS5, VARENS6, CUSTO_SAIDA, CUSTO_FILIAL, PRECO_FABRICA, CAT, QUANT1)
                VALUES (:C, :C, 'PRODUTO ' || :I, 'PECA', 'ELETRICA', 'N', 'NR', 0,
                    MOD(:I, 40), :P, :P * 1.03, :P * 1.06, :P * 1.09, :P * 1.12, :P * 1.18,
                    :P * 0.6, :P * 0.55, :P * 0.4, 100, 1);
                INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, VARENS1, VARENS2,
                    VARENS3, VARENS4, VARENS5, VARENS6, CUSTO_SAIDA, CAT, QUANT1)
                VALUES (5000000 + :I + 1, :C, '50', :P * 0.9, :P * 0.93, :P * 0.95, :P * 0.97,
                    :P, :P * 1.05, :P * 0.6, 100, 2);
                INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, VARENS1, VARENS2,
                    VARENS3, VARENS4, VARENS5, VARENS6, CUSTO_SAIDA, CAT, QUANT1)
                VALUES (7000000 + :I + 1, :C, '70', :P * 0.93, :P * 0.94, :P * 0.95, :P * 0.96,
                    :P * 0.99, :P * 1.04, :P * 0.6, 100, 3);
                IF (MOD(:I, 3) = 0) THEN
                    INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2, FLAG_ABC)
                    VALUES (:C, 1, 2, 'A');
                IF (MOD(:I, 4) = 0) THEN
                    INSERT INTO TABELA (CODIGO, PROMOCAO, LOJA, CODREF, VALOR1, QUANT1)
                    VALUES (5000000 + :I + 1, '50000', 'GALMIRO', :C, :P * 0.9, 2);
                I = I + 1;
            END
        END^
        SET TERM ; ^
    )");
}

// One row of the list as the apply writes it without recalculation: flags, purchase notes,
// origin, table membership and quantity of its 50 000 code, the previous prices of the
// family, and the prices derived from the new price.
struct RowValues {
    long long code;
    long long code50;
    double x;
};

// Depends on `i` alone, so each iteration writes the same values again. For i = 51: codes 1000052
// and 5000052, price 30 + 1 * 0.5 = 30.5; prices run from 30 to 54.5.
RowValues rowValues(int i) {
    return {kFirstCode + i, 5000001 + i, 30 + (i % 50) * 0.5};
}

// `BareWriter::write` repeats these steps in the same order with the same values; a change to one
// needs the same change in the other, or the benchmarks no longer compare equal work.
void writeRow(TFormPrincipal& f, const RowValues& r) {
    persist::WritePromotionFlags(f, r.code, "3", "", "", "", "", "", "B");
    batch::SavePurchaseFlags(f, r.code, "S", "", "", "rever");
    batch::SetOrigin(f, r.code, 1);
    batch::AddToTable(f, r.code50, r.code);
    batch::SetQuantities(f, r.code50, 12);
    batch::SavePreviousPrices(f, r.code);
    batch::WriteDerivedPrices(f, r.code, batch::DerivePrices(r.code, r.x, false));
}

// The statements of writeRow, each prepared once on a query of its own.
class BareWriter {
  public:
    // The SQL is set once here and `write` only binds values, which keeps statement setup out of
    // the row loop.
    explicit BareWriter(hostdb::Connection& c) : c_(c) {
        flags_.setSql(
            "Update or Insert into n_promocao (produto , flag1, flag_abc) Values (:produto, "
            ":flag1, :flag_abc) Matching (Produto) ");
        notes_.setSql(
            "Update or Insert into n_compras (produto , flag1, observacao) Values (:produto, "
            ":flag1, :observacao) Matching (Produto) ");
        // Selects by `codigo_referencia`, so one execution changes all three products of a seeded
        // family, not just the normal one.
        origin_.setSql(
            "Update produtos set origem_produto = :origem where codigo_referencia = :codigo");
        table_.setSql(
            "Update or insert into tabela ( promocao, loja, codigo, codref, titulo ) values ( "
            ":promocao, :loja, :codigo, :codref, :titulo) matching (codigo)");
        // The four columns share one named parameter, so `write` binds `Quantidade` once.
        quantities_.setSql(
            "Update Produtos Set Quant1 = :Quantidade, Quant2 = :Quantidade, Quant3 = "
            ":Quantidade, Quant4 = :Quantidade Where Codigo = :Codigo");
        family_.setSql(std::string(batch::previous_prices::kReadHead) +
                       batch::previous_prices::kFamily + batch::previous_prices::kReadTail);
        previous_.setSql(batch::previous_prices::kWriteSql);
        prices_.setSql(
            "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, "
            "Varens4 = :Varens4, Varens5 = :Varens5, Varens6 = :Varens6 Where Codigo = :Codigo");
    }

    // All statements of a row run between one `start` and one `commit`, so a row costs a single
    // commit.
    void write(const RowValues& r) {
        tr_.start();
        flags_.param("produto").setInteger(r.code);
        flags_.param("flag1").setText("3");
        flags_.param("flag_abc").setText("B");
        flags_.execute();
        notes_.param("produto").setInteger(r.code);
        notes_.param("flag1").setText("S");
        notes_.param("observacao").setText("rever");
        notes_.execute();
        origin_.param("origem").setInteger(1);
        origin_.param("codigo").setInteger(r.code);
        origin_.execute();
        table_.param("promocao").setText("50000");
        table_.param("loja").setText("GALMIRO");
        // The table row belongs to the 50 000 code and points back to the normal product through
        // `codref`.
        table_.param("codigo").setInteger(r.code50);
        table_.param("codref").setInteger(r.code);
        table_.param("titulo").setText("CALCULO EM LOTE");
        table_.execute();
        quantities_.param("Quantidade").setInteger(12);
        quantities_.param("Codigo").setInteger(r.code50);
        quantities_.execute();
        // Has to run before `prices_`: it reads the family while the products still hold the
        // prices from before this row's update.
        savePrevious(r.code);
        const batch::DerivedPrices d = batch::DerivePrices(r.code, r.x, false);
        // Index 0 goes to `Varens1`, index 5 to `Varens6`. The dereference relies on
        // `DerivePrices` giving all six prices for these codes.
        for (std::size_t i = 0; i < 6; ++i)
            prices_.param("Varens" + std::to_string(i + 1)).setDouble(*d.price[i]);
        prices_.param("Codigo").setInteger(r.code);
        prices_.execute();
        tr_.commit();
    }

  private:
    // Works in two passes: the family is read into memory and its query closed, then `previous_`
    // is executed once for each row read. No write happens while the read is still open.
    void savePrevious(long long code) {
        using batch::previous_prices::kCopied;
        family_.param("codigo").setInteger(code);
        std::vector<std::array<hostdb::Field, std::size(kCopied)>> rows;
        for (family_.open(); !family_.eof(); family_.next()) {
            std::array<hostdb::Field, std::size(kCopied)> row;
            // Values are stored in the order of `kCopied`, so the same index later finds both the
            // value and the parameter it goes to.
            for (std::size_t i = 0; i < row.size(); ++i) row[i] = family_.field(kCopied[i].column);
            rows.push_back(row);
        }
        family_.close();
        for (const auto& row : rows) {
            previous_.param("Data").setDate(today());
            for (std::size_t i = 0; i < row.size(); ++i) {
                hostdb::Param& p = previous_.param(kCopied[i].param);
                // Null is tested before the kind, so an empty column is copied as null and not as
                // 0 or an empty text. Any kind other than text or double is bound as an integer,
                // so a copied column of another kind needs a branch of its own.
                if (row[i].isNull())
                    p.setNull();
                else if (row[i].kind() == hostdb::Field::Kind::Text)
                    p.setText(row[i].asText());
                else if (row[i].kind() == hostdb::Field::Kind::Double)
                    p.setDouble(row[i].asDouble());
                else
                    p.setInteger(row[i].asInteger());
            }
            previous_.execute();
        }
    }

    // Declaration order matters: the transaction is built from the connection and the queries from
    // both, and destruction runs the other way, queries first.
    hostdb::Connection& c_;
    hostdb::Transaction tr_{c_};
    hostdb::Query flags_{c_, tr_}, notes_{c_, tr_}, origin_{c_, tr_}, table_{c_, tr_},
        quantities_{c_, tr_}, family_{c_, tr_}, previous_{c_, tr_}, prices_{c_, tr_};
};

// Each call builds and seeds a new store. The benchmarks call it before their timed loop, so
// seeding is not measured and no benchmark starts from rows another one changed.
std::unique_ptr<test::Workbench> demoLikeStore() {
    auto wb = std::make_unique<test::Workbench>();
    seedFamilies(wb->db);
    return wb;
}

// The library multiplies this value by the iterations and divides by the elapsed time: 10
// iterations in 5 seconds give 2000 * 10 / 5 = 4000 rows/s.
void reportRows(benchmark::State& state) {
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void bare(benchmark::State& state) {
    const auto wb = demoLikeStore();
    // Declared after `wb`, so its queries and transaction are destroyed before the workbench that
    // owns their connection.
    BareWriter writer(wb->f().AIBQZV);
    for (auto _ : state)
        for (int i = 0; i < kRows; ++i) writer.write(rowValues(i));
    reportRows(state);
}

void writersInAUnitPerRow(benchmark::State& state) {
    const auto wb = demoLikeStore();
    TFormPrincipal& f = wb->f();
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            // Opened anew for each row, so that all the statements of `writeRow` fall under the
            // one `commit` below. Moving it out of the inner loop would measure a commit for every
            // 2000 rows instead.
            hostdb::Connection::UnitOfWork row(f.AIBQZV);
            writeRow(f, rowValues(i));
            row.commit();
        }
    }
    reportRows(state);
}

// Does the same work as `writersInAUnitPerRow` without opening a unit, so the difference between
// the two results shows the cost of the additional commits.
void writersCommittingEachStatement(benchmark::State& state) {
    const auto wb = demoLikeStore();
    TFormPrincipal& f = wb->f();
    for (auto _ : state)
        for (int i = 0; i < kRows; ++i) writeRow(f, rowValues(i));
    reportRows(state);
}

// `UseRealTime` bases the rate and the number of iterations on wall-clock time; CPU time would
// leave out the waits for the disk.
BENCHMARK(bare)
    ->Name("2000 rows/bare, prepared once, a transaction per row")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(writersInAUnitPerRow)
    ->Name("2000 rows/row writers, a unit of work per row")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(writersCommittingEachStatement)
    ->Name("2000 rows/row writers, a commit per statement")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// Supplies `main`, which reads the `--benchmark_` options and runs the three benchmarks registered
// above.
BENCHMARK_MAIN();
