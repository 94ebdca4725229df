#pragma once
// Where the batch list keeps its values: a column per field in the field's own type, made
// when the field first holds a value (most fields of most lists never do). An integer takes
// 4 bytes and a bit, a float 8 bytes (a NaN for null: the list holds finite numbers only), a
// text the 4-byte number of a text kept once in the list's pool (0 for null). A list row of
// an import so takes about 150 bytes, where a row of 43 variants took 1 720.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "batch/list/ListFields.h"
#include "batch/list/TextPool.h"

namespace valtriq::batch {

// A stored value as it is, its text borrowed from the list (valid until the list changes).
struct ListCell {
    enum class Kind : std::uint8_t { Null, Integer, Float, Text };
    Kind kind = Kind::Null;
    long long integer = 0;
    double real = 0;
    std::string_view text;

    bool isNull() const { return kind == Kind::Null; }
};

// The list's fields of each type.
inline constexpr std::size_t kIntegerFields = 6;
inline constexpr std::size_t kFloatFields = 22;
inline constexpr std::size_t kTextFields = 15;
static_assert(kIntegerFields + kFloatFields + kTextFields == kFieldCount);

class ListColumns {
  public:
    ListColumns() = default;
    ListColumns(const ListColumns&) = default;
    ListColumns& operator=(const ListColumns&) = default;
    // A list moved from is left empty.
    ListColumns(ListColumns&& other) noexcept;
    ListColumns& operator=(ListColumns&& other) noexcept;
    ~ListColumns() = default;

    std::size_t size() const { return rows_; }
    void reserve(std::size_t rows);
    void appendNulls();
    void insertNulls(std::size_t at);
    void erase(std::size_t row);
    void clear() noexcept;

    ListCell cell(std::size_t row, Field f) const;
    bool isNull(std::size_t row, Field f) const;
    // The value must be of the field's type (BatchList converts it first).
    void putNull(std::size_t row, Field f);
    void putInteger(std::size_t row, Field f, std::int32_t v);
    void putReal(std::size_t row, Field f, double v);
    void putText(std::size_t row, Field f, std::string_view v);

    // Bytes held by the columns and the pool.
    std::size_t bytes() const;

  private:
    struct IntegerColumn {
        bool made = false;
        std::vector<std::int32_t> values;
        std::vector<bool> present;
    };
    struct FloatColumn {
        bool made = false;
        std::vector<double> values;
    };
    struct TextColumn {
        bool made = false;
        std::vector<TextPool::Id> ids;
    };
    template <typename Each>
    void eachColumn(Each each);

    IntegerColumn& integers(Field f);
    FloatColumn& floats(Field f);
    TextColumn& texts(Field f);

    std::size_t rows_ = 0;
    std::size_t reserved_ = 0;
    std::array<IntegerColumn, kIntegerFields> integers_;
    std::array<FloatColumn, kFloatFields> floats_;
    std::array<TextColumn, kTextFields> texts_;
    TextPool pool_;
};

}  // namespace valtriq::batch
