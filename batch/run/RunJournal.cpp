#include "batch/run/RunJournal.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "batch/files/ListFile.h"
#include "hostdb/Database.h"

namespace valtriq::batch {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "valtriq-lote 1 ";
constexpr auto kListInterval = std::chrono::seconds(1);

std::string numberOr(const ListValue& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, r.ptr);
    }
    return "-";
}

std::optional<double> numberFrom(const std::string& text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text == "-" || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// What a journal says: its database, the marks of its rows, its prepared transactions and
// which of them were decided for commit.
struct JournalContents {
    std::string database;
    struct Mark {
        long long code = 0;
        std::string mark;
        std::optional<double> lucro, custo;
        bool committed = false;  // a C line: Lucro and CustoSaida come with it
    };
    std::map<std::size_t, Mark> marks;
    std::set<std::int64_t> prepared;
    std::set<std::int64_t> decided;
};

std::optional<JournalContents> readJournal(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    JournalContents j;
    std::string line;
    if (!std::getline(in, line) || line.rfind(kMagic, 0) != 0) return std::nullopt;
    j.database = line.substr(std::strlen(kMagic));
    std::optional<std::int64_t> lastDecided;  // the transaction of the last C line
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, transaction, mark, lucro, custo;
        std::size_t row = 0;
        long long code = 0;
        if (!(words >> kind >> row >> code)) break;  // a line cut by the end of the process
        if (kind == "P" && words >> transaction) {
            if (const auto t = numberFrom(transaction))
                j.prepared.insert(static_cast<std::int64_t>(*t));
        } else if (kind == "C" && words >> transaction >> mark >> lucro >> custo) {
            if (const auto t = numberFrom(transaction))
                j.decided.insert(static_cast<std::int64_t>(*t));
            j.marks[row] = {code, mark, numberFrom(lucro), numberFrom(custo), true};
        } else if (kind == "M" && words >> mark) {
            j.marks[row] = {code, mark, std::nullopt, std::nullopt, false};
        } else if (kind == "A") {
            j.marks[row] = {code, "NÃO", std::nullopt, std::nullopt, false};
            if (lastDecided) j.decided.erase(*lastDecided);
        }
    }
    return j;
}

}  // namespace

fs::path journalFile(const fs::path& listFile) {
    fs::path journal = listFile;
    journal.replace_extension(".journal");
    return journal;
}

RunJournal::RunJournal(const BatchList& list, fs::path listFile, std::string database)
    : list_(list), listFile_(std::move(listFile)), header_(kMagic + database + "\n") {
    const fs::path journal = journalFile(listFile_);
    std::error_code ec;
    if (fs::exists(journal, ec)) {
        // An earlier run's, not finished yet (its store's database was out of reach): it is
        // kept for RecoverRun, and this run goes without one.
        fail("a execução anterior da lista ainda não foi concluída (" + journal.string() + ")");
        return;
    }
    try {
        writeListFile(list_, listFile_);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    std::string error;
    file_ = platform::DurableFile::create(journal, error);
    if (!file_) {
        fail("O diário da lista " + journal.string() + " não pôde ser criado: " + error);
        return;
    }
    append(header_);
    written_ = std::chrono::steady_clock::now();
}

RunJournal::~RunJournal() = default;

void RunJournal::fail(const std::string& why) {
    if (!failure_) failure_ = why;
    file_.reset();
}

void RunJournal::append(const std::string& line, bool sync) {
    if (!file_) return;
    // On the disk before the step it tells of: a power cut keeps it too.
    if (const auto error = file_->append(line, sync))
        fail("O diário da lista não pôde ser gravado: " + *error);
}

void RunJournal::preparing(std::size_t row, std::optional<std::int64_t> transaction) {
    prepared_ = transaction;
    if (!transaction) return;
    // Not waited for on the disk: the C line's synchronisation takes it there before the
    // commit. A process killed in between leaves it with the system, which writes it all the
    // same; only a power cut in the moment between the prepare and the C line can lose it,
    // leaving the row unmarked and its transaction in limbo, holding its rows: the row's next
    // run fails on them, and nothing is written twice.
    append("P " + std::to_string(row) + " " + std::to_string(list_.integer(row, Field::Codigo)) +
               " " + std::to_string(*transaction) + "\n",
           false);
}

void RunJournal::committing(std::size_t row, const RowOutcome& outcome) {
    // The transaction of the P line before; "-" when nothing was written.
    const std::string transaction = prepared_ ? std::to_string(*prepared_) : "-";
    committed_ = row;
    // The decision: on the disk before the commit. A row that wrote nothing commits nothing,
    // and its line needs no wait.
    append("C " + std::to_string(row) + " " + std::to_string(list_.integer(row, Field::Codigo)) +
               " " + transaction + " " + outcome.mark() + " " +
               numberOr(list_.value(row, Field::Lucro)) + " " +
               numberOr(list_.value(row, Field::CustoSaida)) + "\n",
           prepared_.has_value());
}

void RunJournal::aborted(std::size_t row) {
    aborted_ = true;
    append("A " + std::to_string(row) + " " + std::to_string(list_.integer(row, Field::Codigo)) +
           "\n");
}

void RunJournal::rowDone(const RunRow& r) {
    // A row marked without a commit: lost, the row is only run again, and writes again what
    // it did not write, so its line needs no wait for the disk. A row that another row's save
    // wrote takes its mark from that save, not its own commit: run again, it would write what
    // its own commit wrote a second time, so its line waits.
    const bool byReference = r.outcome.result() == RowResult::WrittenByReference;
    if (committed_ != r.row || aborted_ || byReference) {
        append("M " + std::to_string(r.row) + " " + std::to_string(r.code) + " " +
                   r.outcome.mark() + "\n",
               byReference);
    } else if (!r.outcome.isWritten()) {
        // Decided for commit, and the commit failed (the server went away under it): the
        // prepared writes are committed when the database is reached again, by RecoverRun,
        // which needs this journal until then.
        undecided_ = true;
    }
    committed_.reset();
    prepared_.reset();
    aborted_ = false;
    if (std::chrono::steady_clock::now() - written_ >= kListInterval) writeList();
}

void RunJournal::writeList() {
    if (!file_ || undecided_) return;
    try {
        writeListFile(list_, listFile_);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    // The marks are in the list now: the journal starts again from its header.
    if (const auto error = file_->empty()) {
        fail("O diário da lista não pôde ser gravado: " + *error);
        return;
    }
    append(header_);
    written_ = std::chrono::steady_clock::now();
}

void RunJournal::finish() {
    if (!file_ && failure_) return;
    try {
        writeListFile(list_, listFile_);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    file_.reset();
    std::error_code ec;
    if (!undecided_) fs::remove(journalFile(listFile_), ec);
}

std::optional<std::string> RecoverRun(hostdb::Connection& connection, const fs::path& listFile) {
    const fs::path journal = journalFile(listFile);
    std::error_code ec;
    if (!fs::exists(journal, ec)) return std::nullopt;
    const std::optional<JournalContents> j = readJournal(journal);
    if (!j) {
        fs::remove(journal, ec);  // nothing but a header cut short: no row was run
        return std::nullopt;
    }
    // The prepared transactions first: until they are ended, the rows they hold cannot be
    // read by anyone.
    std::vector<std::int64_t> open;
    if (!j->prepared.empty()) {
        if (!connection.connected() || connection.databaseName() != j->database)
            return "A execução interrompida da lista " + listFile.string() +
                   " deixou gravações pendentes no banco " + j->database +
                   "; abra a loja desse banco para concluí-las.";
        try {
            const std::vector<std::int64_t> limbo = connection.limboTransactions();
            for (std::int64_t t : j->prepared)
                if (std::find(limbo.begin(), limbo.end(), t) != limbo.end())
                    connection.resolveLimbo(t, j->decided.count(t) > 0);
        } catch (const std::exception& e) {
            return "As gravações pendentes da lista " + listFile.string() +
                   " não puderam ser concluídas: " + e.what();
        }
    }
    try {
        BatchList list = readListFile(listFile);
        for (const auto& [row, m] : j->marks) {
            if (row >= list.size() || list.integer(row, Field::Codigo) != m.code)
                throw ListFileError("o diário não corresponde à lista " + listFile.string());
            list.set(row, Field::Calculado, m.mark);
            if (m.committed) {
                if (m.lucro) list.set(row, Field::Lucro, *m.lucro);
                if (m.custo) list.set(row, Field::CustoSaida, *m.custo);
            }
        }
        writeListFile(list, listFile);
    } catch (const std::exception& e) {
        return std::string("As marcas da execução interrompida não puderam ser gravadas: ") +
               e.what();
    }
    fs::remove(journal, ec);
    return std::nullopt;
}

}  // namespace valtriq::batch
