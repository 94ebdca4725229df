#pragma once
// The marks of a run kept on disk as its rows commit, so that a run that ends in any way
// (stopped, failed, killed, its server gone) leaves a list whose "SIM" rows are exactly the
// rows committed. The list file is written whole when the run starts, at most once a second
// while it runs and when it ends; in between, each row's fate goes into a journal beside the
// list ("CalcTemp.journal" beside "CalcTemp.xml"), a line at a time, the lines that decide a
// commit (C of a row that wrote, A) on the disk before the next step, one wait a row:
//
//   valtriq-lote 1 <database>                      the store database of the run
//   P <row> <code> <transaction>                   the row's writes, about to be prepared
//   C <row> <code> <transaction|-> <mark> <Lucro|-> <CustoSaida|->   decided: committed
//   M <row> <code> <mark>                          marked without a commit (refused, failed)
//   A <row> <code>                                 its commit failed; rolled back after all
//
// A row's transaction is prepared between its P and C lines and committed after its C line:
// a run killed in between leaves it prepared ("in limbo"), and the journal says which way it
// goes, committed when its C line is there, rolled back otherwise (RecoverRun).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "batch/apply/ApplyRow.h"
#include "batch/list/BatchList.h"
#include "batch/run/BatchRun.h"
#include "platform/DurableFile.h"

namespace valtriq::hostdb {
class Connection;
}

namespace valtriq::batch {

// The journal beside a list file.
std::filesystem::path journalFile(const std::filesystem::path& listFile);

class RunJournal : public RowCommitLog {
  public:
    // Writes the list whole and starts the journal. A list that cannot be written, or the
    // journal of an earlier run not yet finished, leaves the run without a journal
    // (failure() says why), and the run goes on.
    RunJournal(const BatchList& list, std::filesystem::path listFile, std::string database);
    ~RunJournal() override;
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    bool keeping() const override { return file_.has_value(); }
    void preparing(std::size_t row, std::optional<std::int64_t> transaction) override;
    void committing(std::size_t row, const RowOutcome& outcome) override;
    void aborted(std::size_t row) override;
    // After each row, and after each row whose outcome the save of a later one changed: a row
    // marked without a commit (or marked by another row's save) is written down, and the list
    // written whole when a second has passed since it last was.
    void rowDone(const RunRow& row);
    // The list written whole as the run leaves it, and the journal removed.
    void finish();
    // Why the list or its journal could not be kept; none while they are.
    const std::optional<std::string>& failure() const { return failure_; }

  private:
    // `sync`: on the disk before it returns.
    void append(const std::string& line, bool sync = true);
    void writeList();
    void fail(const std::string& why);

    const BatchList& list_;
    std::filesystem::path listFile_;
    std::string header_;
    std::optional<platform::DurableFile> file_;
    std::optional<std::int64_t> prepared_;  // the transaction of the row being committed
    std::optional<std::size_t> committed_;  // the row of the last C line
    bool aborted_ = false;                  // ... and its A line
    bool undecided_ = false;  // a row decided for commit failed to commit: keep the journal
    std::chrono::steady_clock::time_point written_;
    std::optional<std::string> failure_;
};

// A run that did not finish, finished on paper: the marks its journal holds put into its
// list file, and the transactions it left prepared committed or rolled back as the journal
// decided, on `connection` when it points at the run's database. The journal goes once
// nothing of it is left to do. Returns why it could not all be done; none when it was (or
// there was no journal).
std::optional<std::string> RecoverRun(hostdb::Connection& connection,
                                      const std::filesystem::path& listFile);

}  // namespace valtriq::batch
