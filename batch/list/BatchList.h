#pragma once
// The batch list: rows of values by list field. A value is null, an integer, a double or a
// text; a null reads as 0 or as empty text. Storing converts the value to the field's type
// and cuts a text to the field's width in characters. The values are kept by column, each
// in its field's type (ListColumns), so that a list of a million rows fits in memory.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "batch/list/ListColumns.h"
#include "batch/list/ListFields.h"

namespace valtriq::batch {

using ListValue = std::variant<std::monostate, long long, double, std::string>;

class BatchList {
  public:
    // A row's values, as they are handed in or read out whole.
    using Row = std::array<ListValue, kFieldCount>;

    std::size_t size() const { return columns_.size(); }
    bool empty() const { return columns_.size() == 0; }

    // A new row of nulls at the end; returns its index.
    std::size_t append();
    // A row of values at the end, each converted as `set` converts it (ConvertError leaves
    // the list as it was); returns its index.
    std::size_t append(Row values);
    // A new row of nulls before row `at` (at == size() appends).
    void insert(std::size_t at);
    void remove(std::size_t row);
    void clear() { columns_.clear(); }
    void reserve(std::size_t rows) { columns_.reserve(rows); }

    // Stores a value converted to the field's type:
    // - integer field: an integer (32 bits), a double rounded to the nearest integer with
    //   halves to even, or a text read as an integer;
    // - float field: a double or an integer, or a text read as a decimal with a comma;
    // - text field: a text cut to the field's width, or a number as its text.
    // Null, and an empty text in a numeric field, store null. A value that does not convert
    // throws ConvertError and leaves the row as it was.
    void set(std::size_t row, Field f, ListValue value);
    void set(std::size_t row, std::string_view name, ListValue value);
    void setNull(std::size_t row, Field f) { set(row, f, std::monostate{}); }

    ListValue value(std::size_t row, Field f) const;
    ListValue value(std::size_t row, std::string_view name) const;
    // The value as stored, its text not copied: for reading many values at once.
    ListCell cell(std::size_t row, Field f) const { return columns_.cell(checked(row), f); }
    bool isNull(std::size_t row, Field f) const { return cell(row, f).isNull(); }

    // Reads: a null gives 0 or "". A text field read as a number must hold one.
    long long integer(std::size_t row, Field f) const;  // a float rounds halves to even
    double number(std::size_t row, Field f) const;
    std::string text(std::size_t row, Field f) const;  // numbers in their general text
    long long integer(std::size_t row, std::string_view name) const;
    double number(std::size_t row, std::string_view name) const;
    std::string text(std::size_t row, std::string_view name) const;

    // What the grid shows: floats with two decimals ("0.00" with a comma: "12,50"),
    // integers in full, texts as stored, nulls as nothing.
    std::string displayText(std::size_t row, Field f) const;

    Row row(std::size_t row) const;

    bool operator==(const BatchList& other) const;

    // Bytes the values take in memory.
    std::size_t bytes() const { return columns_.bytes(); }

  private:
    std::size_t checked(std::size_t row) const;
    void put(std::size_t row, Field f, const ListValue& converted);

    ListColumns columns_;
};

// The value a field stores for `value` (the conversion `BatchList::set` does).
ListValue convertForField(Field f, ListValue value);

}  // namespace valtriq::batch
