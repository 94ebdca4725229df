#pragma once
// The standard sale values (tbPrecosPadrao): distinct, ascending.

#include <optional>
#include <vector>

namespace valtriq {

class StandardValues {
  public:
    void clear() { values_.clear(); }
    // Appends in the order given; the support database returns them ascending.
    void append(double v) { values_.push_back(v); }
    void assign(std::vector<double> v);  // sorts and removes duplicates
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    const std::vector<double>& values() const { return values_; }
    double MinValue() const { return values_.empty() ? 0 : values_.front(); }
    double MaxValue() const { return values_.empty() ? 0 : values_.back(); }

  private:
    std::vector<double> values_;
};

}  // namespace valtriq
