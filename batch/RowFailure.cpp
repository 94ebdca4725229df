#include "batch/RowFailure.h"

#include "hostdb/Database.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

std::string RowFailureText(std::size_t row, long long code, const std::string& what) {
    return "Erro no registro " + std::to_string(row + 1) + " (código " + std::to_string(code) +
           "): " + what;
}

void ReportRowFailure(TFormPrincipal& f, std::size_t row, long long code,
                      const std::exception& error) {
    const std::string text = RowFailureText(row, code, error.what());
    if (const auto* database = dynamic_cast<const hostdb::DatabaseError*>(&error)) {
        f.HandleException(hostdb::DatabaseError(text, database->sqlCode(), database->gdsCodes()));
        return;
    }
    f.HandleException(RowFailure(text, errorTypeName(error)));
}

}  // namespace valtriq::batch
