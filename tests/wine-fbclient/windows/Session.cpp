/*
 * Runs Firebird's C API calls for one attachment, including the insert and select of the
 * five-column WINE_T table and its blob traffic. Once attach has filled db_, the other steps work
 * on that handle inside transactions whose handles the caller holds. A step writes its result into
 * the shared status_, and failed turns that into error_ before another call can overwrite it.
 * insert and rows both go through prepare, and pass blob contents through writeBlob and readBlob
 * under the same transaction. Statements are dropped with a separate status vector, so status_
 * still describes the step that mattered.
 */
#include "Session.h"

#include <cstddef>
#include <cstring>

namespace valtriq::winetest {

namespace {

// An XSQLDA of n variables, suitably aligned.
class Sqlda {
  public:
    // The division drops a remainder and the added unit makes up for it: with 16-byte units, 100
    // bytes give 6 + 1 units, or 112 bytes. The vector zeroes the storage, so fields not set here
    // start at 0. sqln is the capacity and must be set before the library sees the structure; the
    // library puts the real count in sqld.
    explicit Sqlda(short n) : storage_(XSQLDA_LENGTH(n) / sizeof(std::max_align_t) + 1) {
        get()->version = SQLDA_VERSION1;
        get()->sqln = n;
    }
    XSQLDA* get() { return reinterpret_cast<XSQLDA*>(storage_.data()); }

  private:
    std::vector<std::max_align_t> storage_;
};

// Adds one parameter as tag, length byte and characters: "ab" becomes the tag, 2, 'a', 'b'. The
// length has a single byte, so a value must not exceed 255 bytes.
void appendText(std::vector<char>& dpb, char tag, const std::string& value) {
    dpb.push_back(tag);
    dpb.push_back(static_cast<char>(value.size()));
    dpb.insert(dpb.end(), value.begin(), value.end());
}

// The low bit of sqltype marks a variable that may be null and makes the library read sqlind. Only
// pointers are stored, so data and null must outlive the execute call.
void bindParam(XSQLVAR& var, short type, void* data, std::size_t length, short* null) {
    var.sqltype = static_cast<short>(type | 1);
    var.sqlscale = 0;
    var.sqlsubtype = 0;
    var.sqllen = static_cast<short>(length);
    var.sqldata = static_cast<ISC_SCHAR*>(data);
    var.sqlind = null;
}

constexpr char kInsert[] =
    "INSERT INTO WINE_T (ID, PRICE, NAME, SINCE, NOTE) VALUES (?, ?, ?, ?, ?)";
// rows reads the columns by position and checkRows finds a row by its place, so both the column
// order and ORDER BY ID matter.
constexpr char kSelect[] = "SELECT ID, PRICE, NAME, SINCE, NOTE FROM WINE_T ORDER BY ID";

}  // namespace

// With rec_version a read takes the latest committed version of a row, and nowait turns a lock
// conflict into an immediate error. The size 5 is part of the type start accepts, so another item
// means changing it there and in the header too.
const char kWriteTpb[5] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                           isc_tpb_rec_version, isc_tpb_nowait};
const char kReadTpb[5] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                          isc_tpb_rec_version, isc_tpb_nowait};

std::string errorText(const Client& client, const ISC_STATUS* status) {
    std::string text;
    const ISC_STATUS* cursor = status;
    char line[1024];
    // Each call writes one message and moves cursor to the next, until 0 marks the end. Only the
    // local cursor moves, so the caller's vector can be interpreted again.
    while (client.fb_interpret(line, sizeof line, &cursor) > 0) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

Session::~Session() {
    // A successful detach sets the handle to 0, so a session that was detached by hand, or never
    // attached, makes no call here.
    if (db_ != 0) client_.isc_detach_database(status_, &db_);
}

// Must run before the next call that writes status_. The result is false in every case, which lets
// callers write "return failed(...)" or "call == 0 || failed(...)".
bool Session::failed(const char* step) {
    error_ = std::string(step) + ": " + errorText(client_, status_);
    return false;
}

bool Session::attach(const std::string& where, const std::string& user, const std::string& password,
                     const std::string& charset) {
    std::vector<char> dpb{isc_dpb_version1};
    appendText(dpb, isc_dpb_user_name, user);
    appendText(dpb, isc_dpb_password, password);
    appendText(dpb, isc_dpb_lc_ctype, charset);
    // The 0 is the path length and tells the library that the path ends at its null character. db_
    // must still be 0 here, as the library refuses a handle already in use.
    if (client_.isc_attach_database(status_, 0, where.c_str(), &db_, static_cast<short>(dpb.size()),
                                    dpb.data()))
        return failed("isc_attach_database");
    return true;
}

// Taking the array by reference keeps its size, so sizeof gives 5 and not the size of a pointer.
// The 1 is the number of attachments whose handle, length and parameters follow.
bool Session::start(isc_tr_handle& tr, const char (&tpb)[5]) {
    if (client_.isc_start_transaction(status_, &tr, 1, &db_, static_cast<short>(sizeof tpb), tpb))
        return failed("isc_start_transaction");
    return true;
}

bool Session::commit(isc_tr_handle& tr) {
    return client_.isc_commit_transaction(status_, &tr) == 0 || failed("isc_commit_transaction");
}

bool Session::rollback(isc_tr_handle& tr) {
    return client_.isc_rollback_transaction(status_, &tr) == 0 ||
           failed("isc_rollback_transaction");
}

bool Session::execute(isc_tr_handle* tr, const std::string& sql) {
    error_.clear();
    if (client_.isc_dsql_execute_immediate(status_, &db_, tr, 0, sql.c_str(), SQL_DIALECT_V6,
                                           nullptr))
        return failed("isc_dsql_execute_immediate");
    return true;
}

bool Session::prepare(isc_tr_handle* tr, isc_stmt_handle& stmt, const std::string& sql,
                      XSQLDA* out) {
    // Cleared first, so that after a success error() does not show the text of an earlier failure.
    error_.clear();
    // Allocation sets stmt before the text is checked, so a refused statement still leaves a
    // handle behind in the caller's variable.
    if (client_.isc_dsql_allocate_statement(status_, &db_, &stmt))
        return failed("isc_dsql_allocate_statement");
    if (client_.isc_dsql_prepare(status_, tr, &stmt, 0, sql.c_str(), SQL_DIALECT_V6, out))
        return failed("isc_dsql_prepare");
    return true;
}

bool Session::writeBlob(isc_tr_handle* tr, const std::string& bytes, ISC_QUAD& id) {
    isc_blob_handle blob = 0;
    if (client_.isc_create_blob2(status_, &db_, tr, &blob, &id, 0, nullptr))
        return failed("isc_create_blob2");
    // A segment's length is an unsigned short, so the bytes go in pieces below 65536: 70000 bytes
    // become 30000, 30000 and 10000. With no bytes the loop is skipped and an empty blob is still
    // created and closed, with a valid id.
    for (std::size_t at = 0; at < bytes.size(); at += 30000) {
        const std::size_t n = std::min<std::size_t>(30000, bytes.size() - at);
        if (client_.isc_put_segment(status_, &blob, static_cast<unsigned short>(n),
                                    bytes.data() + at))
            return failed("isc_put_segment");
    }
    if (client_.isc_close_blob(status_, &blob)) return failed("isc_close_blob");
    return true;
}

bool Session::readBlob(isc_tr_handle* tr, ISC_QUAD id, std::string& bytes) {
    isc_blob_handle blob = 0;
    if (client_.isc_open_blob2(status_, &db_, tr, &blob, &id, 0, nullptr))
        return failed("isc_open_blob2");
    char buffer[8192];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = client_.isc_get_segment(status_, &blob, &got, sizeof buffer, buffer);
        if (rc == isc_segstr_eof) break;
        // isc_segment is no failure: the segment was longer than the buffer and the next call
        // continues it. A segment of 30000 bytes arrives as three parts of 8192 and one of 5424,
        // and isc_segstr_eof then ends the loop. The parts are appended, so bytes should be empty
        // on entry.
        if (rc != 0 && rc != isc_segment) return failed("isc_get_segment");
        bytes.append(buffer, got);
    }
    if (client_.isc_close_blob(status_, &blob)) return failed("isc_close_blob");
    return true;
}

bool Session::insert(isc_tr_handle* tr, const Row& row) {
    isc_stmt_handle stmt = 0;
    Sqlda in(5);
    if (!prepare(tr, stmt, kInsert, nullptr)) return false;
    if (client_.isc_dsql_describe_bind(status_, &stmt, SQL_DIALECT_V6, in.get()))
        return failed("isc_dsql_describe_bind");
    // The structure has room for five variables, and bindParam fills exactly those, so another
    // count would leave the statement and the bindings out of step.
    if (in.get()->sqld != 5) {
        error_ = "the insert has " + std::to_string(in.get()->sqld) + " parameters, not 5";
        return false;
    }
    ISC_QUAD blobId{};
    // The row stores only the blob's id, so the blob must be written and closed in this
    // transaction before the insert runs.
    if (!writeBlob(tr, row.blob, blobId)) return false;
    // The structure takes pointers to writable data while row is const, so local copies are bound;
    // they live until the execute call is over.
    int id = row.id;
    double price = row.price;
    std::string name = row.name;
    ISC_DATE date = row.date;
    short notNull = 0;
    XSQLVAR* v = in.get()->sqlvar;
    bindParam(v[0], SQL_LONG, &id, sizeof id, &notNull);
    bindParam(v[1], SQL_DOUBLE, &price, sizeof price, &notNull);
    // SQL_TEXT has no terminator or length word, so sqllen alone says how many bytes of the name
    // count.
    bindParam(v[2], SQL_TEXT, name.data(), name.size(), &notNull);
    bindParam(v[3], SQL_TYPE_DATE, &date, sizeof date, &notNull);
    bindParam(v[4], SQL_BLOB, &blobId, sizeof blobId, &notNull);
    const bool ok = client_.isc_dsql_execute(status_, tr, &stmt, SQL_DIALECT_V6, in.get()) == 0 ||
                    failed("isc_dsql_execute");
    ISC_STATUS_ARRAY ignored;
    client_.isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
    return ok;
}

std::optional<std::vector<Row>> Session::rows(isc_tr_handle* tr) {
    isc_stmt_handle stmt = 0;
    Sqlda out(5);
    if (!prepare(tr, stmt, kSelect, out.get())) return std::nullopt;
    if (client_.isc_dsql_describe(status_, &stmt, SQL_DIALECT_V6, out.get())) {
        failed("isc_dsql_describe");
        return std::nullopt;
    }
    // Storage for each column as described, VARCHAR with its length word in front.
    std::vector<std::vector<char>> data(5);
    std::vector<short> nulls(5);
    for (int i = 0; i < 5; ++i) {
        XSQLVAR& var = out.get()->sqlvar[i];
        // sqllen leaves out the two-byte length in front of a VARCHAR, hence the extra short. The
        // other columns get it too and do not use it: an INTEGER of 4 bytes has 6.
        data[i].assign(static_cast<std::size_t>(var.sqllen) + sizeof(short), '\0');
        var.sqldata = data[i].data();
        var.sqlind = &nulls[i];
    }
    if (client_.isc_dsql_execute(status_, tr, &stmt, SQL_DIALECT_V6, nullptr)) {
        failed("isc_dsql_execute");
        return std::nullopt;
    }
    std::vector<Row> result;
    ISC_STATUS rc = 0;
    while ((rc = client_.isc_dsql_fetch(status_, &stmt, SQL_DIALECT_V6, out.get())) == 0) {
        Row row;
        std::memcpy(&row.id, data[0].data(), sizeof row.id);
        std::memcpy(&row.price, data[1].data(), sizeof row.price);
        short length = 0;
        // A VARCHAR arrives as its length and then its bytes, so "abc" is 3, 0, 'a', 'b', 'c' on a
        // little-endian machine. The buffer is reused for every row, and bytes past the length may
        // belong to an earlier one.
        std::memcpy(&length, data[2].data(), sizeof length);
        row.name.assign(data[2].data() + sizeof length, static_cast<std::size_t>(length));
        std::memcpy(&row.date, data[3].data(), sizeof row.date);
        ISC_QUAD blobId{};
        std::memcpy(&blobId, data[4].data(), sizeof blobId);
        if (!readBlob(tr, blobId, row.blob)) return std::nullopt;
        result.push_back(row);
    }
    // The fetch error is reported only after this call, so freeing into status_ would replace the
    // very text that failed needs.
    ISC_STATUS_ARRAY ignored;
    client_.isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
    // Fetch returns 100 when there are no more rows; another value that ended the loop is an
    // error. An empty table thus gives an empty vector, not nullopt.
    if (rc != 100) {
        failed("isc_dsql_fetch");
        return std::nullopt;
    }
    return result;
}

int Session::statementType(isc_tr_handle* tr, const std::string& sql) {
    isc_stmt_handle stmt = 0;
    if (!prepare(tr, stmt, sql, nullptr)) return -1;
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16] = {};
    int type = -1;
    if (client_.isc_dsql_sql_info(status_, &stmt, sizeof items, items, sizeof buffer, buffer))
        failed("isc_dsql_sql_info");
    else if (buffer[0] == isc_info_sql_stmt_type) {
        // The reply is the item byte, a two-byte length with the low byte first, then the value in
        // that many bytes. For a select it is the item, 4, 0, 1, 0, 0, 0: length 4, type 1.
        const auto length = static_cast<short>(client_.isc_vax_integer(buffer + 1, 2));
        type = static_cast<int>(client_.isc_vax_integer(buffer + 3, length));
    }
    ISC_STATUS_ARRAY ignored;
    client_.isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
    return type;
}

bool Session::prepareFails(isc_tr_handle* tr, const std::string& sql) {
    isc_stmt_handle stmt = 0;
    const bool failedToPrepare = !prepare(tr, stmt, sql, nullptr);
    // The caller reads the SQL code and state of the refusal from status() afterwards, so the drop
    // must not write there.
    ISC_STATUS_ARRAY ignored;
    if (stmt != 0) client_.isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
    return failedToPrepare;
}

bool Session::cancelBlob(isc_tr_handle* tr) {
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    if (client_.isc_create_blob2(status_, &db_, tr, &blob, &id, 0, nullptr))
        return failed("isc_create_blob2");
    if (client_.isc_put_segment(status_, &blob, 3, "abc")) return failed("isc_put_segment");
    if (client_.isc_cancel_blob(status_, &blob)) return failed("isc_cancel_blob");
    // A zero return code alone is not enough here: the library must also have reset the caller's
    // handle.
    if (blob != 0) {
        error_ = "isc_cancel_blob left the handle set";
        return false;
    }
    return true;
}

bool Session::detach() {
    return client_.isc_detach_database(status_, &db_) == 0 || failed("isc_detach_database");
}

bool Session::ping() {
    return client_.fb_ping(status_, &db_) == 0 || failed("fb_ping");
}

}  // namespace valtriq::winetest
