#pragma once
// Firebird's status vector turned into a DatabaseError with Firebird's own text.

#include <ibase.h>

#include <string>
#include <vector>

namespace valtriq::hostdb {

// Every line fb_interpret gives for the status, joined by "\n".
std::string statusText(const ISC_STATUS* status);
// Every error code of the status, in its order (the primary one first).
std::vector<long> statusCodes(const ISC_STATUS* status);
// Throws a DatabaseError when the status holds an error.
void check(const ISC_STATUS* status);
[[noreturn]] void throwStatus(const ISC_STATUS* status);
[[noreturn]] void throwNotConnected();

}  // namespace valtriq::hostdb
