/*
 * Converts values to the type of their list field and keeps them in column storage, then reads
 * them back as integers, numbers or text. Writes run in a fixed order: check the row, convert, and
 * only then store through `put`, so a refused value changes nothing. Reads take a ListCell from
 * the columns and switch on its kind. The overloads by name look the field up and hand over to
 * those by Field.
 */
#include "batch/list/BatchList.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "batch/list/DecimalText.h"
#include "batch/list/Utf8Text.h"
#include "model/Errors.h"
#include "model/NumberText.h"

namespace valtriq::batch {

namespace {

[[noreturn]] void outOfRange(Field f, std::string_view shown) {
    throw ConvertError("'" + std::string(shown) + "' is not a valid value for field '" +
                       std::string(spec(f).name) + "'");
}

// Expects a value that is not null: convertForField has already returned nulls, and the last
// std::get would throw on one. The result stays a long long but fits 32 bits, which `put` relies
// on when it narrows.
ListValue toInteger(Field f, ListValue value) {
    if (auto* i = std::get_if<long long>(&value)) {
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
            outOfRange(f, std::to_string(*i));
        return value;
    }
    if (auto* d = std::get_if<double>(&value)) {
        // With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4. The range is checked after rounding, so 2147483647.4 is accepted as 2147483647
        // while 2147483647.5 becomes 2147483648 and is refused. NaN and infinities fail the
        // isfinite test before the cast.
        const double r = std::nearbyint(*d);
        if (!std::isfinite(r) || r < std::numeric_limits<int>::min() ||
            r > std::numeric_limits<int>::max())
            outOfRange(f, numberText(*d));
        return static_cast<long long>(r);
    }
    const auto& t = std::get<std::string>(value);
    // Only a text of no characters becomes null; one made of blanks goes on to the parser, which
    // throws.
    if (t.empty()) return std::monostate{};
    return static_cast<long long>(parseInteger32(t));
}

ListValue toFloat(Field f, ListValue value) {
    if (auto* i = std::get_if<long long>(&value)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&value)) {
        // Refusing NaN and infinities here keeps them out of the float columns, where a NaN would
        // make a list unequal to itself.
        if (!std::isfinite(*d)) outOfRange(f, numberText(*d));
        return value;
    }
    const auto& t = std::get<std::string>(value);
    if (t.empty()) return std::monostate{};
    return parseDecimalComma(t);
}

ListValue toText(Field f, ListValue value) {
    // A number is replaced by its text inside the same variant, so from here on the value holds a
    // string whichever type came in.
    if (auto* i = std::get_if<long long>(&value)) value = std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) value = numberText(*d);
    auto& t = std::get<std::string>(value);
    // The encoding is checked before the cut, which counts characters and not bytes.
    if (!isValidUtf8(t))
        throw ConvertError("text for field '" + std::string(spec(f).name) + "' is not valid UTF-8");
    const std::string_view cut = cutToChars(t, static_cast<std::size_t>(spec(f).width));
    // `cut` is a view into `t`, so only its byte length is used: shortening `t` in place keeps the
    // beginning without a second copy.
    if (cut.size() != t.size()) t.resize(cut.size());
    return value;
}

}  // namespace

ListValue convertForField(Field f, ListValue value) {
    if (std::holds_alternative<std::monostate>(value)) return value;
    switch (spec(f).type) {
        case FieldType::Integer:
            return toInteger(f, std::move(value));
        case FieldType::Float:
            return toFloat(f, std::move(value));
        case FieldType::Text:
            break;
    }
    return toText(f, std::move(value));
}

namespace {

ListValue valueOf(const ListCell& c) {
    switch (c.kind) {
        case ListCell::Kind::Integer:
            return c.integer;
        case ListCell::Kind::Float:
            return c.real;
        case ListCell::Kind::Text:
            return std::string(c.text);
        case ListCell::Kind::Null:
            break;
    }
    return std::monostate{};
}

}  // namespace

std::size_t BatchList::checked(std::size_t row) const {
    if (row >= size()) throw std::out_of_range("no list row " + std::to_string(row));
    return row;
}

// Takes a value already converted for the field. The narrowing to 32 bits loses nothing only
// because toInteger has checked the range.
void BatchList::put(std::size_t row, Field f, const ListValue& v) {
    if (const auto* i = std::get_if<long long>(&v))
        columns_.putInteger(row, f, static_cast<std::int32_t>(*i));
    else if (const auto* d = std::get_if<double>(&v))
        columns_.putReal(row, f, *d);
    else if (const auto* t = std::get_if<std::string>(&v))
        columns_.putText(row, f, *t);
    else
        columns_.putNull(row, f);
}

std::size_t BatchList::append() {
    columns_.appendNulls();
    return size() - 1;
}

std::size_t BatchList::append(Row values) {
    // All the values are converted before the row is added, so a ConvertError at the last field
    // leaves no half-filled row behind. Position i of a Row belongs to the Field numbered i.
    for (std::size_t i = 0; i < kFieldCount; ++i)
        values[i] = convertForField(static_cast<Field>(i), std::move(values[i]));
    columns_.appendNulls();
    const std::size_t row = size() - 1;
    for (std::size_t i = 0; i < kFieldCount; ++i) put(row, static_cast<Field>(i), values[i]);
    return row;
}

void BatchList::insert(std::size_t at) {
    // Does not use `checked`, because a position equal to size() is valid here: in a list of 3
    // rows, 3 adds at the end and 4 throws.
    if (at > size()) throw std::out_of_range("no list row " + std::to_string(at));
    columns_.insertNulls(at);
}

void BatchList::remove(std::size_t row) {
    columns_.erase(checked(row));
}

void BatchList::set(std::size_t row, Field f, ListValue value) {
    // Checked before the conversion, so a wrong row is reported as out_of_range even when the
    // value would not convert either.
    checked(row);
    put(row, f, convertForField(f, std::move(value)));
}

void BatchList::set(std::size_t row, std::string_view name, ListValue value) {
    set(row, fieldNamed(name), std::move(value));
}

ListValue BatchList::value(std::size_t row, Field f) const {
    return valueOf(cell(row, f));
}

ListValue BatchList::value(std::size_t row, std::string_view name) const {
    return value(row, fieldNamed(name));
}

long long BatchList::integer(std::size_t row, Field f) const {
    const ListCell c = cell(row, f);
    switch (c.kind) {
        case ListCell::Kind::Integer:
            return c.integer;
        case ListCell::Kind::Float:
            return static_cast<long long>(std::nearbyint(c.real));
        case ListCell::Kind::Text:
            // An empty text counts as 0, like a null; a text such as "12,5" throws ConvertError
            // because it is no whole number.
            return c.text.empty() ? 0 : parseInteger32(c.text);
        case ListCell::Kind::Null:
            break;
    }
    return 0;
}

double BatchList::number(std::size_t row, Field f) const {
    const ListCell c = cell(row, f);
    switch (c.kind) {
        case ListCell::Kind::Float:
            return c.real;
        case ListCell::Kind::Integer:
            return static_cast<double>(c.integer);
        case ListCell::Kind::Text:
            return c.text.empty() ? 0.0 : parseDecimalComma(c.text);
        case ListCell::Kind::Null:
            break;
    }
    return 0.0;
}

std::string BatchList::text(std::size_t row, Field f) const {
    const ListCell c = cell(row, f);
    switch (c.kind) {
        case ListCell::Kind::Text:
            return std::string(c.text);
        case ListCell::Kind::Integer:
            return std::to_string(c.integer);
        case ListCell::Kind::Float:
            return numberText(c.real);
        case ListCell::Kind::Null:
            break;
    }
    return {};
}

long long BatchList::integer(std::size_t row, std::string_view name) const {
    return integer(row, fieldNamed(name));
}
double BatchList::number(std::size_t row, std::string_view name) const {
    return number(row, fieldNamed(name));
}
std::string BatchList::text(std::size_t row, std::string_view name) const {
    return text(row, fieldNamed(name));
}

std::string BatchList::displayText(std::size_t row, Field f) const {
    const ListCell c = cell(row, f);
    // Only floats differ from `text`: 12.5 shows as "12,50" here and reads as "12,5" there.
    if (c.kind == ListCell::Kind::Float) return formatFixed(c.real, 2);
    return text(row, f);
}

BatchList::Row BatchList::row(std::size_t row) const {
    Row values;
    for (std::size_t i = 0; i < kFieldCount; ++i) values[i] = value(row, static_cast<Field>(i));
    return values;
}

bool BatchList::operator==(const BatchList& other) const {
    if (size() != other.size()) return false;
    for (std::size_t r = 0; r < size(); ++r)
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const ListCell a = cell(r, static_cast<Field>(i));
            const ListCell b = other.cell(r, static_cast<Field>(i));
            // Integer and text are compared whatever the kind, so the comparison counts on cells
            // of equal kind having equal contents in the members that kind does not use. The real
            // part is compared only for floats.
            if (a.kind != b.kind || a.integer != b.integer || a.text != b.text) return false;
            // Floats compare as numbers: a stored -0.0 equals 0.0, as it did.
            if (a.kind == ListCell::Kind::Float && a.real != b.real) return false;
        }
    return true;
}

}  // namespace valtriq::batch
