#include "batch/files/SheetValues.h"

#include <cmath>
#include <limits>

#include "batch/DecimalText.h"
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

double decimalFromCell(const SheetCell& cell) {
    return parseDecimalComma(cellText(cell));
}

}  // namespace valtriq::batch
