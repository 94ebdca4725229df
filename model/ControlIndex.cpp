/*
 * Keeps controls by name in an open-addressed hash table with linear probing. Inserting grows the
 * table first when needed, and growing places the old entries anew by their stored hashes.
 */
#include "model/ControlIndex.h"

#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

namespace valtriq {

// Throws on a null control, which would look like an empty slot, and on a name already present.
// The returned reference holds until the table next grows.
ControlIndex::Entry& ControlIndex::insert(std::string_view name, Control* control) {
    if (control == nullptr) throw std::logic_error("no control for " + std::string(name));
    // At most half the slots fill, so the probe below always meets an empty one. With 64 slots the
    // 33rd insert grows the table.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const std::size_t h = hashOf(name);
    for (std::size_t i = home(h);; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.entry.control == nullptr) {
            s.hash = h;
            s.entry = Entry{name, control, nullptr};
            ++count_;
            return s.entry;
        }
        if (s.hash == h && sameName(s.entry.name, name))
            throw std::logic_error("control indexed twice: " + std::string(name));
    }
}

void ControlIndex::grow() {
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : slots_.size() * 2));
    mask_ = slots_.size() - 1;
    // Right only for a power of two, which 64 and doubling ensure: 64 slots give 64 - 6 = 58 with
    // a 64-bit size_t.
    shift_ = static_cast<int>(sizeof(std::size_t) * 8) - std::countr_zero(slots_.size());
    for (const Slot& s : old) {
        if (s.entry.control == nullptr) continue;
        // Names are not compared here, since insert() has already refused duplicates.
        std::size_t i = home(s.hash);
        while (slots_[i].entry.control != nullptr) i = (i + 1) & mask_;
        slots_[i] = s;
    }
}

}  // namespace valtriq
