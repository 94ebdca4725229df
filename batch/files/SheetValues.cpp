#include "batch/files/SheetValues.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "batch/list/DecimalText.h"
#include "model/Errors.h"

namespace valtriq::batch {

bool IsBlankCell(const SheetCell& cell) {
    return cell.isEmpty() || (cell.isText() && cell.text().empty()) ||
           (cell.isNumber() && cell.number() == 0.0);
}

std::string cellText(const SheetCell& cell) {
    if (cell.isNumber()) return numberText(cell.number());
    return cell.text();
}

long long codeFromCell(const SheetCell& cell) {
    if (cell.isNumber()) {
        const double r = std::nearbyint(cell.number());
        if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
            throw ConvertError("'" + numberText(cell.number()) + "' is not a valid integer value");
        return static_cast<long long>(r);
    }
    if (!cell.isText() || cell.text().find_first_not_of(" \t") == std::string::npos) return 0;
    return parseInteger32(cell.text());
}

namespace {

// A number whose shortest exact text has at most 15 significant digits is the nearest
// 15-digit decimal to itself, so its text reads back as the same number: no text needed.
bool readsAsItself(double v) {
    if (!std::isfinite(v)) return false;
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return false;
    int digits = 0;
    bool leading = true;
    for (const char* p = buf; p < end && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9' || (leading && *p == '0')) continue;
        leading = false;
        ++digits;
    }
    return digits <= 15;
}

}  // namespace

double decimalFromCell(const SheetCell& cell) {
    if (cell.isNumber() && readsAsItself(cell.number())) return cell.number();
    return parseDecimalComma(cellText(cell));
}

}  // namespace valtriq::batch
