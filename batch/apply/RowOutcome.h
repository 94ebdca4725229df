#pragma once
// What became of one row of a run, as a value the run collects: written, written by the save
// of another row (its reference product's), refused with its reason, failed with its error,
// or simulated (a dry run's row that would have been written).

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace valtriq::batch {

enum class RowResult {
    Written,
    WrittenByReference,  // the save of another row of the list wrote this row's code
    Refused,             // a check kept it from being written; nothing of it stays
    Failed,              // an error ended the run at it; nothing of it stays
    Simulated,           // a dry run: it would have been written
};

class RowOutcome {
  public:
    // The prices written to the row's code, 1 to 6; a price left as it was is absent.
    using Prices = std::array<std::optional<double>, 6>;

    static RowOutcome written(const Prices& prices = {});
    // `row` is the list index of the row whose save wrote this one's code.
    static RowOutcome writtenBy(std::size_t row, long long code);
    static RowOutcome refused(std::string reason);
    static RowOutcome failed(std::string error);
    // What a written row of a dry run becomes: nothing was written, its prices are what
    // would have been.
    RowOutcome simulated() const;

    RowResult result() const { return result_; }
    bool isWritten() const {
        return result_ == RowResult::Written || result_ == RowResult::WrittenByReference;
    }
    // The reason of a refusal, the error of a failure; empty otherwise.
    const std::string& reason() const { return reason_; }
    const Prices& prices() const { return prices_; }
    std::optional<std::size_t> byRow() const { return byRow_; }
    long long byCode() const { return byCode_; }

    // The row's "Gravado" mark: "SIM" for a row written (or that would have been), "NÃO"
    // for one refused or failed.
    std::string mark() const;
    // One line for a person: "gravado", "gravado pela referência 1010011 (registro 3)",
    // "recusado: ...", "erro: ...", "simulado".
    std::string text() const;

  private:
    RowResult result_ = RowResult::Refused;
    std::string reason_;
    Prices prices_{};
    std::optional<std::size_t> byRow_;
    long long byCode_ = 0;
};

}  // namespace valtriq::batch
