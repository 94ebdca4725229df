#pragma once
// The change log a client dataset may save with its rows. Every ROW of the packet is a
// record, numbered from 1 in file order, with a RowState of bits:
//   1 an original whose changed version follows, 2 deleted, 4 inserted, 8 a changed version.
// The CHANGE_LOG attribute of PARAMS lists triples "record, record it replaces (0 for
// none), kind bits". A changed version takes the place of the record it replaces; without a
// CHANGE_LOG a changed version replaces the original just before it. A record whose last
// version is deleted is gone.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace valtriq::batch {

// The records (from 0) that make the rows, in row order. Throws std::invalid_argument
// describing a log that does not fit the records.
std::vector<std::size_t> rowsAfterChangeLog(const std::vector<unsigned>& rowStates,
                                            const std::optional<std::vector<long long>>& log);

// "1 0 4 2 0 4" as numbers; std::invalid_argument when it is not triples of integers.
std::vector<long long> parseChangeLog(const std::string& text);

}  // namespace valtriq::batch
