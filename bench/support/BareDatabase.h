#pragma once
// The lower bound a benchmark is measured against: the same statements on one attachment
// kept open, each prepared once and run again with new parameters, in one transaction per
// operation, every row and column read.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostdb/Database.h"
#include "hostdb/Row.h"

namespace valtriq::bench {

using IntegerParams = std::vector<std::pair<const char*, long long>>;

class BareDatabase {
  public:
    explicit BareDatabase(const std::string& path);

    void begin() { tr_.start(); }
    void commit() { tr_.commit(); }

    // Runs a statement with whole-number parameters and reads every row; the rows read.
    std::vector<hostdb::MapRow> rows(const std::string& sql, const IntegerParams& params);
    // Runs a statement whose parameters the caller binds, without rows.
    void execute(const std::string& sql, const std::function<void(hostdb::Query&)>& bind);
    // Runs a statement whose parameters the caller binds and reads the first row's column.
    hostdb::Field first(const std::string& sql, const std::function<void(hostdb::Query&)>& bind,
                        const char* column);

  private:
    hostdb::Query& prepared(const std::string& sql);

    hostdb::Connection connection_;
    hostdb::Transaction tr_{connection_};
    std::map<std::string, std::unique_ptr<hostdb::Query>> queries_;
};

}  // namespace valtriq::bench
