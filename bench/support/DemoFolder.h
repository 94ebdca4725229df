#pragma once
// The demo data set (schema/make-demo.sh) made in a folder of its own for one benchmark run:
// thirteen store databases, the support database and the dbconfig.ini naming them, all
// opened embedded by path.

#include <memory>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "tests/support/DemoFolder.h"

namespace valtriq::bench {

class DemoFolder {
  public:
    DemoFolder() = default;  // throws when the data set cannot be made

    std::string store(const std::string& code) const;  // a store's database file
    std::string support() const;
    std::string dbConfig() const;
    // Every database of the folder: the stores in the order of the store list, then support.
    std::vector<std::string> databases() const;

  private:
    test::DemoFolder demo_;
};

// Every database of the folder held open by an attachment of its own, as the host and the
// other workstations keep them in a shop ("warm"). Without holders the files are opened
// and closed by whoever uses them ("cold").
class Holders {
  public:
    explicit Holders(const DemoFolder& demo);

  private:
    std::vector<std::unique_ptr<hostdb::Connection>> connections_;
};

// The first column of the first row of a statement on a database, on a connection of its own.
std::string scalarText(const std::string& database, const std::string& sql);

}  // namespace valtriq::bench
