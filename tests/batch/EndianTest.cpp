// Numbers read as the binary formats store them, least significant byte first, and the end
// of the bytes: a number that does not fit whole is not read, wherever it would start.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "batch/files/Endian.h"
#include "batch/list/Utf8Text.h"

namespace valtriq::batch {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kBytes = "\x01\x02\x03\x04\x05\x06\x07\x88"sv;

TEST(Endian, ReadsTheLeastSignificantByteFirst) {
    EXPECT_EQ(endian::readLittle<std::uint8_t>(kBytes, 7), 0x88u);
    EXPECT_EQ(endian::readLittle<std::uint16_t>(kBytes, 0), 0x0201u);
    EXPECT_EQ(endian::readLittle<std::uint16_t>(kBytes, 6), 0x8807u);
    EXPECT_EQ(endian::readLittle<std::uint32_t>(kBytes, 1), 0x05040302u);
    EXPECT_EQ(endian::readLittle<std::uint64_t>(kBytes, 0), 0x8807060504030201u);
    // 1.5 and -2 as an .xls NUMBER record keeps them.
    EXPECT_EQ(endian::readLittle<double>("\0\0\0\0\0\0\xF8\x3F"sv, 0), 1.5);
    EXPECT_EQ(endian::readLittle<double>("\xFF\0\0\0\0\0\0\0\xC0"sv, 1), -2.0);
}

TEST(Endian, ANumberThatEndsPastTheBytesIsNotRead) {
    EXPECT_FALSE(endian::readLittle<std::uint16_t>(kBytes, 7));
    EXPECT_FALSE(endian::readLittle<std::uint32_t>(kBytes, 5));
    EXPECT_FALSE(endian::readLittle<std::uint64_t>(kBytes, 1));
    EXPECT_FALSE(endian::readLittle<double>(kBytes.substr(0, 7), 0));
    EXPECT_FALSE(endian::readLittle<std::uint8_t>(kBytes, 8));
    EXPECT_FALSE(endian::readLittle<std::uint16_t>(""sv, 0));
    // A position far past the end, as a broken directory gives it, does not wrap around.
    const std::uint64_t far = std::numeric_limits<std::uint64_t>::max() - 1;
    EXPECT_FALSE(endian::readLittle<std::uint32_t>(kBytes, far));
    EXPECT_FALSE(endian::fits(kBytes, far, 4));
    EXPECT_TRUE(endian::fits(kBytes, 8, 0));
}

TEST(Endian, AShortReadThrowsTheFormatsOwnError) {
    const auto shortRead = [] { return std::length_error("short record"); };
    EXPECT_EQ(endian::readLittleOr<std::uint32_t>(kBytes, 4, shortRead), 0x88070605u);
    EXPECT_THROW(endian::readLittleOr<std::uint32_t>(kBytes, 5, shortRead), std::length_error);
}

TEST(Utf8, EachCharacterTakesOneToFourBytes) {
    const std::pair<char32_t, std::string_view> cases[] = {
        {U'A', "A"}, {0x7F, "\x7F"},           {U'ç', "ç"}, {0x7FF, "\xDF\xBF"},
        {U'€', "€"}, {0xFFFF, "\xEF\xBF\xBF"}, {U'😀', "😀"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [c, bytes] : cases) {
        std::string out = "x";
        appendUtf8(out, c);
        EXPECT_EQ(out, "x" + std::string(bytes)) << static_cast<std::uint32_t>(c);
    }
}

}  // namespace
}  // namespace valtriq::batch
