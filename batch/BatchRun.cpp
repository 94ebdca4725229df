#include "batch/BatchRun.h"

#include "batch/RowFailure.h"
#include "batch/StoreConnection.h"
#include "batch/apply/ApplyRow.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

namespace {

// A dry run shows in the new prices what it would have written.
void showWrittenPrices(BatchList& list, std::size_t row, const RowOutcome& out) {
    for (int k = 1; k <= 6; ++k)
        if (const auto& p = out.prices[static_cast<std::size_t>(k - 1)])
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
    const std::size_t row = pending_[next_++];
    apply(row);
}

void BatchRun::apply(std::size_t row) {
    const long long code = list_.integer(row, Field::Codigo);
    const std::size_t kept = messages_.recorded().size();
    std::string note;
    try {
        RowOutcome out;
        {
            messages_.beginRow(row, code);
            std::optional<InteractionOverride> collecting;
            if (mode_.collectMessages) collecting.emplace(f_.io, messages_);
            out = ApplyRow(f_, list_, row, options_);
        }
        ++(out.written ? counts_.written : counts_.refused);
        if (!out.refusal.empty()) notes_.push_back({row, code, out.refusal});
        if (out.written) written_[row] = out.prices;
        if (mode_.dryRun && out.written) showWrittenPrices(list_, row, out);
        note = out.refusal;
    } catch (const std::exception& e) {
        ++counts_.refused;
        failed_ = true;
        failedAt_ = row;
        databaseFailed_ = dynamic_cast<const hostdb::DatabaseError*>(&e) != nullptr;
        notes_.push_back({row, code, e.what()});
        ReportRowFailure(f_, row, code, e);
        note = RowFailureText(row, code, e.what());
    } catch (...) {
        ++counts_.refused;
        failed_ = true;
        failedAt_ = row;
        notes_.push_back({row, code, "erro desconhecido"});
        const RowFailure unknown("erro desconhecido", "Exception");
        ReportRowFailure(f_, row, code, unknown);
    }
    ++counts_.done;
    if (note.empty() && messages_.recorded().size() > kept) note = messages_.recorded().back().text;
    showProgress(row, note);
}

void BatchRun::showProgress(std::size_t row, const std::string& note) {
    const auto left =
        TimeLeft(std::chrono::steady_clock::now() - started_, counts_.done, pending_.size());
    std::string text = ProgressText(row + 1, list_.size(), counts_, left);
    if (!note.empty()) text += " · " + note;
    f_.w.modify("StatusBar1", [&](Control& c) { c.text = text; });
}

void BatchRun::stop() {
    stopped_ = true;
}

void BatchRun::end() {
    if (ended_) return;
    ended_ = true;
    dryRun_.reset();
    if (databaseFailed_) TryReopenIfLost(f_);
}

std::vector<RowNote> BatchRun::notes() const {
    std::vector<RowNote> all = messages_.recorded();
    all.insert(all.end(), notes_.begin(), notes_.end());
    return all;
}

}  // namespace valtriq::batch
