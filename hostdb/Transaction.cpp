/*
 * Manages a transaction that either has a Firebird handle of its own or joins the one shared by
 * the connection's open unit of work. Starting it outside a unit opens no handle; the first
 * statement that cannot use the attachment's read transaction does that through writeHandle. A
 * joined transaction only leaves the shared handle and does not end it. Cursors are closed before
 * a handle is ended.
 */
#include <algorithm>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

namespace {

[[noreturn]] void throwLostWrites() {
    throw DatabaseError(
        "The connection to the database was lost; the changes of the transaction were rolled "
        "back");
}

}  // namespace

void Transaction::Impl::rollbackOwn() noexcept {
    if (tr == 0) return;
    if (conn != nullptr) conn->closeCursorsOf(this);
    ISC_STATUS_ARRAY status;
    // Success zeroes the handle through the pointer; after a failure it is dropped by hand, so the
    // next write starts afresh.
    if (client().isc_rollback_transaction(status, &tr)) tr = 0;
}

// Returns the address of the stored handle, not a copy, so callers work on the one that commit and
// rollback will end.
isc_tr_handle* Transaction::Impl::writeHandle() {
    if (joined) return &conn->unitTr;
    if (tr == 0) {
        ISC_STATUS_ARRAY status;
        if (client().isc_start_transaction(status, &tr, 1, conn->db(),
                                           static_cast<unsigned short>(sizeof kWriteTpb),
                                           kWriteTpb))
            throwStatus(status);
    }
    return &tr;
}

isc_tr_handle* Transaction::Impl::handleFor(const Statement& statement) {
    // A plain read needs no transaction of its own: read committed, it sees the same rows
    // in the attachment's read transaction. Once this one has written, its reads see its
    // own writes.
    if (!joined && tr == 0 && statement.returnsCursor() && !statement.writes)
        return conn->attachment().readTransaction();
    return writeHandle();
}

Transaction::Transaction(Connection& connection)
    : connection_(connection), impl_(std::make_unique<Impl>()) {
    impl_->conn = &connection.impl();
    impl_->conn->transactions.push_back(impl_.get());
}

// Uncommitted work of its own is rolled back. Queries that outlive the transaction lose their
// pointer to it, and running them then throws.
Transaction::~Transaction() {
    Impl& t = *impl_;
    if (t.conn == nullptr) return;
    t.rollbackOwn();
    for (Query::Impl* q : t.conn->queries) {
        if (q->trans == &t) q->trans = nullptr;
    }
    auto& list = t.conn->transactions;
    list.erase(std::remove(list.begin(), list.end(), &t), list.end());
}

void Transaction::start() {
    Impl& t = *impl_;
    if (t.conn == nullptr) throwNotConnected();
    Connection::Impl& c = *t.conn;
    c.requireConnected();
    c.closeCursorsOf(&t);
    // Starting again without a commit discards what the earlier start had written through its own
    // handle.
    t.rollbackOwn();
    t.active = t.joined = t.lost = false;
    if (c.unitOpen()) {
        if (c.unitTr == 0) {
            // Nothing of the unit has run on this attachment yet: a lost one is replaced once.
            c.reattachIfLost();
            try {
                c.startUnitTransaction();
            } catch (const DatabaseError& e) {
                // Only a lost attachment earns a second try, and a failure of that one reaches the
                // caller.
                if (!attachmentLost(e)) throw;
                c.attachment().lost = true;
                c.reattachIfLost();
                c.startUnitTransaction();
            }
        }
        t.joined = true;
        t.unitLevel = c.unitDepth;
    }
    t.active = true;
}

void Transaction::commit() {
    Impl& t = *impl_;
    if (!t.active || t.conn == nullptr) return;
    t.conn->closeCursorsOf(&t);
    if (t.lost) {
        // Cleared before the throw: the transaction is over, and the caller must start it again.
        t.active = t.lost = false;
        throwLostWrites();
    }
    if (t.joined) {
        // The unit of work commits the shared transaction.
        t.active = t.joined = false;
        return;
    }
    if (t.tr != 0) {
        ISC_STATUS_ARRAY status;
        if (client().isc_commit_transaction(status, &t.tr)) {
            const DatabaseError failed(statusText(status),
                                       static_cast<long>(client().isc_sqlcode(status)),
                                       statusCodes(status));
            // With the attachment gone, the transaction ends here. After any other failure it
            // stays active and keeps its handle, so the caller can still roll back or try the
            // commit again.
            if (attachmentLost(failed) && t.conn->current != nullptr) {
                t.conn->current->lost = true;
                t.rollbackOwn();
                t.active = false;
            }
            throw failed;
        }
        t.tr = 0;
    }
    t.active = false;
}

void Transaction::rollback() {
    Impl& t = *impl_;
    if (!t.active || t.conn == nullptr) return;
    t.conn->closeCursorsOf(&t);
    t.lost = false;
    // The shared handle is left alone, so what was written through it is decided when the unit
    // ends.
    if (t.joined) {
        t.active = t.joined = false;
        return;
    }
    t.active = false;
    if (t.tr == 0) return;
    ISC_STATUS_ARRAY status;
    const bool failed = client().isc_rollback_transaction(status, &t.tr) != 0;
    // Forgotten even when the rollback failed, so the object can be started again after the error.
    t.tr = 0;
    if (failed) throwStatus(status);
}

bool Transaction::active() const {
    return impl_->active;
}

}  // namespace valtriq::hostdb
