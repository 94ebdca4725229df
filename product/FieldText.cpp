/*
 * Turns database fields into screen text or whole numbers, choosing the format by the field's kind
 * and treating null first.
 */
#include "product/FieldText.h"

#include <cmath>
#include <cstdio>

#include "model/NumberText.h"

namespace valtriq::product {

std::string fieldText(const hostdb::Field& field) {
    using Kind = hostdb::Field::Kind;
    if (field.isNull()) return {};
    switch (field.kind()) {
        case Kind::Integer:
        case Kind::Double: {
            const double v = field.asDouble();
            // A whole value prints without decimals, so 12.0 gives "12" and 12.5 falls through to
            // "12,5". The bound keeps the cast within long long; 1e15 itself takes the other path
            // and reads "1e+15".
            if (std::nearbyint(v) == v && std::fabs(v) < 1e15)
                return std::to_string(static_cast<long long>(v));
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.15g", v);
            std::string s(buf);
            for (char& c : s)
                if (c == '.') c = ',';
            return s;
        }
        case Kind::DateValue:
            if (auto d = field.asDate()) return formatDate(*d);
            return {};
        case Kind::Timestamp:
            if (auto t = field.asTimestamp()) return formatDateTime(*t);
            return {};
        default:
            return field.asText();
    }
}

std::string dateText(const hostdb::Field& field) {
    if (field.isNull()) return {};
    if (auto d = field.asDate()) return formatDate(*d);
    // The first ten characters of the formatted time stamp are its "dd/mm/yyyy" part.
    if (auto t = field.asTimestamp()) return formatDateTime(*t).substr(0, 10);
    return {};
}

long long wholeNumber(const hostdb::Field& field) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<long long>(std::llround(field.asDouble()));
}

}  // namespace valtriq::product
