/*
 * Turns Firebird's status vector into a DatabaseError carrying its text, SQL code and error codes.
 * Code that already knows a call failed uses throwStatus directly, while check first looks in the
 * vector; lostLock then judges the error by the collected codes.
 */
#include "hostdb/Status.h"

#include <algorithm>
#include <vector>

#include "hostdb/Client.h"
#include "hostdb/Database.h"

namespace valtriq::hostdb {

std::vector<long> statusCodes(const ISC_STATUS* status) {
    // (kind, value) pairs up to the end mark; a counted string takes one slot more.
    std::vector<long> codes;
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_gds) codes.push_back(static_cast<long>(*p));
        // For gds, code, cstring, length, pointer, end, this collects the code, then skips length
        // and pointer together.
        p += kind == isc_arg_cstring ? 2 : 1;
    }
    return codes;
}

bool DatabaseError::lostLock() const {
    return std::any_of(gdsCodes_.begin(), gdsCodes_.end(), [](long code) {
        return code == isc_deadlock || code == isc_update_conflict;
    });
}

std::string statusText(const ISC_STATUS* status) {
    std::string text;
    const ISC_STATUS* cursor = status;
    char line[1024];
    while (client().fb_interpret(line, sizeof line, &cursor) > 0) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

void check(const ISC_STATUS* status) {
    // A successful call leaves 1 followed by 0, so the first slot alone proves nothing.
    if (status[0] == 1 && status[1] != 0) throwStatus(status);
}

void throwStatus(const ISC_STATUS* status) {
    throw DatabaseError(statusText(status), static_cast<long>(client().isc_sqlcode(status)),
                        statusCodes(status));
}

void throwNotConnected() {
    throw DatabaseError("Database not connected");
}

}  // namespace valtriq::hostdb
