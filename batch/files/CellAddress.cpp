/*
 * Treats column letters as a base 26 number without a zero digit, which turns them into zero-based
 * positions and back.
 */
#include "batch/files/CellAddress.h"

#include "batch/files/SheetError.h"

namespace valtriq::batch {

std::string cellAddress(std::string_view letters, long long row) {
    return std::string(letters) + std::to_string(row);
}

CellPosition cellPosition(std::string_view letters, long long row) {
    long long column = 0;
    bool ok = !letters.empty() && letters.size() <= 3;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') {
            ok = false;
            break;
        }
        // A counts as 1, so "AB" gives 1 * 26 + 2 = 28, returned as column 27.
        column = column * 26 + (c - 'A' + 1);
    }
    if (!ok || column > kMaxColumns || row < 1 || row > kMaxRows)
        throw SheetError("Endereço de célula inválido: \"" + cellAddress(letters, row) + "\"");
    return {static_cast<int>(column - 1), row - 1};
}

std::string columnLetters(int column) {
    std::string letters;
    // Column 27 starts as n = 28: 27 % 26 gives B, then n = 1 puts A before it.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

}  // namespace valtriq::batch
