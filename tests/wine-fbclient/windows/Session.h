#pragma once
// One attachment through fbclient.dll and the few statements the test needs, each step
// reporting Firebird's own text on failure.

#include <optional>
#include <string>
#include <vector>

#include "Client.h"

namespace valtriq::winetest {

// The error of a status vector, as fb_interpret gives it, one line a message.
std::string errorText(const Client& client, const ISC_STATUS* status);

struct Row {
    int id = 0;
    double price = 0;
    std::string name;
    ISC_DATE date = 0;
    std::string blob;
};

// The parameters of a writing transaction (read committed, no wait) and of a reading one.
extern const char kWriteTpb[5];
extern const char kReadTpb[5];

class Session {
  public:
    explicit Session(const Client& client) : client_(client) {}
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Attaches with the login and the connection character set; false with the error kept.
    bool attach(const std::string& where, const std::string& user, const std::string& password,
                const std::string& charset);
    const Client& client() const { return client_; }
    isc_db_handle* db() { return &db_; }
    const std::string& error() const { return error_; }
    const ISC_STATUS* status() const { return status_; }

    // A transaction on this attachment alone; commit and rollback end any.
    bool start(isc_tr_handle& tr, const char (&tpb)[5] = kWriteTpb);
    bool commit(isc_tr_handle& tr);
    bool rollback(isc_tr_handle& tr);

    bool execute(isc_tr_handle* tr, const std::string& sql);
    bool insert(isc_tr_handle* tr, const Row& row);
    std::optional<std::vector<Row>> rows(isc_tr_handle* tr);
    // The statement type isc_dsql_sql_info reports for a prepared statement, -1 on failure.
    int statementType(isc_tr_handle* tr, const std::string& sql);
    bool prepareFails(isc_tr_handle* tr, const std::string& sql);
    // Creates a blob, writes a segment and cancels it: the handle is cleared.
    bool cancelBlob(isc_tr_handle* tr);
    bool ping();
    bool detach();

  private:
    bool failed(const char* step);
    bool writeBlob(isc_tr_handle* tr, const std::string& bytes, ISC_QUAD& id);
    bool readBlob(isc_tr_handle* tr, ISC_QUAD id, std::string& bytes);
    bool prepare(isc_tr_handle* tr, isc_stmt_handle& stmt, const std::string& sql, XSQLDA* out);

    const Client& client_;
    isc_db_handle db_ = 0;
    ISC_STATUS_ARRAY status_{};
    std::string error_;
};

}  // namespace valtriq::winetest
