/*
 * Applies the rows of a batch list one step at a time and keeps an outcome for each row run. The
 * constructor fixes which rows are pending, step() takes the next one, and apply() turns an
 * exception into a failed outcome. Counts and the failed row are worked out from outcomes_ on
 * demand, so they cannot drift from it.
 */
#include "batch/BatchRun.h"

#include "batch/RowFailure.h"
#include "batch/StoreConnection.h"
#include "batch/apply/ApplyRow.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

// A dry run shows in the new prices what it would have written.
void showWrittenPrices(BatchList& list, std::size_t row, const RowOutcome& out) {
    // k is the price number, while prices() counts from 0: price 3 is at index 2. A price without
    // a value leaves its cell untouched.
    for (int k = 1; k <= 6; ++k)
        if (const auto& p = out.prices()[static_cast<std::size_t>(k - 1)])
            list.set(row, novoPreco(k), *p);
}

}  // namespace

BatchRun::BatchRun(TFormPrincipal& f, BatchList& list, const RunOptions& options,
                   const RunMode& mode)
    : f_(f),
      list_(list),
      options_(options),
      mode_(mode),
      messages_(f.io.target()),
      written_(list.size()) {
    for (std::size_t row = 0; row < list_.size(); ++row) {
        // With marks "SIM", "NÃO", empty, empty, a continued run queues indexes 2 and 3; a fresh
        // run clears the marks and queues all four.
        if (mode_.unmarkedOnly && !list_.text(row, Field::Calculado).empty()) continue;
        if (!mode_.unmarkedOnly) list_.setNull(row, Field::Calculado);
        pending_.push_back(row);
    }
    if (mode_.dryRun) dryRun_.emplace(f_.AIBQZV);
    started_ = std::chrono::steady_clock::now();
}

BatchRun::~BatchRun() {
    end();
}

void BatchRun::step() {
    if (finished()) return;
    // next_ moves on before the row is applied, so a failed row counts as run and rowsLeft()
    // speaks only of those after it.
    const std::size_t row = pending_[next_++];
    const long long code = list_.integer(row, Field::Codigo);
    // Remembers how many boxes were kept before this row, so that an earlier row's box is not
    // shown as this one's note.
    const std::size_t kept = messages_.recorded().size();
    RowOutcome out = apply(row, code);
    if (mode_.dryRun) {
        out = out.simulated();
        if (out.result() == RowResult::Simulated) showWrittenPrices(list_, row, out);
    }
    if (out.isWritten() || out.result() == RowResult::Simulated) written_[row] = out.prices();
    std::string note = out.reason();
    if (out.result() == RowResult::Failed) note = RowFailureText(row, code, out.reason());
    outcomes_.push_back({row, code, std::move(out)});
    if (note.empty() && messages_.recorded().size() > kept) note = messages_.recorded().back().text;
    showProgress(row, note);
}

RowOutcome BatchRun::apply(std::size_t row, long long code) {
    try {
        messages_.beginRow(row, code);
        // Lives inside the try block, so it has ended by the time the handler below reports the
        // error.
        std::optional<InteractionOverride> collecting;
        if (mode_.collectMessages) collecting.emplace(f_.io, messages_);
        return ApplyRow(f_, list_, row, options_, mode_.dryRun ? nullptr : mode_.commitLog);
    } catch (const std::exception& e) {
        // The error ends the run at this row, reported as the workbench reports errors.
        databaseFailed_ = dynamic_cast<const hostdb::DatabaseError*>(&e) != nullptr;
        ReportRowFailure(f_, row, code, e);
        return RowOutcome::failed(e.what());
    }
}

void BatchRun::showProgress(std::size_t row, const std::string& note) {
    const RunCounts counts = this->counts();
    const auto left =
        TimeLeft(std::chrono::steady_clock::now() - started_, counts.done, pending_.size());
    std::string text = ProgressText(row + 1, list_.size(), counts, left);
    if (!note.empty()) text += " · " + note;
    f_.w.modify("StatusBar1", [&](Control& c) { c.text = text; });
}

void BatchRun::stop() {
    stopped_ = true;
}

void BatchRun::end() {
    // The destructor calls this again after an explicit end(); the flag makes that second call do
    // nothing.
    if (ended_) return;
    ended_ = true;
    // The dry run's unit of work must end before its connection may be reopened.
    dryRun_.reset();
    if (databaseFailed_) TryReopenIfLost(f_);
}

RunCounts BatchRun::counts() const {
    RunCounts c;
    for (const RunRow& r : outcomes_) {
        ++c.done;
        // Any mark but "SIM" counts as refused, a failed row's included: 5 outcomes with 3 "SIM"
        // give 3 written, 2 refused.
        ++(r.outcome.mark() == "SIM" ? c.written : c.refused);
    }
    return c;
}

std::optional<std::size_t> BatchRun::failedRow() const {
    // The last outcome is enough, since step() runs nothing after a failure.
    if (!outcomes_.empty() && outcomes_.back().outcome.result() == RowResult::Failed)
        return outcomes_.back().row;
    return std::nullopt;
}

std::vector<RowNote> BatchRun::notes() const {
    std::vector<RowNote> all = messages_.recorded();
    for (const RunRow& r : outcomes_)
        if (!r.outcome.reason().empty()) all.push_back({r.row, r.code, r.outcome.reason()});
    return all;
}

}  // namespace valtriq::batch
