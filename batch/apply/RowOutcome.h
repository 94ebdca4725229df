#pragma once
// What became of one row of a run, as a value the run collects: written, written by the save
// of another row (its reference product's), refused with its reason, or failed with its
// error; in a dry run each of these as it would have been (simulated), nothing written.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace valtriq::batch {

enum class RowResult {
    Written,
    WrittenByReference,  // the save of another row of the list wrote this row's code
    Refused,             // a check kept it from being written; nothing of it stays
    Failed,              // an error ended the run at it; nothing of it stays
};

class RowOutcome {
  public:
    // The prices written to the row's code, 1 to 6; a price left as it was is absent.
    using Prices = std::array<std::optional<double>, 6>;

    // A code the row's save wrote beside its own: one of the promotional codes of its product,
    // with the six prices, the output cost and the margin written for it.
    struct OtherCode {
        long long code = 0;
        Prices prices{};
        double cost = 0;
        double margin = 0;
    };

    static RowOutcome written(const Prices& prices = {}, std::vector<OtherCode> others = {});
    static RowOutcome refused(std::string reason);
    static RowOutcome failed(std::string error);

    // This row's code written by the save of list row `row` (code `code`), as `what` says:
    // the row's outcome from then on. Its own refusal is still told, and its own prices, when
    // it wrote them before, are those the other save wrote over them.
    RowOutcome writtenBy(std::size_t row, long long code, const OtherCode& what) const;
    // What a dry run makes of it: the same, nothing written.
    RowOutcome simulated() const;
    // An error the row's calculation raised and the window reported, the row going on.
    RowOutcome withError(std::string error) const;

    RowResult result() const { return result_; }
    bool isSimulated() const { return simulated_; }
    // Its code was written (or, simulated, would have been).
    bool wouldWrite() const {
        return result_ == RowResult::Written || result_ == RowResult::WrittenByReference;
    }
    bool isWritten() const { return wouldWrite() && !simulated_; }
    // The reason of a refusal, the error of a failure; empty otherwise.
    const std::string& reason() const { return reason_; }
    const Prices& prices() const { return prices_; }
    std::optional<std::size_t> byRow() const { return byRow_; }
    long long byCode() const { return byCode_; }
    const std::vector<OtherCode>& others() const { return others_; }
    const std::vector<std::string>& errors() const { return errors_; }

    // The row's "Gravado" mark: "SIM" for a row whose code was written, "SIMULADO" for one that
    // a dry run would have written, "NÃO" for one refused or failed.
    std::string mark() const;
    // One line for a person: "gravado", "gravado pela referência 1010011 (registro 3);
    // recusado: ...", "recusado: ...", "erro: ...", "simulado", each followed by the errors of
    // its calculation ("; erro no cálculo: ...").
    std::string text() const;

  private:
    RowResult result_ = RowResult::Refused;
    bool simulated_ = false;
    bool rewritten_ = false;  // written by itself, then by the other row's save
    std::string reason_;
    Prices prices_{};
    std::vector<OtherCode> others_;
    std::optional<std::size_t> byRow_;
    long long byCode_ = 0;
    std::vector<std::string> errors_;
};

// The mark a dry run's row shows.
inline constexpr const char* kSimulatedMark = "SIMULADO";

}  // namespace valtriq::batch
