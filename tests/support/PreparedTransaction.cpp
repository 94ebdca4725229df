/*
 * Runs a helper program through the shell, with a temporary lock folder that lasts until the
 * helper has ended, and turns its output into a transaction number or an exception.
 */
#include "tests/support/PreparedTransaction.h"

#include <stdexcept>

#include "tests/support/CommandOutput.h"
#include "tests/support/TempDir.h"

namespace valtriq::test {

std::int64_t leavePrepared(const std::string& database, const std::string& sql) {
    const TempDir lock;
    const CommandOutput out =
        runCommand("FIREBIRD_LOCK='" + lock.path().string() + "' '" VALTRIQ_PREPARE_HELPER "' '" +
                   database + "' \"" + sql + "\" 2>&1");
    if (out.status != 0) throw std::runtime_error("the prepare helper failed: " + out.text);
    // Output that does not begin with a number makes stoll throw.
    return std::stoll(out.text);
}

}  // namespace valtriq::test
