/*
 * Manages a connection's attachments and its nested units of work. Opening picks a kept attachment
 * or makes one; closing ends the work but leaves the attachment for the next open. The units share
 * one transaction, unitTr: level 1 is that transaction and deeper levels are savepoints in it.
 * When writes are sent together they wait in a list, and an inner unit is first only a position in
 * that list. Dropping or reattaching a database first detaches the queries and transactions that
 * lean on it, and marks an open unit lost so that it cannot commit.
 */
#include <algorithm>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/Status.h"
#include "platform/Wipe.h"

namespace valtriq::hostdb {

namespace {

// Databases a connection keeps attached; beyond them the least recently used idle one goes.
constexpr std::size_t kKeptAttachments = 32;

// The attach parameters. The buffer holds the password, so it is wiped when done.
class Dpb {
  public:
    // The version byte has to come first; the entries follow it.
    Dpb() { bytes_.push_back(isc_dpb_version1); }
    ~Dpb() { platform::wipe(bytes_.data(), bytes_.size()); }
    Dpb(const Dpb&) = delete;
    Dpb& operator=(const Dpb&) = delete;

    // An entry is tag, one length byte and the text: "ANA" gives the tag, 3, then A, N, A. The
    // single length byte is why 255 is the limit.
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
    std::vector<char>& bytes() { return bytes_; }

  private:
    std::vector<char> bytes_;
};

// Level 2 gives VALTRIQ_UNIT_2. Level 1 has no savepoint, being the transaction itself.
std::string savepointName(int level) {
    return "VALTRIQ_UNIT_" + std::to_string(level);
}

}  // namespace

void Connection::Impl::requireConnected() const {
    if (current == nullptr) throwNotConnected();
}

void Connection::Impl::attachWithLogin(Attachment& a) {
    Dpb dpb;
    for (const std::string& p : params) {
        // Splits at the first '=', so a password may hold one: "PASSWORD=a=b" gives "a=b". Entries
        // without '=' and keys not named below are passed over.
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
#ifdef _WIN32
    // The database's path is UTF-8 like every text here; the Windows client would take it in
    // the ANSI code page unless told.
    dpb.add(isc_dpb_utf8_filename, "");
#endif
    // When a mutex was given, it is held from here until the attach has ended, by success or by
    // exception.
    std::unique_lock<std::mutex> oneAtATime;
    if (attaching) oneAtATime = std::unique_lock<std::mutex>(*attaching);
    a.attach(dpb.bytes());
    // Records which login the attachment was made with; attachmentFor() compares it later. Set
    // only after the attach succeeded.
    a.login = login;
}

void Connection::Impl::closeCursorsOf(const Transaction::Impl* transaction) noexcept {
    for (Query::Impl* q : queries) {
        if (q->trans == transaction) {
            q->closeCursor();
            q->active = false;
        }
    }
}

// Ends queries, transactions and the unit on the current attachment. The unit's depth stays,
// because its UnitOfWork objects still exist: their commit() then throws on unitLost, and their
// destructors bring the depth down.
void Connection::Impl::endWork() noexcept {
    for (Query::Impl* q : queries) {
        q->closeCursor();
        q->active = false;
        q->eof = true;
    }
    for (Transaction::Impl* t : transactions) {
        t->rollbackOwn();
        t->active = t->joined = false;
    }
    if (unitOpen()) {
        dropWaiting();
        if (unitTr != 0) {
            ISC_STATUS_ARRAY status;
            if (client().isc_rollback_transaction(status, &unitTr)) unitTr = 0;
        }
        unitLost = true;
    }
}

// Removes an attachment for good. The object is destroyed by the erase at the end, so the caller
// must not use its reference afterwards.
void Connection::Impl::drop(Attachment& a) noexcept {
    for (Query::Impl* q : queries)
        if (q->owner == &a) q->forget();
    for (Transaction::Impl* t : transactions) {
        // Only the current attachment has transactions of its own running on it.
        if (t->tr != 0 && current == &a) {
            t->rollbackOwn();
            if (t->active) t->lost = true;
        }
    }
    if (current == &a) {
        if (unitTr != 0) {
            ISC_STATUS_ARRAY status;
            if (client().isc_rollback_transaction(status, &unitTr)) unitTr = 0;
        }
        if (unitOpen()) unitLost = true;
        current = nullptr;
    }
    // Comes after the queries have let go of their statements, which are freed here.
    a.detach();
    kept.erase(
        std::remove_if(kept.begin(), kept.end(), [&](const auto& k) { return k.get() == &a; }),
        kept.end());
}

// Closes and attaches again in the same object, so pointers to it, current among them, stay valid.
// If the new attach fails the object is dropped and the error passed on.
void Connection::Impl::reattach(Attachment& a) {
    for (Query::Impl* q : queries)
        if (q->owner == &a) q->forget();
    if (current == &a) {
        for (Transaction::Impl* t : transactions) {
            if (t->tr != 0) {
                t->rollbackOwn();
                if (t->active) t->lost = true;
            }
        }
        if (unitTr != 0) {
            ISC_STATUS_ARRAY status;
            if (client().isc_rollback_transaction(status, &unitTr)) unitTr = 0;
        }
        if (unitOpen()) unitLost = true;
    }
    a.detach();
    try {
        attachWithLogin(a);
    } catch (...) {
        drop(a);
        throw;
    }
}

// Acts on the mark that commitUnit() sets when a commit fails because the attachment was lost.
void Connection::Impl::reattachIfLost() {
    if (current == nullptr || !current->lost) return;
    const bool wasLost = unitLost;
    reattach(*current);
    unitLost = wasLost;
}

// With 33 kept, the one used longest ago goes. The current attachment is never chosen, whatever
// its age.
void Connection::Impl::evictIdle() noexcept {
    while (kept.size() > kKeptAttachments) {
        Attachment* oldest = nullptr;
        for (const auto& a : kept)
            if (a.get() != current && (oldest == nullptr || a->lastUse < oldest->lastUse))
                oldest = a.get();
        if (oldest == nullptr) return;
        drop(*oldest);
    }
}

Attachment& Connection::Impl::attachmentFor(const std::string& databaseName) {
    for (const auto& a : kept) {
        if (a->databaseName != databaseName) continue;
        // The login number rises with each clearParams() and addParam(). An attachment made at 2
        // while the number is now 4 may belong to another user, so it is dropped and a new one
        // made.
        if (a->login != login) {
            drop(*a);
            // The drop has changed the list being walked, so the loop must not go on.
            break;
        }
        // A kept attachment is used only when its database still answers; a lost one is
        // replaced once, and a database that does not answer then fails as a first attach.
        if (a->lost || !a->answers()) reattach(*a);
        a->lastUse = tick();
        return *a;
    }
    auto fresh = std::make_unique<Attachment>();
    fresh->databaseName = databaseName;
    attachWithLogin(*fresh);
    fresh->lastUse = tick();
    // Kept once attached, so a failed attach leaves nothing in the list. Its lastUse is the
    // newest, so the eviction below takes an older one.
    kept.push_back(std::move(fresh));
    Attachment& made = *kept.back();
    evictIdle();
    return made;
}

void Connection::Impl::executeOnUnit(const std::string& sql) {
    ISC_STATUS_ARRAY status;
    if (client().isc_dsql_execute_immediate(status, db(), &unitTr, 0, sql.c_str(), SQL_DIALECT_V6,
                                            nullptr))
        throwStatus(status);
}

// Level 1 reaches every joined transaction; level 3 leaves those of levels 1 and 2 running.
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
    if (client().isc_start_transaction(status, &unitTr, 1, db(),
                                       static_cast<unsigned short>(sizeof kWriteTpb), kWriteTpb))
        throwStatus(status);
    try {
        // Writes that go together set their inner units' savepoints when they are sent.
        if (!sendTogether)
            for (int level = 2; level <= unitDepth; ++level)
                executeOnUnit("SAVEPOINT " + savepointName(level));
    } catch (...) {
        // Without all its savepoints the transaction could not undo an inner unit alone, so it is
        // given up and the handle cleared.
        if (client().isc_rollback_transaction(status, &unitTr)) unitTr = 0;
        throw;
    }
}

void Connection::Impl::openInnerUnit() {
    // Before the shared transaction has started there is nothing to mark yet: the
    // savepoint is set when it starts.
    if (sendTogether)
        pendingSavepoints.push_back({unitDepth + 1, waiting.size()});
    else if (unitTr != 0)
        executeOnUnit("SAVEPOINT " + savepointName(unitDepth + 1));
    // Raised last, so a SAVEPOINT that fails leaves the depth as it was.
    ++unitDepth;
}

// Ends the outermost unit. On any exception the depth stays, so the UnitOfWork's destructor still
// finds the unit open and rolls it back.
void Connection::Impl::commitUnit() {
    if (unitFailed) throw DatabaseError(*unitFailed);
    sendWaiting();
    for (Transaction::Impl* t : transactions) {
        if (t->joined) closeCursorsOf(t);
    }
    if (unitTr != 0) {
        ISC_STATUS_ARRAY status;
        if (client().isc_commit_transaction(status, &unitTr)) {
            const DatabaseError failed(statusText(status),
                                       static_cast<long>(client().isc_sqlcode(status)),
                                       statusCodes(status));
            // Makes the next use of this attachment connect again instead of trusting the dead
            // handle.
            if (attachmentLost(failed) && current != nullptr) current->lost = true;
            throw failed;
        }
        unitTr = 0;
    }
    endJoinedFrom(1);
    unitDepth = 0;
    sendTogether = false;
}

// Puts the unit's state back to none. The depth falls to 0 even when inner UnitOfWork objects are
// still alive, and their destructors then have nothing to do.
void Connection::Impl::rollbackUnit() noexcept {
    dropWaiting();
    sendTogether = false;
    unitFailed.reset();
    endJoinedFrom(1);
    if (unitTr != 0) {
        ISC_STATUS_ARRAY status;
        if (client().isc_rollback_transaction(status, &unitTr)) unitTr = 0;
    }
    unitDepth = 0;
    unitLost = false;
}

// Merges an inner unit into the one around it. If level 2 asked for sending together, ending level
// 3 sends nothing and only forgets its pending savepoint; ending level 2 sends what waits.
void Connection::Impl::releaseInnerUnit(int level) {
    if (sendTogether && level == sendTogetherLevel) {
        // The unit that asked: what it wrote reaches the database as it commits.
        if (unitFailed) throw DatabaseError(*unitFailed);
        if (!waiting.empty()) sendWaiting();
    }
    endJoinedFrom(level);
    if (sendTogether) {
        // Its writes join the unit around it: a savepoint not set yet is not needed, and
        // one set goes with the transaction.
        std::erase_if(pendingSavepoints,
                      [level](const PendingSavepoint& p) { return p.level >= level; });
        if (level == sendTogetherLevel) sendTogether = false;
    } else if (unitTr != 0) {
        executeOnUnit("RELEASE SAVEPOINT " + savepointName(level));
    }
    // Reached only when nothing above threw, so a failed release leaves the unit open for its
    // destructor to roll back.
    unitDepth = level - 1;
}

void Connection::Impl::rollbackInnerUnit(int level) noexcept {
    endJoinedFrom(level);
    // Copied because the flag may be cleared just below, while the waiting writes still have to be
    // dealt with.
    const bool together = sendTogether;
    if (together && level == sendTogetherLevel) {
        // The unit that asked ends: the units around it send as they did before.
        sendTogether = false;
        unitFailed.reset();
    }
    if (together) {
        const auto pending =
            std::find_if(pendingSavepoints.begin(), pendingSavepoints.end(),
                         [level](const PendingSavepoint& p) { return p.level == level; });
        if (pending != pendingSavepoints.end()) {
            // Nothing of it was sent: its writes are only forgotten.
            waiting.resize(pending->at);
            pendingSavepoints.erase(pending, pendingSavepoints.end());
            unitDepth = level - 1;
            return;
        }
        // Its savepoint is set: whatever waits came after it.
        dropWaiting();
    }
    if (unitTr != 0) {
        try {
            // Rolling back to a savepoint undoes the writes but keeps the savepoint; the release
            // removes it, so the next unit at this level can use the name.
            executeOnUnit("ROLLBACK TO SAVEPOINT " + savepointName(level));
            executeOnUnit("RELEASE SAVEPOINT " + savepointName(level));
        } catch (...) {
            // The inner writes cannot be taken out alone: nothing of the units around it
            // may be committed either.
            ISC_STATUS_ARRAY status;
            if (client().isc_rollback_transaction(status, &unitTr)) unitTr = 0;
            // From here the commit() of the units around it throws.
            unitLost = true;
        }
    }
    unitDepth = level - 1;
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() {
    detachAll();
    clearParams();  // wipes the password
    // Transactions and queries may outlive the connection, so their pointers to it are cleared.
    for (Transaction::Impl* t : impl_->transactions) t->conn = nullptr;
    for (Query::Impl* q : impl_->queries) q->conn = nullptr;
}

// Takes effect at the next open(); a current attachment stays on its own database.
void Connection::setDatabaseName(std::string connectionString) {
    databaseName_ = std::move(connectionString);
}

void Connection::clearParams() {
    // Overwritten first, since clear() alone would leave the characters in memory.
    for (std::string& p : impl_->params) platform::wipe(p.data(), p.size());
    impl_->params.clear();
    ++impl_->login;
}

void Connection::addParam(const std::string& param) {
    impl_->params.push_back(param);
    ++impl_->login;
}

bool Connection::sendingWritesTogether() const {
    return impl_->unitOpen() && impl_->sendTogether;
}

bool Connection::connected() const {
    return impl_->current != nullptr;
}

// The close comes first, so when attaching fails the connection is left closed and not on the
// previous database.
void Connection::open() {
    if (connected()) close();
    impl_->current = &impl_->attachmentFor(databaseName_);
}

void Connection::close() {
    impl_->endWork();
    impl_->current = nullptr;
}

void Connection::detach() {
    Impl& c = *impl_;
    // Fetched before close(), which clears current.
    Attachment* a = c.current;
    close();
    if (a != nullptr) c.drop(*a);
}

void Connection::detach(const std::string& databaseName) {
    Impl& c = *impl_;
    for (const auto& a : c.kept) {
        if (a->databaseName != databaseName) continue;
        if (a.get() == c.current) close();
        c.drop(*a);
        // Returns at once, because drop() has changed the list this loop walks.
        return;
    }
}

void Connection::detachAll() {
    Impl& c = *impl_;
    close();
    while (!c.kept.empty()) c.drop(*c.kept.back());
    c.readers.clear();
}

// The outermost unit starts from clean state and asks nothing of the server yet; inside another
// unit it becomes a savepoint, set now or later.
Connection::UnitOfWork::UnitOfWork(Connection& connection) : connection_(connection) {
    Impl& c = connection_.impl();
    if (c.unitOpen()) {
        c.openInnerUnit();
    } else {
        c.unitDepth = 1;
        c.unitLost = false;
        c.unitTr = 0;
        c.sendTogether = false;
        c.unitFailed.reset();
        c.dropWaiting();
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

void Connection::UnitOfWork::sendWritesTogether() {
    Impl& c = connection_.impl();
    if (done_ || level_ > c.unitDepth) throw std::logic_error("The unit of work has already ended");
    if (c.sendTogether) return;  // a unit around it asked already
    c.sendTogether = true;
    // The level that asked is kept, since the waiting writes are sent when that unit commits, not
    // when one inside it does.
    c.sendTogetherLevel = level_;
}

void Connection::UnitOfWork::commit() {
    Impl& c = connection_.impl();
    if (done_ || level_ > c.unitDepth) throw std::logic_error("The unit of work has already ended");
    // Units must end from the inside out: with the depth at 3, level 2 cannot commit yet.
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
    // Set after success only, so when a commit throws the destructor still rolls the unit back.
    done_ = true;
}

}  // namespace valtriq::hostdb
