// A Windows program, run under Wine, for fbclient.dll: it loads the library as the Windows
// build does, attaches to a database on the Firebird server, creates a table, writes rows
// through a WIN1252 and a UTF8 connection in one transaction, reads them back through both
// and checks Firebird's error texts. The Linux test then checks what it wrote.
//
// Usage: wine-fbclient-test.exe HOST:PATH   (login: VALTRIQ_TEST_FB_USER, _PASSWORD)
// Prints every failed check and "N passed, N failed"; the exit status is 0 when all passed.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "../Expected.h"
#include "Client.h"
#include "Session.h"

namespace valtriq::winetest {
namespace {

// Counts the outcome of each check and turns the totals into the exit status. It has no lock, so
// checks are made from one thread only.
class Checks {
  public:
    // Returns ok so that a caller can stop when later steps depend on this one. The detail is a
    // reference: a caller can pass session.error() beside the step that fills it, and the text is
    // read here, after that step has run, whatever order the arguments were evaluated in.
    bool expect(bool ok, const std::string& what, const std::string& detail = {}) {
        if (ok) {
            ++passed_;
        } else {
            ++failed_;
            std::printf("FAILED: %s%s%s\n", what.c_str(), detail.empty() ? "" : "\n  ",
                        detail.c_str());
        }
        return ok;
    }
    int finish() const {
        std::printf("%d passed, %d failed\n", passed_, failed_);
        // A run that made no check at all also gives 1, so it cannot be taken for a success.
        return failed_ == 0 && passed_ > 0 ? 0 : 1;
    }

  private:
    int passed_ = 0;
    int failed_ = 0;
};

// The insert and select in Session.cpp name these columns, so they change together. A binary blob
// is not converted between character sets, which is why its bytes can be compared on both
// connections, while NAME is converted.
constexpr char kCreateTable[] =
    "CREATE TABLE WINE_T (ID INTEGER NOT NULL PRIMARY KEY, PRICE DOUBLE PRECISION, "
    "NAME VARCHAR(40), SINCE DATE, NOTE BLOB SUB_TYPE BINARY)";

// Shows the bytes, since a console may garble text in either character set: an e with an acute
// accent is "E9 " in WIN1252 and "C3 A9 " in UTF8. The loop variable is unsigned because a
// negative char would be widened and print as FFFFFFE9, cut short by the buffer.
std::string hex(const std::string& bytes) {
    std::string out;
    char two[4];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02X ", c);
        out += two;
    }
    return out;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The id is itself the index into kPrices and kBlobLengths, without subtracting 1. Only the name
// is passed in, because its bytes alone depend on the connection's character set.
Row expectedRow(int id, const char* name) {
    return Row{id, kPrices[id], name, kDate, blobBytes(kBlobLengths[id])};
}

// The date calls take Windows' struct tm (nine ints); the Linux client's is longer, and
// writing that into this one would overrun it.
void checkDates(Checks& checks, const Client& client) {
    std::tm day{};
    // struct tm counts years from 1900 and months from 0, so 124 and 1 mean February 2024.
    day.tm_year = 124;
    day.tm_mon = 1;
    day.tm_mday = 29;
    ISC_DATE date = 0;
    client.isc_encode_sql_date(&day, &date);
    checks.expect(date == kDate, "isc_encode_sql_date(2024-02-29)", std::to_string(date));

    // The bytes after the structure catch an overrun. On 64-bit Linux glibc's struct tm has 56
    // bytes against 36 on Windows, so the 20 extra would fall within these 32.
    struct Guarded {
        std::tm tm;
        unsigned char after[32];
    } decoded;
    // Fills the date fields as well as the guard, so a call that writes nothing cannot pass with
    // leftover values.
    std::memset(&decoded, 0x5A, sizeof decoded);
    const ISC_DATE source = kDate;
    client.isc_decode_sql_date(&source, &decoded.tm);
    const std::tm& t = decoded.tm;
    // Weekdays count from Sunday as 0, and days of the year from 0: 31 days of January and 28 of
    // February come before the 29th, giving 59.
    checks.expect(
        t.tm_year == 124 && t.tm_mon == 1 && t.tm_mday == 29 && t.tm_wday == 4 && t.tm_yday == 59,
        "isc_decode_sql_date gives 2024-02-29, a Thursday, day 59 of the year",
        std::to_string(t.tm_year) + "-" + std::to_string(t.tm_mon) + "-" +
            std::to_string(t.tm_mday) + " wday " + std::to_string(t.tm_wday) + " yday " +
            std::to_string(t.tm_yday));
    bool untouched = true;
    for (unsigned char c : decoded.after) untouched = untouched && c == 0x5A;
    checks.expect(untouched, "isc_decode_sql_date writes no more than Windows' struct tm");
}

void checkWrongPassword(Checks& checks, const Client& client, const std::string& where,
                        const std::string& user, const std::string& password) {
    Session session(client);
    // Adding to the real password makes it wrong whatever it is, while the user and database stay
    // right, so the login is the only thing that can be refused.
    const bool attached = session.attach(where, user, password + "Wr0ngX", "UTF8");
    checks.expect(!attached && *session.db() == 0, "a wrong password does not attach");
    checks.expect(contains(session.error(), "Your user name and password are not defined"),
                  "a wrong password fails with Firebird's text", session.error());
}

// Both rows as this connection's character set gives them: `name` for each.
void checkRows(Checks& checks, Session& session, const char* charset, const char* name) {
    const std::string on = std::string(" (") + charset + " connection)";
    isc_tr_handle tr = 0;
    // Everything below needs this transaction, so without it the function ends after one failed
    // check.
    if (!checks.expect(session.start(tr), "a transaction starts" + on, session.error())) return;
    const auto rows = session.rows(&tr);
    // The second check runs only if the first passed, so rows is not dereferenced when empty, and
    // the loop can rely on two rows.
    if (checks.expect(rows.has_value(), "the rows read back" + on, session.error()) &&
        checks.expect(rows->size() == 2, "two rows" + on, std::to_string(rows->size()))) {
        for (int id : {kRowWin1252, kRowUtf8}) {
            // The rows come ordered by ID and the ids start at 1, so row 2 is at index 1.
            const Row& got = (*rows)[static_cast<std::size_t>(id - 1)];
            // The same name is expected for both rows, though each was written in another
            // character set: the server converts stored text to that of the reading connection.
            const Row want = expectedRow(id, name);
            const std::string row = " of row " + std::to_string(id) + on;
            checks.expect(got.id == want.id, "the integer" + row, std::to_string(got.id));
            // Exact comparison is right here, because the double travels in binary both ways and
            // is not rounded through text.
            checks.expect(got.price == want.price, "the double" + row, std::to_string(got.price));
            checks.expect(got.name == want.name, "the text" + row,
                          hex(got.name) + "instead of " + hex(want.name));
            checks.expect(got.date == want.date, "the date" + row, std::to_string(got.date));
            checks.expect(got.blob == want.blob, "the blob" + row,
                          std::to_string(got.blob.size()) + " bytes");
        }
    }
    checks.expect(session.statementType(&tr, "SELECT ID FROM WINE_T") == isc_info_sql_stmt_select,
                  "isc_dsql_sql_info gives a select's type" + on, session.error());
    // The statement is prepared and never executed, so no row is touched.
    checks.expect(
        session.statementType(&tr, "DELETE FROM WINE_T WHERE ID = 0") == isc_info_sql_stmt_delete,
        "isc_dsql_sql_info gives a delete's type" + on, session.error());
    checks.expect(session.cancelBlob(&tr), "a blob is cancelled" + on, session.error());

    const bool refused = session.prepareFails(&tr, "SELECT * FROM NO_SUCH_TABLE");
    // A reference into the session, like the status read below: the next call that fails or clears
    // the error changes it. The checks on this refusal must therefore come before the rollback and
    // the read-only transaction.
    const std::string& text = session.error();
    checks.expect(refused, "a statement on a missing table is refused" + on);
    checks.expect(contains(text, "Table unknown") && contains(text, "NO_SUCH_TABLE"),
                  "fb_interpret gives Firebird's text" + on, text);
    const Client& client = session.client();
    checks.expect(client.isc_sqlcode(session.status()) == -204, "isc_sqlcode is -204" + on);
    // The size covers the five characters of a state and the closing null.
    char sqlstate[FB_SQLSTATE_SIZE] = {};
    client.fb_sqlstate(sqlstate, session.status());
    checks.expect(std::string(sqlstate) == "42S02", "fb_sqlstate is 42S02" + on, sqlstate);
    checks.expect(session.rollback(tr), "the transaction rolls back" + on, session.error());

    // The parameters reach the client through isc_start_transaction's variable list.
    isc_tr_handle reading = 0;
    if (checks.expect(session.start(reading, kReadTpb), "a read-only transaction starts" + on,
                      session.error())) {
        // Success here means that execute fails, so the negation comes first, and error() then
        // holds the refusal that the next check reads.
        checks.expect(!session.execute(&reading, "DELETE FROM WINE_T"),
                      "a read-only transaction refuses a write" + on);
        checks.expect(contains(session.error(), "read-only transaction"),
                      "the refusal says why" + on, session.error());
        session.rollback(reading);
    }
}

// The Windows build reads on several threads at once; each thread's calls run on its own
// thread on the Linux side too.
void checkThreads(Checks& checks, const Client& client, const std::string& where,
                  const std::string& user, const std::string& password) {
    constexpr int kThreads = 4;
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed. An empty string means no problem.
    std::vector<std::string> problems(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop goes on changing it; the rest is captured by reference and
        // stays alive until the join below.
        threads.emplace_back([&, t] {
            // Each thread has its own session, and so its own attachment, status vector and error
            // text; only the client is shared.
            Session session(client);
            isc_tr_handle tr = 0;
            if (!session.attach(where, user, password, "UTF8") || !session.start(tr, kReadTpb)) {
                problems[t] = session.error();
                return;
            }
            for (int round = 0; round < 5 && problems[t].empty(); ++round) {
                const auto rows = session.rows(&tr);
                if (!rows || rows->size() != 2 || (*rows)[0].name != kNameUtf8)
                    problems[t] = "round " + std::to_string(round) + ": " + session.error();
            }
            session.rollback(tr);
        });
    }
    // The problems are read, and the check made, only after all threads have ended, which keeps
    // Checks on the main thread.
    for (std::thread& thread : threads) thread.join();
    std::string all;
    for (const std::string& problem : problems) all += problem;
    checks.expect(all.empty(), "four threads read at once", all);
}

// Runs the checks in the order they depend on each other: library, dates, login, table, rows,
// reading back. A failure that leaves nothing to work with ends the run at once, while others are
// counted and the run goes on. The database must not contain WINE_T yet, or creating it fails.
int run(const std::string& where, const std::string& user, const std::string& password) {
    Checks checks;
    Client client;
    std::string problem;
    if (!checks.expect(loadClient(client, problem), "fbclient.dll loads with every function",
                       problem))
        return checks.finish();
    checkDates(checks, client);
    checkWrongPassword(checks, client, where, user, password);

    // Declared after client, so they are destroyed before it: a session keeps a reference to the
    // client and may still detach through it.
    Session win1252(client);
    Session utf8(client);
    if (!checks.expect(win1252.attach(where, user, password, "WIN1252"), "attaches in WIN1252",
                       win1252.error()) ||
        !checks.expect(utf8.attach(where, user, password, "UTF8"), "attaches in UTF8",
                       utf8.error()))
        return checks.finish();
    checks.expect(win1252.ping(), "fb_ping answers", win1252.error());

    // The table is committed in a transaction of its own, since the other attachment can prepare
    // statements on it only after the commit. The chain stops at the first failure, whose text
    // stays in error().
    isc_tr_handle ddl = 0;
    if (!checks.expect(
            win1252.start(ddl) && win1252.execute(&ddl, kCreateTable) && win1252.commit(ddl),
            "the table is created", win1252.error()))
        return checks.finish();

    // One transaction over both attachments: isc_start_transaction's variable list.
    isc_tr_handle both = 0;
    // This transaction belongs to neither session, so its calls report into a status vector of
    // their own.
    ISC_STATUS_ARRAY status{};
    const auto tpbLength = static_cast<short>(sizeof kWriteTpb);
    if (!checks.expect(
            client.isc_start_transaction(status, &both, 2, win1252.db(), tpbLength, kWriteTpb,
                                         utf8.db(), tpbLength, kWriteTpb) == 0,
            "a transaction starts over two attachments", errorText(client, status)))
        return checks.finish();
    // Each session inserts its row with the shared handle, and the single commit below makes both
    // rows visible together. checkRows reads in new transactions, so it must come after that
    // commit.
    checks.expect(win1252.insert(&both, expectedRow(kRowWin1252, kNameWin1252)),
                  "row 1 is written in WIN1252", win1252.error());
    checks.expect(utf8.insert(&both, expectedRow(kRowUtf8, kNameUtf8)), "row 2 is written in UTF8",
                  utf8.error());
    checks.expect(client.isc_commit_transaction(status, &both) == 0,
                  "the transaction over two attachments commits", errorText(client, status));

    checkRows(checks, win1252, "WIN1252", kNameWin1252);
    checkRows(checks, utf8, "UTF8", kNameUtf8);
    checkThreads(checks, client, where, user, password);
    // Detaching here, and not in the destructor, lets the result be checked. The handle is then 0,
    // so the destructor does not detach again.
    checks.expect(win1252.detach() && *win1252.db() == 0, "detaches", win1252.error());
    checks.expect(utf8.detach() && *utf8.db() == 0, "detaches", utf8.error());
    return checks.finish();
}

}  // namespace
}  // namespace valtriq::winetest

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HOST:PATH\n", argv[0]);
        // Status 2 means that the program was called wrongly or lacks its login, as distinct from
        // 1 for failed checks.
        return 2;
    }
    const char* user = std::getenv("VALTRIQ_TEST_FB_USER");
    const char* password = std::getenv("VALTRIQ_TEST_FB_PASSWORD");
    if (user == nullptr || password == nullptr) {
        std::fprintf(stderr, "VALTRIQ_TEST_FB_USER and VALTRIQ_TEST_FB_PASSWORD are not set\n");
        return 2;
    }
    return valtriq::winetest::run(argv[1], user, password);
}
