/*
 * Builds the outcome of a row and puts it into words. The three factories start from a default
 * outcome and fill in what their result needs; writtenBy, simulated and withError copy the
 * outcome, alter the copy and return it, so a caller must keep the returned value or the step is
 * lost. mark and text read the finished value.
 */
#include "batch/apply/RowOutcome.h"

#include <utility>

namespace valtriq::batch {

RowOutcome RowOutcome::written(const Prices& prices, std::vector<OtherCode> others) {
    RowOutcome o;
    o.result_ = RowResult::Written;
    o.prices_ = prices;
    o.others_ = std::move(others);
    return o;
}

RowOutcome RowOutcome::refused(std::string reason) {
    RowOutcome o;
    o.result_ = RowResult::Refused;
    o.reason_ = std::move(reason);
    return o;
}

RowOutcome RowOutcome::failed(std::string error) {
    RowOutcome o;
    o.result_ = RowResult::Failed;
    o.reason_ = std::move(error);
    return o;
}

// The copy carries over reason_, others_ and errors_, so a refused row's reason still reaches
// text().
RowOutcome RowOutcome::writtenBy(std::size_t row, long long code, const OtherCode& what) const {
    RowOutcome o = *this;
    // Once set, the flag stays set through a second call, when result_ is already
    // WrittenByReference.
    o.rewritten_ = rewritten_ || result_ == RowResult::Written;
    o.result_ = RowResult::WrittenByReference;
    o.prices_ = what.prices;
    o.byRow_ = row;
    o.byCode_ = code;
    return o;
}

RowOutcome RowOutcome::simulated() const {
    RowOutcome o = *this;
    o.simulated_ = true;
    return o;
}

RowOutcome RowOutcome::withError(std::string error) const {
    RowOutcome o = *this;
    o.errors_.push_back(std::move(error));
    return o;
}

std::string RowOutcome::mark() const {
    // Tested before simulated_, so a row refused in a dry run gets "NÃO" too.
    if (!wouldWrite()) return "NÃO";
    return simulated_ ? kSimulatedMark : "SIM";
}

std::string RowOutcome::text() const {
    const std::string done = simulated_ ? "simulado" : "gravado";
    std::string text;
    switch (result_) {
        case RowResult::Written:
            text = done;
            break;
        // byRow_ counts from 0 and is shown from 1: index 2 reads "registro 3".
        case RowResult::WrittenByReference:
            // Written by itself first, then over by the other row's save.
            text = (rewritten_ ? done + ", e regravado" : done) + " pela referência " +
                   std::to_string(byCode_) + " (registro " +
                   std::to_string(byRow_.value_or(0) + 1) + ")";
            if (!reason_.empty()) text += "; recusado: " + reason_;
            break;
        case RowResult::Refused:
            text = reason_.empty() ? "recusado" : "recusado: " + reason_;
            break;
        case RowResult::Failed:
            text = "erro: " + reason_;
            break;
    }
    for (const std::string& e : errors_) text += "; erro no cálculo: " + e;
    return text;
}

}  // namespace valtriq::batch
