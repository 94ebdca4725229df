#include "hostdb/Status.h"

#include "hostdb/Database.h"

namespace valtriq::hostdb {

std::string statusText(const ISC_STATUS* status) {
    std::string text;
    const ISC_STATUS* cursor = status;
    char line[1024];
    while (fb_interpret(line, sizeof line, &cursor) > 0) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

void check(const ISC_STATUS* status) {
    if (status[0] == 1 && status[1] != 0) throwStatus(status);
}

void throwStatus(const ISC_STATUS* status) {
    throw DatabaseError(statusText(status), static_cast<long>(isc_sqlcode(status)),
                        static_cast<long>(status[1]));
}

void throwNotConnected() {
    throw DatabaseError("Database not connected");
}

}  // namespace valtriq::hostdb
