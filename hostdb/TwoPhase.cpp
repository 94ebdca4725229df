// A unit of work committed in two phases, and the transactions a run killed between them
// left prepared ("in limbo"): found by their numbers and ended as whoever prepared them
// decided.

#include <cstring>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

namespace {

DatabaseError errorOf(const ISC_STATUS* status) {
    return DatabaseError(statusText(status), static_cast<long>(client().isc_sqlcode(status)),
                         statusCodes(status));
}

// The value of an info item: its length in two bytes, then the number, least significant
// byte first.
std::int64_t infoNumber(const char* item) {
    const auto length = static_cast<short>(client().isc_vax_integer(item, 2));
    return client().isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(item + 2), length);
}

}  // namespace

std::optional<std::int64_t> Connection::UnitOfWork::transactionId() const {
    const Impl& c = connection_.impl();
    if (done_ || level_ != 1 || c.unitTr == 0) return std::nullopt;
    ISC_STATUS_ARRAY status;
    char item = isc_info_tra_id;
    char result[32] = {};
    isc_tr_handle tr = c.unitTr;
    if (client().isc_transaction_info(status, &tr, 1, &item, sizeof result, result))
        throwStatus(status);
    if (result[0] != isc_info_tra_id) return std::nullopt;
    return infoNumber(result + 1);
}

void Connection::UnitOfWork::prepare() {
    Impl& c = connection_.impl();
    if (done_ || level_ != 1) throw std::logic_error("Only an open outermost unit is prepared");
    if (c.unitLost)
        throw DatabaseError(
            "The connection was closed during the unit of work; its changes were rolled back");
    if (c.unitFailed) throw DatabaseError(*c.unitFailed);
    c.sendWaiting();
    if (c.unitTr == 0) return;  // nothing written: nothing to prepare
    for (Transaction::Impl* t : c.transactions)
        if (t->joined) c.closeCursorsOf(t);
    ISC_STATUS_ARRAY status;
    if (client().isc_prepare_transaction(status, &c.unitTr)) {
        const DatabaseError failed = errorOf(status);
        if (attachmentLost(failed) && c.current != nullptr) c.current->lost = true;
        throw failed;
    }
}

bool Connection::UnitOfWork::rollback() noexcept {
    Impl& c = connection_.impl();
    if (done_ || level_ != 1 || level_ > c.unitDepth) return false;
    done_ = true;
    c.dropWaiting();
    for (Transaction::Impl* t : c.transactions)
        if (t->joined) c.closeCursorsOf(t);
    bool rolledBack = true;
    if (c.unitTr != 0) {
        ISC_STATUS_ARRAY status;
        rolledBack = client().isc_rollback_transaction(status, &c.unitTr) == 0;
        c.unitTr = 0;  // what could not be rolled back is the database's to end now
    }
    c.rollbackUnit();
    return rolledBack;
}

std::vector<std::int64_t> Connection::limboTransactions() {
    Impl& c = *impl_;
    c.requireConnected();
    ISC_STATUS_ARRAY status;
    char item = isc_info_limbo;
    std::vector<char> result(1024);
    for (;;) {
        if (client().isc_database_info(status, c.db(), 1, &item, static_cast<short>(result.size()),
                                       result.data()))
            throwStatus(status);
        bool truncated = false;
        std::vector<std::int64_t> found;
        for (std::size_t at = 0; at + 3 <= result.size() && result[at] != isc_info_end;) {
            const char tag = result[at];
            if (tag == isc_info_truncated) {
                truncated = true;
                break;
            }
            const auto length =
                static_cast<std::size_t>(client().isc_vax_integer(&result[at + 1], 2));
            if (tag == isc_info_limbo) found.push_back(infoNumber(&result[at + 1]));
            at += 3 + length;
        }
        if (!truncated) return found;
        if (result.size() >= 1u << 15) return found;  // as many as Firebird hands in one go
        result.resize(result.size() * 2);
    }
}

void Connection::resolveLimbo(std::int64_t id, bool commit) {
    Impl& c = *impl_;
    c.requireConnected();
    // The number as Firebird takes it back: four bytes, or eight for a number that needs
    // them, least significant first.
    char bytes[8];
    short length = 0;
    for (std::uint64_t v = static_cast<std::uint64_t>(id); length < 8; ++length, v >>= 8)
        bytes[length] = static_cast<char>(v & 0xFF);
    if ((static_cast<std::uint64_t>(id) >> 32) == 0) length = 4;
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    if (client().isc_reconnect_transaction(status, c.db(), &tr, length, bytes)) throwStatus(status);
    const bool failed = commit ? client().isc_commit_transaction(status, &tr) != 0
                               : client().isc_rollback_transaction(status, &tr) != 0;
    if (failed) {
        const DatabaseError error = errorOf(status);
        ISC_STATUS_ARRAY ignored;
        if (tr != 0) client().isc_rollback_transaction(ignored, &tr);
        throw error;
    }
}

}  // namespace valtriq::hostdb
