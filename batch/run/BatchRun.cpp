/*
 * Applies the queued rows of a list one at a time and keeps an outcome for each. The constructor
 * fills pending_ with list indexes; a step takes the next, runs it, files its outcome and then
 * corrects rows whose codes that save wrote as well. outcomes_ is in running order, while ran_ and
 * writtenBy_ go by list index, ran_ giving the place in outcomes_. Counts, notes and shown results
 * are worked out from outcomes_ when asked for, so a later correction reaches them too.
 */
#include "batch/run/BatchRun.h"

#include "batch/apply/ApplyRow.h"
#include "batch/run/RowFailure.h"
#include "batch/run/StoreConnection.h"
#include "controls/Principal.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

using namespace controls::principal;

BatchRun::BatchRun(TFormPrincipal& f, BatchList& list, const RunOptions& options,
                   const RunMode& mode)
    : f_(f),
      list_(list),
      options_(options),
      mode_(mode),
      messages_(f.io.target()),
      ran_(list.size()),
      writtenBy_(mode.writtenBy ? *mode.writtenBy : ownWrittenBy_) {
    // Entries left by earlier runs of the command stay; a fresh vector gets an empty entry per
    // row.
    writtenBy_.resize(list_.size());
    for (std::size_t row = 0; row < list_.size(); ++row) {
        // Indexed before the skip below, so rows already marked are found by their code too.
        rowsOfCode_[list_.integer(row, Field::Codigo)].push_back(row);
        if (mode_.unmarkedOnly && !list_.text(row, Field::Calculado).empty()) continue;
        // A dry run leaves the marks as they were: its own are only shown.
        if (!mode_.unmarkedOnly && !mode_.dryRun) list_.setNull(row, Field::Calculado);
        pending_.push_back(row);
    }
    if (mode_.dryRun) dryRun_.emplace(f_.AIBQZV);
    started_ = std::chrono::steady_clock::now();
}

BatchRun::~BatchRun() {
    end();
}

void BatchRun::step() {
    // Also keeps the index into pending_ in range when a caller steps once too often.
    if (finished()) return;
    changed_.clear();
    const std::size_t row = pending_[next_++];
    const long long code = list_.integer(row, Field::Codigo);
    const std::size_t kept = messages_.recorded().size();
    // Taken before the row runs, because a dry run puts it back afterwards.
    const ListValue mark = list_.value(row, Field::Calculado);
    RowOutcome out = byReference(row, apply(row, code));
    if (mode_.dryRun) out = out.simulated();
    if (out.result() == RowResult::WrittenByReference) showWrittenBy(row, out);
    if (mode_.dryRun) list_.set(row, Field::Calculado, mark);
    std::string note = out.result() == RowResult::WrittenByReference ? out.text() : out.reason();
    if (out.result() == RowResult::Failed) note = RowFailureText(row, code, out.reason());
    if (note.empty() && !out.errors().empty()) note = "erro no cálculo: " + out.errors().back();
    // Set before the push, so it is the index the new outcome will have: the third row run gets 2.
    ran_[row] = outcomes_.size();
    outcomes_.push_back({row, code, out});
    // Needs this row's outcome filed already: the progress line below counts from outcomes_.
    wroteOthers(row, code, out);
    // With nothing else to tell, the last box this row added is shown; a count unchanged since
    // `kept` means it added none.
    if (note.empty() && messages_.recorded().size() > kept) note = messages_.recorded().back().text;
    showProgress(row, note);
}

RowOutcome BatchRun::apply(std::size_t row, long long code) {
    std::vector<std::string> errors;
    RowOutcome out;
    try {
        messages_.beginRow(row, code);
        std::optional<InteractionOverride> collecting;
        if (mode_.collectMessages) collecting.emplace(f_.io, messages_);
        // Lives inside the try, as the override above does: both are gone when the catch reports,
        // so the error that ends the run reaches the form's own handler and is not also added to
        // `errors`.
        const RowErrors reported(f_, row, code, mode_.collectMessages, errors);
        out = ApplyRow(f_, list_, row, options_, mode_.dryRun ? nullptr : mode_.commitLog);
    } catch (const std::exception& e) {
        // The error ends the run at this row, reported as the workbench reports errors.
        databaseFailed_ = dynamic_cast<const hostdb::DatabaseError*>(&e) != nullptr;
        ReportRowFailure(f_, row, code, e);
        out = RowOutcome::failed(e.what());
    }
    for (std::string& e : errors) out = out.withError(std::move(e));
    return out;
}

RowOutcome BatchRun::byReference(std::size_t row, RowOutcome out) const {
    // A row that wrote its code itself keeps its own prices; a failed one, its error.
    const std::optional<WrittenBy>& by = writtenBy_[row];
    // If row 0's save wrote the code of row 4 and row 4 is then refused, row 4 is told as written
    // by row 0.
    if (!by || out.result() == RowResult::Written || out.result() == RowResult::Failed) return out;
    return out.writtenBy(by->row, by->code, by->what);
}

// Several rows may carry one code, and each of them is corrected except the row that saved. When
// two saves write the same code, the later one replaces the earlier in writtenBy_.
void BatchRun::wroteOthers(std::size_t row, long long code, const RowOutcome& out) {
    for (const RowOutcome::OtherCode& other : out.others()) {
        const auto rows = rowsOfCode_.find(other.code);
        if (rows == rowsOfCode_.end()) continue;
        for (const std::size_t r : rows->second) {
            if (r == row) continue;
            writtenBy_[r] = WrittenBy{row, code, other};
            if (!ran_[r]) continue;  // told when it runs
            const RowOutcome& before = outcomes_[*ran_[r]].outcome;
            if (before.result() == RowResult::Failed) continue;
            // This holds even for a row that wrote the code itself earlier: if row 2 saved it and
            // row 5's save writes it again, row 2 now shows what row 5 wrote.
            setOutcome(r, before.writtenBy(row, code, other));
        }
    }
}

void BatchRun::showWrittenBy(std::size_t row, const RowOutcome& out) {
    // What the other save wrote for the code, as the row reads it back after its own save.
    if (const std::optional<WrittenBy>& by = writtenBy_[row]) {
        list_.set(row, Field::CustoSaida, by->what.cost);
        list_.set(row, Field::Lucro, by->what.margin);
    }
    if (!mode_.dryRun) list_.set(row, Field::Calculado, out.mark());
}

// The row must have run already, since its place in outcomes_ is read unchecked.
void BatchRun::setOutcome(std::size_t row, const RowOutcome& out) {
    RunRow& r = outcomes_[*ran_[row]];
    r.outcome = out;
    showWrittenBy(row, out);
    changed_.push_back(r);
}

void BatchRun::showProgress(std::size_t row, const std::string& note) {
    // The row just run is counted already. The time left is reckoned over the queued rows, the
    // position over the whole list: with 4 of 10 rows marked, a continued run starts at row 5 of
    // 10 with 1 of 6 done.
    const RunCounts counts = this->counts();
    const auto left =
        TimeLeft(std::chrono::steady_clock::now() - started_, counts.done, pending_.size());
    std::string text = ProgressText(row + 1, list_.size(), counts, left, mode_.dryRun);
    if (!note.empty()) text += " · " + note;
    f_.w.modify(StatusBar1, [&](Control& c) { c.text = text; });
}

void BatchRun::stop() {
    stopped_ = true;
}

void BatchRun::end() {
    if (ended_) return;
    ended_ = true;
    // The unit of work is released before the connection it was opened on may be reopened.
    dryRun_.reset();
    if (databaseFailed_) TryReopenIfLost(f_);
}

// Each row run falls under exactly one of refused, simulated or written, so the three add up to
// done.
RunCounts BatchRun::counts() const {
    RunCounts c;
    for (const RunRow& r : outcomes_) {
        ++c.done;
        if (!r.outcome.wouldWrite())
            ++c.refused;
        else
            ++(r.outcome.isSimulated() ? c.simulated : c.written);
    }
    return c;
}

// These counts may overlap: a row written by reference can have calculation errors as well.
SummaryCounts BatchRun::summaryCounts() const {
    SummaryCounts c;
    for (const RunRow& r : outcomes_) {
        if (!r.outcome.wouldWrite()) ++c.refused;
        if (r.outcome.result() == RowResult::WrittenByReference) ++c.byReference;
        if (!r.outcome.errors().empty()) ++c.withErrors;
    }
    return c;
}

std::optional<std::size_t> BatchRun::failedRow() const {
    // Looking at the last outcome is enough: no row runs after a failure, and corrections leave
    // failed rows alone.
    if (!outcomes_.empty() && outcomes_.back().outcome.result() == RowResult::Failed)
        return outcomes_.back().row;
    return std::nullopt;
}

std::vector<RowNote> BatchRun::notes() const {
    std::vector<RowNote> all;
    for (const RowNote& n : messages_.recorded()) {
        // The refusal of a row written by another row's save is told with what was written.
        const RowOutcome* out = ran_[n.row] ? &outcomes_[*ran_[n.row]].outcome : nullptr;
        if (out && out->result() == RowResult::WrittenByReference && n.text == out->reason())
            continue;
        all.push_back(n);
    }
    for (const RunRow& r : outcomes_) {
        const RowOutcome& out = r.outcome;
        if (out.result() == RowResult::WrittenByReference)
            all.push_back({r.row, r.code, out.text()});
        else if (!out.reason().empty())
            all.push_back({r.row, r.code, out.reason()});
        // Calculation errors of a row written by reference are left out of the notes, though
        // summaryCounts still counts the row.
        if (out.result() != RowResult::WrittenByReference)
            for (const std::string& e : out.errors())
                all.push_back({r.row, r.code, "erro no cálculo: " + e});
    }
    return all;
}

std::vector<ShownResult> BatchRun::shownResults() const {
    std::vector<ShownResult> shown(list_.size());
    for (const RunRow& r : outcomes_) {
        ShownResult& s = shown[r.row];
        s.mark = r.outcome.mark();
        s.text = r.outcome.text();
        if (r.outcome.wouldWrite()) s.prices = r.outcome.prices();
    }
    return shown;
}

}  // namespace valtriq::batch
