#pragma once
// Texts kept once each: a list of a million rows holds a few thousand different store
// codes, flags, classes and marks, and its descriptions and remarks once per product. A
// text is known by a small number from 1; its bytes live in one buffer, found again by a
// table of numbers open-addressed by the text's hash. Texts are never let go one by one:
// a text no row holds any more stays until the pool is cleared.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace valtriq::batch {

class TextPool {
  public:
    using Id = std::uint32_t;

    // The number of the text, the same for equal texts; the text is added when new.
    // std::length_error when the pool would pass 4 GiB of text.
    Id intern(std::string_view text);
    // The text of a number intern gave. Valid until the next intern or clear.
    std::string_view text(Id id) const {
        const std::uint32_t begin = id > 1 ? ends_[id - 2] : 0;
        return {bytes_.data() + begin, ends_[id - 1] - begin};
    }
    std::size_t size() const { return ends_.size(); }
    void clear() noexcept;
    // Bytes held, for the memory a list takes.
    std::size_t bytes() const;

  private:
    std::size_t slotOf(std::string_view text, std::size_t hash) const;
    void grow();

    std::string bytes_;
    std::vector<std::uint32_t> ends_;  // where each text ends in bytes_, by number - 1
    std::vector<Id> slots_;            // numbers by hash; 0 for an empty slot
};

}  // namespace valtriq::batch
