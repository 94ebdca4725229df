/*
 * Creates, drops and fills Firebird databases through the client's function table. Creating and
 * dropping build a parameter buffer (a version byte, then entries of tag, length and value) and
 * use a database handle of their own. A script runs on a connection the caller has already opened,
 * one transaction per statement. Client errors leave as exceptions.
 */
#include "hostdb/Admin.h"

#include <array>
#include <cstdint>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/ScriptSplitter.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

namespace {

void addText(std::vector<char>& dpb, char tag, std::string_view value) {
    dpb.push_back(tag);
    dpb.push_back(static_cast<char>(value.size()));
    dpb.insert(dpb.end(), value.begin(), value.end());
}

// The value goes in low byte first, whatever the machine's own order: 8192 (0x2000) becomes 00 20
// 00 00 after the tag and the length 4.
void addInt(std::vector<char>& dpb, char tag, std::uint32_t value) {
    dpb.push_back(tag);
    dpb.push_back(4);
    for (int i = 0; i < 4; ++i) dpb.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The path is UTF-8; the Windows client takes it in the ANSI code page unless told.
void addUtf8FileName([[maybe_unused]] std::vector<char>& dpb) {
#ifdef _WIN32
    addText(dpb, isc_dpb_utf8_filename, "");
#endif
}

// Empty fields add no entry at all, so a default login leaves the buffer without user or password.
void addLogin(std::vector<char>& dpb, const AdminLogin& login) {
    if (!login.user.empty()) addText(dpb, isc_dpb_user_name, login.user);
    if (!login.password.empty()) addText(dpb, isc_dpb_password, login.password);
}

bool passedOver(const std::string& head) {
    static constexpr std::array<std::string_view, 19> kSkipped = {
        "COMMIT",    "ROLLBACK",    "CREATE DATABASE", "CONNECT",      "SET SQL DIALECT",
        "SET NAMES", "SET AUTODDL", "SET ECHO",        "SET BAIL",     "SET LIST",
        "SET COUNT", "SET STATS",   "SET PLAN",        "SET WARNINGS", "SET HEADING",
        "SET BLOB",  "SET TIME",    "SET WIDTH",       "SET ROWCOUNT"};
    for (std::string_view s : kSkipped) {
        // A prefix counts only when the word ends there: "SET LIST ON" is passed over, while "SET
        // TIMEOUT" is not taken for "SET TIME". The comparison minds case, so the head must come
        // in upper case.
        if (head.compare(0, s.size(), s) == 0 &&
            (head.size() == s.size() || !std::isalnum(static_cast<unsigned char>(head[s.size()]))))
            return true;
    }
    return false;
}

}  // namespace

void createDatabase(const std::string& path, const AdminLogin& login) {
    std::vector<char> dpb{isc_dpb_version1};
    addInt(dpb, isc_dpb_page_size, 8192);
    addText(dpb, isc_dpb_set_db_charset, "WIN1252");
    addText(dpb, isc_dpb_lc_ctype, "UTF8");
    addInt(dpb, isc_dpb_sql_dialect, 3);
    addUtf8FileName(dpb);
    addLogin(dpb, login);
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    if (client().isc_create_database(status, 0, path.c_str(), &db, static_cast<short>(dpb.size()),
                                     dpb.data(), 0))
        throwStatus(status);
    // Creating also attaches; without this the new database would stay attached.
    client().isc_detach_database(status, &db);
}

void dropDatabase(const std::string& path, const AdminLogin& login) {
    std::vector<char> dpb{isc_dpb_version1};
    addUtf8FileName(dpb);
    addLogin(dpb, login);
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    if (client().isc_attach_database(status, 0, path.c_str(), &db, static_cast<short>(dpb.size()),
                                     dpb.data()))
        throwStatus(status);
    if (client().isc_drop_database(status, &db)) {
        // A second status array keeps the reason the drop failed from being overwritten by the
        // detach.
        ISC_STATUS_ARRAY ignored;
        client().isc_detach_database(ignored, &db);
        throwStatus(status);
    }
}

void runScript(Connection& connection, std::string_view script) {
    Connection::Impl& c = connection.impl();
    c.requireConnected();
    Transaction transaction(connection);
    for (const std::string& statement : splitScript(script)) {
        if (passedOver(statementHead(statement))) continue;
        transaction.start();
        ISC_STATUS_ARRAY status;
        if (client().isc_dsql_execute_immediate(status, c.db(), transaction.impl().writeHandle(), 0,
                                                statement.c_str(), SQL_DIALECT_V6, nullptr)) {
            // The message quotes at most 300 characters of the statement. Statements before the
            // failing one stay committed, and those after it do not run.
            const DatabaseError failed(
                statusText(status) + "\nStatement: " + statement.substr(0, 300),
                static_cast<long>(client().isc_sqlcode(status)), statusCodes(status));
            transaction.rollback();
            throw failed;
        }
        // Committed before the next statement, since Firebird lets a table be filled only once its
        // creation is committed.
        transaction.commit();
    }
}

}  // namespace valtriq::hostdb
