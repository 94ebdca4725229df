#include <string.h>  // explicit_bzero
#include <cstring>

#include "hostdb/Impl.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

namespace {

// The attach parameters. The buffer holds the password, so it is wiped when done.
class Dpb {
  public:
    Dpb() { bytes_.push_back(isc_dpb_version1); }
    ~Dpb() { explicit_bzero(bytes_.data(), bytes_.size()); }
    Dpb(const Dpb&) = delete;
    Dpb& operator=(const Dpb&) = delete;

    void add(char tag, const std::string& value) {
        if (value.size() > 255) throw DatabaseError("Login parameter too long");
        bytes_.push_back(tag);
        bytes_.push_back(static_cast<char>(value.size()));
        bytes_.insert(bytes_.end(), value.begin(), value.end());
    }
    void addByte(char tag, char value) {
        bytes_.push_back(tag);
        bytes_.push_back(1);
        bytes_.push_back(value);
    }
    const char* data() const { return bytes_.data(); }
    short size() const { return static_cast<short>(bytes_.size()); }

  private:
    std::vector<char> bytes_;
};

}  // namespace

void Connection::Impl::requireConnected() const {
    if (db == 0) throwNotConnected();
}

void Connection::Impl::closeCursorsOf(const Transaction::Impl* transaction) noexcept {
    for (Query::Impl* q : queries) {
        if (q->trans == transaction) {
            q->closeCursor();
            q->active = false;
        }
    }
}

namespace {

std::string savepointName(int level) {
    return "VALTRIQ_UNIT_" + std::to_string(level);
}

}  // namespace

void Connection::Impl::executeOnUnit(const std::string& sql) {
    ISC_STATUS_ARRAY status;
    if (isc_dsql_execute_immediate(status, &db, &unitTr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr))
        throwStatus(status);
}

void Connection::Impl::endJoinedFrom(int level) noexcept {
    for (Transaction::Impl* t : transactions) {
        if (t->joined && t->unitLevel >= level) {
            closeCursorsOf(t);
            t->active = t->joined = false;
        }
    }
}

void Connection::Impl::startUnitTransaction() {
    ISC_STATUS_ARRAY status;
    if (isc_start_transaction(status, &unitTr, 1, &db, static_cast<unsigned short>(sizeof kTpb),
                              kTpb))
        throwStatus(status);
    try {
        for (int level = 2; level <= unitDepth; ++level)
            executeOnUnit("SAVEPOINT " + savepointName(level));
    } catch (...) {
        if (isc_rollback_transaction(status, &unitTr)) unitTr = 0;
        throw;
    }
}

void Connection::Impl::openInnerUnit() {
    // Before the shared transaction has started there is nothing to mark yet: the
    // savepoint is set when it starts.
    if (unitTr != 0) executeOnUnit("SAVEPOINT " + savepointName(unitDepth + 1));
    ++unitDepth;
}

void Connection::Impl::commitUnit() {
    for (Transaction::Impl* t : transactions) {
        if (t->joined) closeCursorsOf(t);
    }
    if (unitTr != 0) {
        ISC_STATUS_ARRAY status;
        if (isc_commit_transaction(status, &unitTr)) throwStatus(status);
        unitTr = 0;
    }
    endJoinedFrom(1);
    unitDepth = 0;
}

void Connection::Impl::rollbackUnit() noexcept {
    endJoinedFrom(1);
    if (unitTr != 0) {
        ISC_STATUS_ARRAY status;
        if (isc_rollback_transaction(status, &unitTr)) unitTr = 0;
    }
    unitDepth = 0;
    unitLost = false;
}

void Connection::Impl::releaseInnerUnit(int level) {
    endJoinedFrom(level);
    if (unitTr != 0) executeOnUnit("RELEASE SAVEPOINT " + savepointName(level));
    unitDepth = level - 1;
}

void Connection::Impl::rollbackInnerUnit(int level) noexcept {
    endJoinedFrom(level);
    if (unitTr != 0) {
        try {
            executeOnUnit("ROLLBACK TO SAVEPOINT " + savepointName(level));
            executeOnUnit("RELEASE SAVEPOINT " + savepointName(level));
        } catch (...) {
            // The inner writes cannot be taken out alone: nothing of the units around it
            // may be committed either.
            ISC_STATUS_ARRAY status;
            if (isc_rollback_transaction(status, &unitTr)) unitTr = 0;
            unitLost = true;
        }
    }
    unitDepth = level - 1;
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() {
    close();
    clearParams();  // wipes the password
    for (Transaction::Impl* t : impl_->transactions) t->conn = nullptr;
    for (Query::Impl* q : impl_->queries) q->conn = nullptr;
}

void Connection::setDatabaseName(std::string connectionString) {
    databaseName_ = std::move(connectionString);
}

void Connection::clearParams() {
    for (std::string& p : params_) explicit_bzero(p.data(), p.size());
    params_.clear();
}

void Connection::addParam(const std::string& param) {
    params_.push_back(param);
}

bool Connection::connected() const {
    return impl_->db != 0;
}

void Connection::open() {
    if (connected()) close();
    Dpb dpb;
    for (const std::string& p : params_) {
        const std::size_t eq = p.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = upperAscii(p.substr(0, eq));
        const std::string value = p.substr(eq + 1);
        if (key == "USER_NAME") dpb.add(isc_dpb_user_name, value);
        if (key == "PASSWORD") dpb.add(isc_dpb_password, value);
        if (key == "SQL_ROLE_NAME") dpb.add(isc_dpb_sql_role_name, value);
    }
    dpb.add(isc_dpb_lc_ctype, "UTF8");
    dpb.addByte(isc_dpb_sql_dialect, 3);

    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, databaseName_.c_str(), &db, dpb.size(), dpb.data()))
        throwStatus(status);
    impl_->db = db;
}

void Connection::close() {
    Impl& c = *impl_;
    for (Query::Impl* q : c.queries) q->drop();
    for (Transaction::Impl* t : c.transactions) {
        t->rollbackOwn();
        t->active = t->joined = false;
    }
    if (c.unitOpen()) {
        if (c.unitTr != 0) {
            ISC_STATUS_ARRAY status;
            if (isc_rollback_transaction(status, &c.unitTr)) c.unitTr = 0;
        }
        c.unitLost = true;
    }
    if (c.db != 0) {
        ISC_STATUS_ARRAY status;
        if (isc_detach_database(status, &c.db)) c.db = 0;
    }
}

Connection::UnitOfWork::UnitOfWork(Connection& connection) : connection_(connection) {
    Impl& c = connection_.impl();
    if (c.unitOpen()) {
        c.openInnerUnit();
    } else {
        c.unitDepth = 1;
        c.unitLost = false;
        c.unitTr = 0;
    }
    level_ = c.unitDepth;
}

Connection::UnitOfWork::~UnitOfWork() {
    Impl& c = connection_.impl();
    // A unit around this one that ended first has ended this one with it.
    if (done_ || level_ > c.unitDepth) return;
    if (level_ == 1)
        c.rollbackUnit();
    else
        c.rollbackInnerUnit(level_);
}

void Connection::UnitOfWork::commit() {
    Impl& c = connection_.impl();
    if (done_ || level_ > c.unitDepth) throw std::logic_error("The unit of work has already ended");
    if (level_ < c.unitDepth)
        throw std::logic_error("A unit of work opened inside this one is still open");
    if (c.unitLost) {
        throw DatabaseError(
            "The connection was closed during the unit of work; its changes were rolled back");
    }
    if (level_ == 1)
        c.commitUnit();
    else
        c.releaseInnerUnit(level_);
    done_ = true;
}

}  // namespace valtriq::hostdb
