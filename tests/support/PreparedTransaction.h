#pragma once
// A transaction left prepared ("in limbo") on a database by a process that ended between the
// two phases of its commit, as a killed batch run leaves one. The process keeps Firebird's
// lock files in a folder of its own; the database must not be open while it runs.

#include <cstdint>
#include <string>

namespace valtriq::test {

// Runs `sql` on the database in a unit of work that a helper process prepares and never
// ends; returns the transaction's number. Throws when the helper fails.
std::int64_t leavePrepared(const std::string& database, const std::string& sql);

}  // namespace valtriq::test
