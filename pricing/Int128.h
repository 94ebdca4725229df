#pragma once
// A signed 128-bit integer for exact decimal comparisons, on every platform (32-bit targets
// have no __int128): two's complement in two 64-bit halves, with only the operations the
// comparison needs.

#include <cstdint>

namespace valtriq::pricing {

class Int128 {
  public:
    constexpr Int128(long long v = 0)
        : hi_(v < 0 ? ~std::uint64_t{0} : 0), lo_(static_cast<std::uint64_t>(v)) {}

    friend constexpr Int128 operator+(Int128 a, Int128 b) {
        Int128 r;
        r.lo_ = a.lo_ + b.lo_;
        r.hi_ = a.hi_ + b.hi_ + (r.lo_ < a.lo_ ? 1 : 0);
        return r;
    }
    friend constexpr Int128 operator-(Int128 a) {
        Int128 r;
        r.lo_ = ~a.lo_ + 1;
        r.hi_ = ~a.hi_ + (r.lo_ == 0 ? 1 : 0);
        return r;
    }
    constexpr Int128 times10() const {
        const Int128 twice = *this + *this;
        const Int128 four = twice + twice;
        return four + four + twice;
    }
    friend constexpr bool operator<(Int128 a, Int128 b) {
        if (a.hi_ != b.hi_)
            return static_cast<std::int64_t>(a.hi_) < static_cast<std::int64_t>(b.hi_);
        return a.lo_ < b.lo_;
    }
    friend constexpr bool operator==(Int128 a, Int128 b) = default;

  private:
    std::uint64_t hi_ = 0;
    std::uint64_t lo_ = 0;
};

}  // namespace valtriq::pricing
