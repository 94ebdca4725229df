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

void Connection::Impl::commitUnit() {
    for (Transaction::Impl* t : transactions) {
        if (t->joined) closeCursorsOf(t);
    }
    if (unitTr != 0) {
        ISC_STATUS_ARRAY status;
        if (isc_commit_transaction(status, &unitTr)) throwStatus(status);
        unitTr = 0;
    }
    for (Transaction::Impl* t : transactions) {
        if (t->joined) t->active = t->joined = false;
    }
    unitOpen = false;
}

void Connection::Impl::rollbackUnit() noexcept {
    for (Transaction::Impl* t : transactions) {
        if (t->joined) {
            closeCursorsOf(t);
            t->active = t->joined = false;
        }
    }
    if (unitTr != 0) {
        ISC_STATUS_ARRAY status;
        if (isc_rollback_transaction(status, &unitTr)) unitTr = 0;
    }
    unitOpen = false;
    unitLost = false;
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
    if (c.unitOpen) {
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
    if (c.unitOpen) throw std::logic_error("A unit of work is already open on this connection");
    c.unitOpen = true;
    c.unitLost = false;
    c.unitTr = 0;
}

Connection::UnitOfWork::~UnitOfWork() {
    if (!done_) connection_.impl().rollbackUnit();
}

void Connection::UnitOfWork::commit() {
    if (done_) throw std::logic_error("The unit of work has already ended");
    Impl& c = connection_.impl();
    if (c.unitLost) {
        throw DatabaseError(
            "The connection was closed during the unit of work; its changes were rolled back");
    }
    c.commitUnit();
    done_ = true;
}

}  // namespace valtriq::hostdb
