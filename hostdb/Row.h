#pragma once
// A result row read by column name, whether it comes from a query or from a file.

#include <map>
#include <string>
#include <string_view>

#include "hostdb/Database.h"

namespace valtriq::hostdb {

class Row {
  public:
    virtual ~Row() = default;
    // The value of a column, matched without regard to case; an absent column reads as null.
    virtual Field field(std::string_view column) const = 0;
    Field operator[](std::string_view column) const { return field(column); }
};

// The current row of an open query.
class QueryRow : public Row {
  public:
    explicit QueryRow(const Query& query) : query_(query) {}
    Field field(std::string_view column) const override;

  private:
    const Query& query_;
};

// A row given as values by column name (a case file, a test).
class MapRow : public Row {
  public:
    void set(std::string column, Field value);
    Field field(std::string_view column) const override;

  private:
    std::map<std::string, Field> values_;  // keys in upper case
};

}  // namespace valtriq::hostdb
