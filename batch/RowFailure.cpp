/*
 * Builds the message for a failed batch row and throws it again inside the window's dispatch, so
 * the text gains the row's number and code while the kind of error is kept.
 */
#include "batch/RowFailure.h"

#include "hostdb/Database.h"
#include "workbench/form/FormContext.h"

namespace valtriq::batch {

std::string RowFailureText(std::size_t row, long long code, const std::string& what) {
    return "Erro no registro " + std::to_string(row + 1) + " (código " + std::to_string(code) +
           "): " + what;
}

void ReportRowFailure(FormContext& f, std::size_t row, long long code,
                      const std::exception& error) {
    const std::string text = RowFailureText(row, code, error.what());
    // Through the window's own error boundary, to whatever handles its errors.
    f.w.dispatch([&] {
        // The SQL and gds codes are copied along, because a handler that tests them would find
        // none in a RowFailure.
        if (const auto* database = dynamic_cast<const hostdb::DatabaseError*>(&error))
            throw hostdb::DatabaseError(text, database->sqlCode(), database->gdsCodes());
        throw RowFailure(text, errorTypeName(error));
    });
}

}  // namespace valtriq::batch
