/*
 * Numbers texts from 1 in order of arrival. intern walks slots_ from the text's hash to its number
 * or an empty slot, and a new text adds its bytes, end and number there.
 */
#include "batch/list/TextPool.h"

#include <functional>
#include <limits>
#include <stdexcept>

namespace valtriq::batch {

namespace {

// Must be a power of two: grow only doubles it, and size - 1 serves as the bit mask.
constexpr std::size_t kFirstSlots = 64;

std::size_t hashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

}  // namespace

std::size_t TextPool::slotOf(std::string_view t, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask)
        if (slots_[at] == 0 || text(slots_[at]) == t) return at;
}

void TextPool::grow() {
    std::vector<Id> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (Id id : old) {
        if (id == 0) continue;
        // Slots depend on the table's size, so each number is placed afresh; stored texts all
        // differ and need no comparing.
        std::size_t at = hashOf(text(id)) & mask;
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = id;
    }
}

TextPool::Id TextPool::intern(std::string_view t) {
    // At most half the slots in use, so that a search ends after a few steps.
    if ((ends_.size() + 1) * 2 > slots_.size()) grow();
    const std::size_t hash = hashOf(t);
    const std::size_t at = slotOf(t, hash);
    if (slots_[at] != 0) return slots_[at];
    // Subtracting avoids overflow in the test, and throwing here leaves the pool's texts
    // unchanged.
    if (t.size() > std::numeric_limits<std::uint32_t>::max() - bytes_.size() ||
        ends_.size() >= std::numeric_limits<Id>::max() - 1)
        throw std::length_error("too many texts in one list");
    bytes_.append(t);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    const auto id = static_cast<Id>(ends_.size());
    slots_[at] = id;
    return id;
}

void TextPool::clear() noexcept {
    bytes_ = std::string();
    ends_ = {};
    slots_ = {};
}

std::size_t TextPool::bytes() const {
    return bytes_.capacity() + ends_.capacity() * sizeof(std::uint32_t) +
           slots_.capacity() * sizeof(Id);
}

}  // namespace valtriq::batch
