#include <algorithm>

#include "hostdb/Impl.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

void Transaction::Impl::rollbackOwn() noexcept {
    if (tr == 0) return;
    if (conn != nullptr) conn->closeCursorsOf(this);
    ISC_STATUS_ARRAY status;
    if (isc_rollback_transaction(status, &tr)) tr = 0;
}

Transaction::Transaction(Connection& connection)
    : connection_(connection), impl_(std::make_unique<Impl>()) {
    impl_->conn = &connection.impl();
    impl_->conn->transactions.push_back(impl_.get());
}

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
    t.rollbackOwn();
    t.active = t.joined = false;
    if (c.unitOpen()) {
        if (c.unitTr == 0) c.startUnitTransaction();
        t.joined = true;
        t.unitLevel = c.unitDepth;
    } else {
        ISC_STATUS_ARRAY status;
        if (isc_start_transaction(status, &t.tr, 1, &c.db, static_cast<unsigned short>(sizeof kTpb),
                                  kTpb))
            throwStatus(status);
    }
    t.active = true;
}

void Transaction::commit() {
    Impl& t = *impl_;
    if (!t.active || t.conn == nullptr) return;
    t.conn->closeCursorsOf(&t);
    if (t.joined) {
        // The unit of work commits the shared transaction.
        t.active = t.joined = false;
        return;
    }
    ISC_STATUS_ARRAY status;
    if (isc_commit_transaction(status, &t.tr)) throwStatus(status);
    t.tr = 0;
    t.active = false;
}

void Transaction::rollback() {
    Impl& t = *impl_;
    if (!t.active || t.conn == nullptr) return;
    t.conn->closeCursorsOf(&t);
    if (t.joined) {
        t.active = t.joined = false;
        return;
    }
    ISC_STATUS_ARRAY status;
    const bool failed = isc_rollback_transaction(status, &t.tr) != 0;
    t.tr = 0;
    t.active = false;
    if (failed) throwStatus(status);
}

bool Transaction::active() const {
    return impl_->active;
}

}  // namespace valtriq::hostdb
