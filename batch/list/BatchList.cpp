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

ListValue toInteger(Field f, ListValue value) {
    if (auto* i = std::get_if<long long>(&value)) {
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
            outOfRange(f, std::to_string(*i));
        return value;
    }
    if (auto* d = std::get_if<double>(&value)) {
        const double r = std::nearbyint(*d);
        if (!std::isfinite(r) || r < std::numeric_limits<int>::min() ||
            r > std::numeric_limits<int>::max())
            outOfRange(f, numberText(*d));
        return static_cast<long long>(r);
    }
    const auto& t = std::get<std::string>(value);
    if (t.empty()) return std::monostate{};
    return static_cast<long long>(parseInteger32(t));
}

ListValue toFloat(Field f, ListValue value) {
    if (auto* i = std::get_if<long long>(&value)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) outOfRange(f, numberText(*d));
        return value;
    }
    const auto& t = std::get<std::string>(value);
    if (t.empty()) return std::monostate{};
    return parseDecimalComma(t);
}

ListValue toText(Field f, ListValue value) {
    if (auto* i = std::get_if<long long>(&value)) value = std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) value = numberText(*d);
    auto& t = std::get<std::string>(value);
    if (!isValidUtf8(t))
        throw ConvertError("text for field '" + std::string(spec(f).name) + "' is not valid UTF-8");
    const std::string_view cut = cutToChars(t, static_cast<std::size_t>(spec(f).width));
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

std::size_t BatchList::append() {
    rows_.emplace_back();
    return rows_.size() - 1;
}

std::size_t BatchList::append(Row values) {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        values[i] = convertForField(static_cast<Field>(i), std::move(values[i]));
    rows_.push_back(std::move(values));
    return rows_.size() - 1;
}

void BatchList::insert(std::size_t at) {
    if (at > rows_.size()) throw std::out_of_range("no list row " + std::to_string(at));
    rows_.emplace(rows_.begin() + static_cast<std::ptrdiff_t>(at));
}

void BatchList::remove(std::size_t row) {
    at(row);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

const BatchList::Row& BatchList::at(std::size_t row) const {
    if (row >= rows_.size()) throw std::out_of_range("no list row " + std::to_string(row));
    return rows_[row];
}

BatchList::Row& BatchList::at(std::size_t row) {
    if (row >= rows_.size()) throw std::out_of_range("no list row " + std::to_string(row));
    return rows_[row];
}

void BatchList::set(std::size_t row, Field f, ListValue value) {
    Row& r = at(row);
    r[index(f)] = convertForField(f, std::move(value));
}

void BatchList::set(std::size_t row, std::string_view name, ListValue value) {
    set(row, fieldNamed(name), std::move(value));
}

const ListValue& BatchList::value(std::size_t row, std::string_view name) const {
    return value(row, fieldNamed(name));
}

bool BatchList::isNull(std::size_t row, Field f) const {
    return std::holds_alternative<std::monostate>(value(row, f));
}

long long BatchList::integer(std::size_t row, Field f) const {
    const ListValue& v = value(row, f);
    if (auto* i = std::get_if<long long>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return static_cast<long long>(std::nearbyint(*d));
    if (auto* t = std::get_if<std::string>(&v)) return t->empty() ? 0 : parseInteger32(*t);
    return 0;
}

double BatchList::number(std::size_t row, Field f) const {
    const ListValue& v = value(row, f);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    if (auto* t = std::get_if<std::string>(&v)) return t->empty() ? 0.0 : parseDecimalComma(*t);
    return 0.0;
}

std::string BatchList::text(std::size_t row, Field f) const {
    const ListValue& v = value(row, f);
    if (auto* t = std::get_if<std::string>(&v)) return *t;
    if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return numberText(*d);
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
    const ListValue& v = value(row, f);
    if (auto* d = std::get_if<double>(&v)) return formatFixed(*d, 2);
    return text(row, f);
}

}  // namespace valtriq::batch
