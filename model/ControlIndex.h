#pragma once
// The controls of a window by name, with the handlers bound to each. The calculation reads
// and writes fields by name hundreds of times per recalculation, so a lookup is one short
// hash computed inline and, mostly, one slot probed: an open-addressing table of a power-of-
// two size, each slot holding the name's hash beside the control. No division, no call into
// the C++ runtime's hash or the C library's memcmp (which under Wine is a DLL's byte loop).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace valtriq {

struct Control;
struct Handlers;

class ControlIndex {
  public:
    struct Entry {
        std::string_view name;  // the control's own name, which outlives the entry
        Control* control = nullptr;
        Handlers* handlers = nullptr;  // null until a handler is bound
    };

    // The name must stay valid and unchanged as long as the index (the control's own).
    // The name is not in the index yet.
    Entry& insert(std::string_view name, Control* control);
    // Null for a name not in the index.
    Entry* find(std::string_view name) noexcept {
        return const_cast<Entry*>(static_cast<const ControlIndex*>(this)->find(name));
    }
    const Entry* find(std::string_view name) const noexcept;

  private:
    struct Slot {
        std::size_t hash = 0;
        Entry entry;  // entry.control null: the slot is free
    };

    static std::size_t hashOf(std::string_view name) noexcept;
    static bool sameName(std::string_view a, std::string_view b) noexcept;
    // The slot a hash starts from: the top bits of its product with a large odd number,
    // which every bit of the hash reaches.
    std::size_t home(std::size_t h) const noexcept {
        constexpr std::size_t kOdd = static_cast<std::size_t>(0x9E3779B97F4A7C15ull) | 1;
        return (h * kOdd) >> shift_;
    }
    void grow();

    std::vector<Slot> slots_;  // size a power of two, at most half full
    std::size_t mask_ = 0;     // slots_.size() - 1
    int shift_ = 0;            // the bits of a size_t less those of mask_
    std::size_t count_ = 0;
};

namespace detail {
// Little-endian reads of 8 and 4 bytes, compiled to one load each.
inline std::uint64_t read64(const unsigned char* p) noexcept {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w |= std::uint64_t{p[i]} << (8 * i);
    return w;
}
inline std::uint32_t read32(const unsigned char* p) noexcept {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= std::uint32_t{p[i]} << (8 * i);
    return w;
}
// Words of the processor's own width: a 32-bit build does no 64-bit multiplies.
constexpr bool kWide = sizeof(std::size_t) >= 8;
inline std::size_t mix(std::size_t h, std::size_t w) noexcept {
    if constexpr (kWide) {
        h = (h ^ w) * static_cast<std::size_t>(0x9E3779B97F4A7C15ull);
        return h ^ (h >> 29);
    } else {
        h = (h ^ w) * static_cast<std::size_t>(0x9E3779B1u);
        return h ^ (h >> 15);
    }
}
inline std::size_t readWord(const unsigned char* p) noexcept {
    if constexpr (kWide)
        return static_cast<std::size_t>(read64(p));
    else
        return read32(p);
}
}  // namespace detail

inline std::size_t ControlIndex::hashOf(std::string_view name) noexcept {
    // Whole words, the last one read back from the end of the name (overlapping the one
    // before), the length mixed in first; a name shorter than a word is read as two
    // overlapping halves, or as three of its bytes.
    constexpr std::size_t kWord = sizeof(std::size_t);
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    const std::size_t n = name.size();
    std::size_t h = detail::mix(static_cast<std::size_t>(0x243F6A8885A308D3ull), n);
    if (n >= kWord) {
        for (std::size_t i = 0; i + kWord < n; i += kWord)
            h = detail::mix(h, detail::readWord(p + i));
        return detail::mix(h, detail::readWord(p + n - kWord));
    }
    if (kWord == 8 && n >= 4)
        return detail::mix(
            h,
            detail::read32(p) | (static_cast<std::size_t>(detail::read32(p + n - 4)) << 16 << 16));
    if (n >= 2)
        return detail::mix(h, std::size_t{p[0]} | (std::size_t{p[1]} << 8) |
                                  (std::size_t{p[n - 2]} << 16) | (std::size_t{p[n - 1]} << 24));
    if (n == 1) return detail::mix(h, p[0]);
    return h;
}

inline bool ControlIndex::sameName(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

inline const ControlIndex::Entry* ControlIndex::find(std::string_view name) const noexcept {
    if (count_ == 0) return nullptr;
    const std::size_t h = hashOf(name);
    for (std::size_t i = home(h);; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.entry.control == nullptr) return nullptr;
        if (s.hash == h && sameName(s.entry.name, name)) return &s.entry;
    }
}

}  // namespace valtriq
