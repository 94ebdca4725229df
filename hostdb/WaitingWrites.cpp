// The writes of a unit of work that wait to go together: kept as bound, then sent as one
// EXECUTE BLOCK whose parameters are theirs, in their order, declared as Firebird described
// each statement's own (so each value reaches its column as it would have on its own). A
// server then hears one request where it heard one per write.

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

namespace {

// Past this many bytes of parameters a block is split in two: Firebird takes a message of
// at most 64 KiB.
constexpr std::size_t kMaxMessage = 48 * 1024;

std::optional<std::string> charsetName(short id) {
    switch (id & 0xFF) {
        case 0:
            return "NONE";
        case 1:
            return "OCTETS";
        case 2:
            return "ASCII";
        case 3:
            return "UNICODE_FSS";
        case 4:
            return "UTF8";
        case 21:
            return "ISO8859_1";
        case 52:
            return "WIN1252";
        default:
            return std::nullopt;
    }
}

int bytesPerChar(short id) {
    switch (id & 0xFF) {
        case 3:
            return 3;
        case 4:
            return 4;
        default:
            return 1;
    }
}

// How a block declares a parameter Firebird described so; none for a type it does not
// declare here (a blob, say).
std::optional<std::string> declared(const XSQLVAR& v) {
    const short type = static_cast<short>(v.sqltype & ~1);
    const auto scaled = [&](const char* plain, int digits) -> std::string {
        if (v.sqlscale == 0) return plain;
        return "NUMERIC(" + std::to_string(digits) + ", " + std::to_string(-v.sqlscale) + ")";
    };
    switch (type) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const std::optional<std::string> charset = charsetName(v.sqlsubtype);
            if (!charset) return std::nullopt;
            const int chars = std::max(1, v.sqllen / bytesPerChar(v.sqlsubtype));
            return std::string(type == SQL_TEXT ? "CHAR(" : "VARCHAR(") + std::to_string(chars) +
                   ") CHARACTER SET " + *charset;
        }
        case SQL_SHORT:
            return scaled("SMALLINT", 4);
        case SQL_LONG:
            return scaled("INTEGER", 9);
        case SQL_INT64:
            return scaled("BIGINT", 18);
        case SQL_FLOAT:
            return "FLOAT";
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return "DOUBLE PRECISION";
        case SQL_TYPE_DATE:
            return "DATE";
        case SQL_TYPE_TIME:
            return "TIME";
        case SQL_TIMESTAMP:
            return "TIMESTAMP";
        case SQL_BOOLEAN:
            return "BOOLEAN";
        default:
            return std::nullopt;
    }
}

// The bytes a bound value takes.
std::size_t valueBytes(const XSQLVAR& v) {
    switch (v.sqltype & ~1) {
        case SQL_TEXT:
            return static_cast<std::size_t>(v.sqllen);
        case SQL_VARYING:
            return static_cast<std::size_t>(v.sqllen) + 2;
        case SQL_BOOLEAN:
            return 1;
        case SQL_SHORT:
            return 2;
        case SQL_LONG:
        case SQL_FLOAT:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
            return 4;
        default:
            return 8;  // INT64, DOUBLE, TIMESTAMP, a blob's id
    }
}

void throwFailed(Connection::Impl& c, const ISC_STATUS* status) {
    const DatabaseError failed(statusText(status), static_cast<long>(client().isc_sqlcode(status)),
                               statusCodes(status));
    if (attachmentLost(failed) && c.current != nullptr) {
        c.current->lost = true;
        c.unitTr = 0;
        c.unitLost = true;
    }
    throw failed;
}

}  // namespace

bool canWait(const Statement& s) {
    if (s.returnsCursor() || s.out.count() > 0) return false;
    if (s.type != isc_info_sql_stmt_insert && s.type != isc_info_sql_stmt_update &&
        s.type != isc_info_sql_stmt_delete)
        return false;
    for (const XSQLVAR& v : s.describedIn)
        if (!declared(v)) return false;
    return true;
}

WaitingWrite waitingWrite(const Statement& s, const std::string& sql,
                          const std::vector<std::size_t>& places) {
    WaitingWrite w{sql, places, s.describedIn, {}, {}, {}};
    for (int i = 0; i < s.in.count(); ++i) {
        XSQLVAR v = s.in.var(i);
        const bool null = (v.sqltype & 1) != 0 && v.sqlind != nullptr && *v.sqlind < 0;
        w.bytes.emplace_back(null ? std::string(valueBytes(v), '\0')
                                  : std::string(v.sqldata, valueBytes(v)));
        w.nulls.push_back(null);
        v.sqldata = nullptr;
        v.sqlind = nullptr;
        w.bound.push_back(v);
    }
    return w;
}

void Connection::Impl::dropWaiting() noexcept {
    waiting.clear();
    pendingSavepoints.clear();
}

void Connection::Impl::sendWaiting() {
    if (waiting.empty() && pendingSavepoints.empty()) return;
    if (unitTr == 0) {
        // Nothing of the unit reached Firebird: nothing waits either.
        dropWaiting();
        return;
    }
    try {
        std::size_t from = 0;
        for (const PendingSavepoint& p : pendingSavepoints) {
            sendWrites(from, p.at);
            executeOnUnit("SAVEPOINT VALTRIQ_UNIT_" + std::to_string(p.level));
            from = p.at;
        }
        sendWrites(from, waiting.size());
    } catch (const std::exception& e) {
        unitFailed = e.what();
        dropWaiting();
        throw;
    }
    dropWaiting();
}

void Connection::Impl::sendWrites(std::size_t from, std::size_t to) {
    if (from >= to) return;
    std::size_t message = 0;
    for (std::size_t i = from; i < to; ++i)
        for (const XSQLVAR& v : waiting[i].described) message += valueBytes(v) + 8;
    if (message > kMaxMessage && to - from > 1) {
        const std::size_t middle = from + (to - from) / 2;
        sendWrites(from, middle);
        sendWrites(middle, to);
        return;
    }
    // A lone write goes as itself; several as the statements of one block, each parameter
    // a parameter of the block.
    std::string sql;
    if (to - from == 1) {
        sql = waiting[from].sql;
    } else {
        std::string parameters, body;
        std::size_t n = 0;
        for (std::size_t i = from; i < to; ++i) {
            const WaitingWrite& w = waiting[i];
            std::size_t copied = 0;
            for (std::size_t j = 0; j < w.places.size(); ++j, ++n) {
                const std::string name = "P" + std::to_string(n);
                parameters +=
                    (n == 0 ? "" : ", ") + name + " " + *declared(w.described[j]) + " = ?";
                body.append(w.sql, copied, w.places[j] - copied);
                body += ":" + name;
                copied = w.places[j] + 1;
            }
            body.append(w.sql, copied);
            body += ";\n";
        }
        sql = "EXECUTE BLOCK" + (parameters.empty() ? "" : " (" + parameters + ")") +
              " AS BEGIN\n" + body + "END";
    }
    Statement& s = current->checkout(sql);
    struct GiveBack {
        Attachment& a;
        Statement& s;
        ~GiveBack() { a.giveBack(s); }
    } giveBack{*current, s};
    int i = 0;
    for (std::size_t k = from; k < to; ++k) {
        const WaitingWrite& w = waiting[k];
        for (std::size_t j = 0; j < w.bound.size(); ++j, ++i) {
            if (i >= s.in.count())
                throw std::logic_error("The writes sent together lost a parameter");
            XSQLVAR& v = s.in.var(i);
            v = w.bound[j];
            std::memcpy(s.in.attach(i, w.bytes[j].size()), w.bytes[j].data(), w.bytes[j].size());
            s.in.setNull(i, w.nulls[j]);
        }
    }
    if (i != s.in.count()) throw std::logic_error("The writes sent together lost a parameter");
    XSQLDA* input = s.in.count() > 0 ? s.in.get() : nullptr;
    ISC_STATUS_ARRAY status;
    if (client().isc_dsql_execute(status, &unitTr, &s.stmt, SQL_DIALECT_V6, input))
        throwFailed(*this, status);
}

}  // namespace valtriq::hostdb
