#pragma once
// Numbers as the binary formats the batch reads keep them, least significant byte first (zip
// archives, compound files, the records of an .xls workbook), read from a run of bytes at a
// position. No read goes past the end of the bytes: it gives nothing there, or throws the
// format's own error, so that each format refuses a short file in its own words.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace valtriq::batch::endian {

// Whole numbers without a sign of 1 to 8 bytes, and IEEE 754 doubles of 8.
template <class T>
concept Number = std::unsigned_integral<T> || std::same_as<T, double>;

// Whether `count` bytes stand at `at` in `bytes`.
constexpr bool fits(std::string_view bytes, std::uint64_t at, std::size_t count) noexcept {
    return at <= bytes.size() && count <= bytes.size() - at;
}

// The number of sizeof(T) bytes at `at`, least significant first; nothing when the bytes end
// before it. The same on any processor, whatever its own byte order.
template <Number T>
constexpr std::optional<T> readLittle(std::string_view bytes, std::uint64_t at) noexcept {
    if constexpr (std::same_as<T, double>) {
        const std::optional<std::uint64_t> bits = readLittle<std::uint64_t>(bytes, at);
        if (!bits) return std::nullopt;
        return std::bit_cast<double>(*bits);
    } else {
        if (!fits(bytes, at, sizeof(T))) return std::nullopt;
        const std::string_view number = bytes.substr(static_cast<std::size_t>(at), sizeof(T));
        T v = 0;
        for (std::size_t i = sizeof(T); i-- > 0;)
            v = static_cast<T>(v << 8 | static_cast<unsigned char>(number[i]));
        return v;
    }
}

// The same, or the error that `shortRead()` makes thrown when the bytes end before it.
template <Number T, std::invocable MakeError>
T readLittleOr(std::string_view bytes, std::uint64_t at, MakeError shortRead) {
    if (const std::optional<T> v = readLittle<T>(bytes, at)) return *v;
    throw shortRead();
}

}  // namespace valtriq::batch::endian
