#include "batch/apply/RowOutcome.h"

#include <utility>

namespace valtriq::batch {

RowOutcome RowOutcome::written(const Prices& prices) {
    RowOutcome o;
    o.result_ = RowResult::Written;
    o.prices_ = prices;
    return o;
}

RowOutcome RowOutcome::writtenBy(std::size_t row, long long code) {
    RowOutcome o;
    o.result_ = RowResult::WrittenByReference;
    o.byRow_ = row;
    o.byCode_ = code;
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

RowOutcome RowOutcome::simulated() const {
    if (!isWritten()) return *this;
    RowOutcome o = *this;
    o.result_ = RowResult::Simulated;
    return o;
}

std::string RowOutcome::mark() const {
    return isWritten() || result_ == RowResult::Simulated ? "SIM" : "NÃO";
}

std::string RowOutcome::text() const {
    switch (result_) {
        case RowResult::Written:
            return "gravado";
        case RowResult::WrittenByReference:
            return "gravado pela referência " + std::to_string(byCode_) + " (registro " +
                   std::to_string(byRow_.value_or(0) + 1) + ")";
        case RowResult::Refused:
            return reason_.empty() ? "recusado" : "recusado: " + reason_;
        case RowResult::Failed:
            return "erro: " + reason_;
        case RowResult::Simulated:
            break;
    }
    return "simulado";
}

}  // namespace valtriq::batch
