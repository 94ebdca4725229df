/*
 * Works out which records of a client dataset are still rows once its changes are applied. The
 * numbers parsed from the log text go into rowsAfterChangeLog, which notes for each record the one
 * it replaces, turns those links around, and follows them from every record that replaces nothing
 * to its last version. Without a log, the links come from the row states alone.
 */
#include "batch/files/ChangeLog.h"

#include <charconv>
#include <stdexcept>

namespace valtriq::batch {

namespace {

constexpr unsigned kOriginal = 1;
constexpr unsigned kDeleted = 2;
constexpr unsigned kModified = 8;
constexpr long long kNone = -1;

}  // namespace

std::vector<long long> parseChangeLog(const std::string& text) {
    std::vector<long long> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            ++p;
            continue;
        }
        long long n = 0;
        const auto [next, ec] = std::from_chars(p, end, n);
        // A number must end at a blank or at the end of the text, so "1,2" is refused instead of
        // being read as 1.
        if (ec != std::errc() ||
            (next < end && *next != ' ' && *next != '\t' && *next != '\n' && *next != '\r'))
            throw std::invalid_argument(
                "o registro de alterações (CHANGE_LOG) não é uma lista de números");
        numbers.push_back(n);
        p = next;
    }
    // An empty text passes and gives an empty log. That is not the same as no log: with an empty
    // one, no changed version is linked to its original.
    if (numbers.size() % 3 != 0)
        throw std::invalid_argument(
            "o registro de alterações (CHANGE_LOG) não tem grupos de três números");
    return numbers;
}

std::vector<std::size_t> rowsAfterChangeLog(const std::vector<unsigned>& rowStates,
                                            const std::optional<std::vector<long long>>& log) {
    const auto n = static_cast<long long>(rowStates.size());
    std::vector<long long> replaces(rowStates.size(), kNone);
    std::vector<bool> deleted(rowStates.size());
    // A deletion in the row state counts even when there is a log; the log can only add deletions.
    for (std::size_t r = 0; r < rowStates.size(); ++r) deleted[r] = rowStates[r] & kDeleted;

    if (log) {
        for (std::size_t i = 0; i + 2 < log->size(); i += 3) {
            const long long record = (*log)[i], replaced = (*log)[i + 1], kind = (*log)[i + 2];
            if (record < 1 || record > n || replaced < 0 || replaced > n)
                throw std::invalid_argument(
                    "o registro de alterações (CHANGE_LOG) cita a linha " +
                    std::to_string(record < 1 || record > n ? record : replaced) +
                    ", que o arquivo não tem");
            if (kind & kDeleted) deleted[static_cast<std::size_t>(record - 1)] = true;
            if ((kind & kModified) && replaced > 0) {
                // A replaced record must come earlier, so each link leads forward and the walk
                // that follows the versions cannot loop.
                if (replaced >= record)
                    throw std::invalid_argument(
                        "o registro de alterações (CHANGE_LOG) troca a linha " +
                        std::to_string(replaced) + " por uma anterior a ela");
                replaces[static_cast<std::size_t>(record - 1)] = replaced - 1;
            }
        }
    } else {
        for (std::size_t r = 1; r < rowStates.size(); ++r)
            if ((rowStates[r] & kModified) && (rowStates[r - 1] & kOriginal))
                replaces[r] = static_cast<long long>(r - 1);
    }

    // The links reversed, from a record to its newer version. Two records replacing the same one
    // would fork the chain, so that is refused.
    std::vector<long long> replacedBy(rowStates.size(), kNone);
    for (std::size_t r = 0; r < rowStates.size(); ++r) {
        if (replaces[r] == kNone) continue;
        auto& slot = replacedBy[static_cast<std::size_t>(replaces[r])];
        if (slot != kNone)
            throw std::invalid_argument("o registro de alterações (CHANGE_LOG) troca a linha " +
                                        std::to_string(replaces[r] + 1) + " duas vezes");
        slot = static_cast<long long>(r);
    }

    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < rowStates.size(); ++r) {
        if (replaces[r] != kNone) continue;  // reached through the record it replaces
        // With states 1 and 8 and no log, record 1 replaces record 0: the walk from 0 ends at 1,
        // and the result is {1}, in the place of the original.
        std::size_t last = r;
        while (replacedBy[last] != kNone) last = static_cast<std::size_t>(replacedBy[last]);
        if (!deleted[last]) rows.push_back(last);
    }
    return rows;
}

}  // namespace valtriq::batch
