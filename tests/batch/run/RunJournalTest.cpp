// The run's journal: the marks it keeps as rows commit, and a run that ended before its end
// finished on paper: each transaction it left prepared committed or rolled back as its
// journal decided, its marks put into its list, the journal gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "batch/files/ListFile.h"
#include "batch/run/RunJournal.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PreparedTransaction.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;
using test::FixtureDatabase;
using test::TempDir;

BatchList threeRows() {
    BatchList list;
    for (long long code : {1000001LL, 1000002LL, 1000003LL})
        list.set(list.append(), Field::Codigo, code);
    return list;
}

std::string marks(const BatchList& list) {
    std::string s;
    for (std::size_t r = 0; r < list.size(); ++r)
        s += (list.text(r, Field::Calculado).empty() ? "-" : list.text(r, Field::Calculado)) + " ";
    return s;
}

TEST(RunJournal, ARunKilledBetweenTheTwoPhasesOfItsRowsIsFinishedAsItsJournalDecided) {
    FixtureDatabase db;
    db.exec("CREATE TABLE T (ID INTEGER)");
    db.release();
    // Row 0 committed and marked; row 1 prepared and decided (its C line); row 2 prepared,
    // not decided: the run was killed before its C line.
    const std::int64_t decided = test::leavePrepared(db.path(), "INSERT INTO T (ID) VALUES (2)");
    const std::int64_t undecided = test::leavePrepared(db.path(), "INSERT INTO T (ID) VALUES (3)");
    TempDir lists;
    const fs::path list = lists.path() / "CalcTemp.xml";
    writeListFile(threeRows(), list);
    std::ofstream(journalFile(list)) << "valtriq-lote 1 " << db.path() << "\n"
                                     << "C 0 1000001 - SIM 12.5 30\n"
                                     << "P 1 1000002 " << decided << "\n"
                                     << "C 1 1000002 " << decided << " SIM 10 20\n"
                                     << "P 2 1000003 " << undecided << "\n";
    hostdb::Connection& c = db.connection();
    ASSERT_EQ(c.limboTransactions().size(), 2u);
    EXPECT_EQ(RecoverRun(c, list), std::nullopt);
    EXPECT_TRUE(c.limboTransactions().empty());
    EXPECT_EQ(db.scalar("SELECT LIST(ID) FROM T").asText(), "2");
    const BatchList recovered = readListFile(list);
    EXPECT_EQ(marks(recovered), "SIM SIM - ");
    EXPECT_EQ(recovered.number(0, Field::Lucro), 12.5);
    EXPECT_EQ(recovered.number(1, Field::CustoSaida), 20);
    EXPECT_FALSE(fs::exists(journalFile(list)));
}

TEST(RunJournal, PendingWritesOfAnotherDatabaseKeepTheJournalUntilThatStoreIsOpen) {
    FixtureDatabase db, other;
    db.exec("CREATE TABLE T (ID INTEGER)");
    db.release();
    const std::int64_t id = test::leavePrepared(db.path(), "INSERT INTO T (ID) VALUES (1)");
    TempDir lists;
    const fs::path list = lists.path() / "CalcTemp.xml";
    writeListFile(threeRows(), list);
    std::ofstream(journalFile(list)) << "valtriq-lote 1 " << db.path() << "\n"
                                     << "P 0 1000001 " << id << "\n"
                                     << "C 0 1000001 " << id << " SIM - -\n";
    const std::optional<std::string> why = RecoverRun(other.connection(), list);
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find(db.path()), std::string::npos) << *why;
    EXPECT_TRUE(fs::exists(journalFile(list)));
    EXPECT_EQ(marks(readListFile(list)), "- - - ");
    // On the run's own database it is finished.
    EXPECT_EQ(RecoverRun(db.connection(), list), std::nullopt);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T").asInteger(), 1);
    EXPECT_EQ(marks(readListFile(list)), "SIM - - ");
}

TEST(RunJournal, TheListIsWrittenWhenTheRunStartsAndEndsAndTheJournalGoesWithItsEnd) {
    TempDir lists;
    const fs::path list = lists.path() / "CalcTemp.xml";
    BatchList rows = threeRows();
    RunJournal journal(rows, list, "loja.fdb");
    ASSERT_TRUE(journal.keeping());
    EXPECT_EQ(readListFile(list), rows);
    EXPECT_TRUE(fs::exists(journalFile(list)));
    rows.set(0, Field::Calculado, std::string("SIM"));
    journal.preparing(0, 41);
    journal.committing(0, RowOutcome::written());
    journal.rowDone({0, 1000001, RowOutcome::written()});
    rows.set(1, Field::Calculado, std::string("NÃO"));
    journal.rowDone({1, 1000002, RowOutcome::refused("recusado")});
    const std::string kept = test::readFile(journalFile(list));
    EXPECT_NE(kept.find("P 0 1000001 41\nC 0 1000001 41 SIM"), std::string::npos) << kept;
    EXPECT_NE(kept.find("M 1 1000002 NÃO\n"), std::string::npos) << kept;
    journal.finish();
    EXPECT_EQ(marks(readListFile(list)), "SIM NÃO - ");
    EXPECT_FALSE(fs::exists(journalFile(list)));
    EXPECT_EQ(journal.failure(), std::nullopt);

    // The journal of an earlier run not yet finished is kept: this run goes without one.
    std::ofstream(journalFile(list)) << "valtriq-lote 1 outra.fdb\nP 0 1000001 77\n";
    RunJournal second(rows, list, "loja.fdb");
    EXPECT_FALSE(second.keeping());
    EXPECT_TRUE(second.failure().has_value());
    EXPECT_EQ(test::readFile(journalFile(list)), "valtriq-lote 1 outra.fdb\nP 0 1000001 77\n");

    // A folder where the list cannot be written: no journal, and why.
    fs::create_directories(lists.path() / "Bloqueada.xml" / "pasta");
    RunJournal blocked(rows, lists.path() / "Bloqueada.xml", "loja.fdb");
    EXPECT_FALSE(blocked.keeping());
    EXPECT_TRUE(blocked.failure().has_value());
}

// A row whose code the save of a later row wrote takes that mark in the journal, whether it
// was refused without a commit or committed its other writes marked "NÃO": a run killed
// afterwards leaves it "SIM" in its list.
TEST(RunJournal, ARowMarkedByAnotherRowsSaveKeepsThatMarkThroughAKill) {
    TempDir lists;
    const fs::path list = lists.path() / "CalcTemp.xml";
    BatchList rows = threeRows();
    const RowOutcome::OtherCode what{1000003, {}, 20, 10};
    {
        RunJournal journal(rows, list, "loja.fdb");
        ASSERT_TRUE(journal.keeping());
        journal.rowDone({0, 1000001, RowOutcome::refused("sem direito")});
        journal.preparing(1, std::nullopt);  // its other writes, nothing to prepare
        journal.committing(1, RowOutcome::refused("sem preço"));
        journal.rowDone({1, 1000002, RowOutcome::refused("sem preço").writtenBy(2, 1000003, what)});
        // The third row's save wrote the first row's code too.
        journal.rowDone({2, 1000003, RowOutcome::written()});
        journal.rowDone(
            {0, 1000001, RowOutcome::refused("sem direito").writtenBy(2, 1000003, what)});
        const std::string kept = test::readFile(journalFile(list));
        EXPECT_NE(kept.find("M 0 1000001 NÃO\n"), std::string::npos) << kept;
        EXPECT_NE(kept.find("M 0 1000001 SIM\n"), std::string::npos) << kept;
        EXPECT_NE(kept.find("M 1 1000002 SIM\n"), std::string::npos) << kept;
        // Killed here: no finish.
    }
    hostdb::Connection none;
    EXPECT_EQ(RecoverRun(none, list), std::nullopt);
    EXPECT_EQ(marks(readListFile(list)), "SIM SIM SIM ");
}

}  // namespace
}  // namespace valtriq::batch
