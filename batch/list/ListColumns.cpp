/*
 * Holds the list's rows as parallel vectors, one set per field, with every made column exactly
 * rows_ long. Adding, inserting or erasing a row goes through eachColumn, so the made columns
 * shift together and the others cost nothing. Putting a value makes its column on first use,
 * filled with nulls for the rows already there; reading and putNull make none. Text cells hold
 * numbers from pool_, so they mean something only beside the pool of the same list. Rows must be
 * added before values are put in them.
 */
#include "batch/list/ListColumns.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace valtriq::batch {

namespace {

constexpr double kNullFloat = std::numeric_limits<double>::quiet_NaN();

// Each field's place among the fields of its type.
struct Slots {
    // By field: Codigo and CodRef get 0 and 1, Produto 0 as the first text, Valor 0 as the first
    // float, and Perc 2 as the third integer.
    std::array<std::uint8_t, kFieldCount> of{};
    std::array<std::size_t, 3> count{};
};

const Slots& slots() {
    static const Slots s = [] {
        Slots made;
        for (const FieldSpec& f : listFields()) {
            auto& n = made.count[static_cast<std::size_t>(f.type)];
            made.of[index(f.field)] = static_cast<std::uint8_t>(n++);
        }
        // The header's static_assert checks only the sum of the three counts. A field changed from
        // Integer to Float would pass it and is caught here, before a slot can point past the end
        // of its array.
        if (made.count != std::array<std::size_t, 3>{kIntegerFields, kFloatFields, kTextFields})
            throw std::logic_error("the list's columns do not match its fields");
        return made;
    }();
    return s;
}

std::size_t slotOf(Field f) {
    return slots().of[index(f)];
}

// The value's type is taken from the vector alone, so a null passed as a plain int or bool
// converts to the element type. An `at` equal to the size appends.
template <typename Values>
void insertAt(Values& v, std::size_t at, typename Values::value_type value) {
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), value);
}

template <typename Values>
void eraseAt(Values& v, std::size_t at) {
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

ListColumns::ListColumns(ListColumns&& other) noexcept
    : rows_(other.rows_),
      reserved_(other.reserved_),
      integers_(std::move(other.integers_)),
      floats_(std::move(other.floats_)),
      texts_(std::move(other.texts_)),
      pool_(std::move(other.pool_)) {
    // The moved vectors are empty, but rows_ and the made flags were only copied. Without this the
    // other list would still claim rows its columns no longer have.
    other.clear();
}

ListColumns& ListColumns::operator=(ListColumns&& other) noexcept {
    // On a self-move the clear below would empty the list itself.
    if (this == &other) return *this;
    rows_ = other.rows_;
    reserved_ = other.reserved_;
    integers_ = std::move(other.integers_);
    floats_ = std::move(other.floats_);
    texts_ = std::move(other.texts_);
    pool_ = std::move(other.pool_);
    other.clear();
    return *this;
}

// Calls `each` with a vector and the null that belongs in it, so one generic lambda serves all
// types. An integer column gets two calls, for values and presence.
template <typename Each>
void ListColumns::eachColumn(Each each) {
    for (IntegerColumn& c : integers_)
        if (c.made) each(c.values, 0), each(c.present, false);
    for (FloatColumn& c : floats_)
        if (c.made) each(c.values, kNullFloat);
    for (TextColumn& c : texts_)
        if (c.made) each(c.ids, TextPool::Id{0});
}

void ListColumns::reserve(std::size_t rows) {
    if (rows <= reserved_) return;
    // Remembered for the columns not made yet, which reserve this much when they are.
    reserved_ = rows;
    eachColumn([rows](auto& values, auto) { values.reserve(rows); });
}

void ListColumns::appendNulls() {
    eachColumn([](auto& values, auto null) { values.push_back(null); });
    // Counts the row even when no column is made; a column made later takes its length from here.
    ++rows_;
}

void ListColumns::insertNulls(std::size_t at) {
    eachColumn([at](auto& values, auto null) { insertAt(values, at, null); });
    ++rows_;
}

void ListColumns::erase(std::size_t row) {
    eachColumn([row](auto& values, auto) { eraseAt(values, row); });
    --rows_;
}

void ListColumns::clear() noexcept {
    for (IntegerColumn& c : integers_) c = {};
    for (FloatColumn& c : floats_) c = {};
    for (TextColumn& c : texts_) c = {};
    pool_.clear();
    rows_ = 0;
    reserved_ = 0;
}

// Makes the column on first use. Reserving before assigning allocates once: with 10 rows and 100
// reserved, it gets 10 nulls and room for 100.
ListColumns::IntegerColumn& ListColumns::integers(Field f) {
    IntegerColumn& c = integers_[slotOf(f)];
    if (!c.made) {
        c.made = true;
        c.values.reserve(reserved_);
        c.present.reserve(reserved_);
        c.values.assign(rows_, 0);
        c.present.assign(rows_, false);
    }
    return c;
}

ListColumns::FloatColumn& ListColumns::floats(Field f) {
    FloatColumn& c = floats_[slotOf(f)];
    if (!c.made) {
        c.made = true;
        c.values.reserve(reserved_);
        c.values.assign(rows_, kNullFloat);
    }
    return c;
}

ListColumns::TextColumn& ListColumns::texts(Field f) {
    TextColumn& c = texts_[slotOf(f)];
    if (!c.made) {
        c.made = true;
        c.ids.reserve(reserved_);
        c.ids.assign(rows_, 0);
    }
    return c;
}

ListCell ListColumns::cell(std::size_t row, Field f) const {
    ListCell out;
    switch (spec(f).type) {
        case FieldType::Integer: {
            const IntegerColumn& c = integers_[slotOf(f)];
            if (c.made && c.present[row]) {
                out.kind = ListCell::Kind::Integer;
                out.integer = c.values[row];
            }
            break;
        }
        case FieldType::Float: {
            const FloatColumn& c = floats_[slotOf(f)];
            // NaN compares unequal even to itself, so only isnan can find the null.
            if (c.made && !std::isnan(c.values[row])) {
                out.kind = ListCell::Kind::Float;
                out.real = c.values[row];
            }
            break;
        }
        case FieldType::Text: {
            const TextColumn& c = texts_[slotOf(f)];
            if (c.made && c.ids[row] != 0) {
                out.kind = ListCell::Kind::Text;
                out.text = pool_.text(c.ids[row]);
            }
            break;
        }
    }
    return out;
}

bool ListColumns::isNull(std::size_t row, Field f) const {
    return cell(row, f).isNull();
}

void ListColumns::putNull(std::size_t row, Field f) {
    switch (spec(f).type) {
        case FieldType::Integer:
            // Only the bit is cleared; the old number stays in values, where cell no longer reads
            // it. A column not made is null already.
            if (IntegerColumn& c = integers_[slotOf(f)]; c.made) c.present[row] = false;
            return;
        case FieldType::Float:
            if (FloatColumn& c = floats_[slotOf(f)]; c.made) c.values[row] = kNullFloat;
            return;
        case FieldType::Text:
            if (TextColumn& c = texts_[slotOf(f)]; c.made) c.ids[row] = 0;
            return;
    }
}

void ListColumns::putInteger(std::size_t row, Field f, std::int32_t v) {
    IntegerColumn& c = integers(f);
    c.values[row] = v;
    c.present[row] = true;
}

void ListColumns::putReal(std::size_t row, Field f, double v) {
    floats(f).values[row] = v;
}

void ListColumns::putText(std::size_t row, Field f, std::string_view v) {
    // Interned first, so that a full pool throws before the column is made or the cell changed. An
    // empty text gets a number too and stays distinct from null.
    const TextPool::Id id = pool_.intern(v);
    texts(f).ids[row] = id;
}

std::size_t ListColumns::bytes() const {
    std::size_t n = pool_.bytes();
    for (const IntegerColumn& c : integers_)
        n += c.values.capacity() * sizeof(std::int32_t) + c.present.capacity() / 8;
    for (const FloatColumn& c : floats_) n += c.values.capacity() * sizeof(double);
    for (const TextColumn& c : texts_) n += c.ids.capacity() * sizeof(TextPool::Id);
    return n;
}

}  // namespace valtriq::batch
