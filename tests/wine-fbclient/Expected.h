#pragma once
// What the Windows program writes through fbclient.dll under Wine and the Linux test then
// finds in the database.

#include <string>

namespace valtriq::winetest {

// "Peça São João": in the database's character set (WIN1252) and as UTF-8.
inline constexpr char kNameWin1252[] =
    "Pe\xE7"
    "a S\xE3"
    "o Jo\xE3"
    "o";
inline constexpr char kNameUtf8[] =
    "Pe\xC3\xA7"
    "a S\xC3\xA3"
    "o Jo\xC3\xA3"
    "o";

// Row 1 is written on a connection in WIN1252, row 2 on one in UTF8, in one transaction.
inline constexpr int kRowWin1252 = 1;
inline constexpr int kRowUtf8 = 2;
inline constexpr double kPrices[] = {0, 1234.5, -0.125};
// 2024-02-29, a Thursday, as Firebird counts days (from 1858-11-17).
inline constexpr int kDate = 60369;
// Blob lengths: several segments for row 1, a short one for row 2.
inline constexpr int kBlobLengths[] = {0, 70000, 5};

// Every byte value, zeros included.
inline std::string blobBytes(int length) {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    for (int i = 0; i < length; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((i * 7 + 3) & 0xFF);
    return bytes;
}

}  // namespace valtriq::winetest
