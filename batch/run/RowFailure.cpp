/*
 * Puts a row's number and code before an error's text and hands it to the window's error handling.
 * An error that ends the run is thrown anew inside the window's dispatch, while RowErrors replaces
 * the window's handler for one row and collects what is reported meanwhile.
 */
#include "batch/run/RowFailure.h"

#include "hostdb/Database.h"
#include "workbench/ErrorLog.h"
#include "workbench/form/FormContext.h"

namespace valtriq::batch {

std::string RowFailureText(std::size_t row, long long code, const std::string& what) {
    return "Erro no registro " + std::to_string(row + 1) + " (código " + std::to_string(code) +
           "): " + what;
}

namespace {

// The error again, its text naming the row; a database error stays one.
[[noreturn]] void rethrowNamed(std::size_t row, long long code, const std::exception& error) {
    const std::string text = RowFailureText(row, code, error.what());
    if (const auto* database = dynamic_cast<const hostdb::DatabaseError*>(&error))
        throw hostdb::DatabaseError(text, database->sqlCode(), database->gdsCodes());
    throw RowFailure(text, errorTypeName(error));
}

}  // namespace

void ReportRowFailure(FormContext& f, std::size_t row, long long code,
                      const std::exception& error) {
    // Through the window's own error boundary, to whatever handles its errors.
    f.w.dispatch([&] { rethrowNamed(row, code, error); });
}

RowErrors::RowErrors(FormContext& f, std::size_t row, long long code, bool kept,
                     std::vector<std::string>& errors)
    : f_(f), row_(row), code_(code), kept_(kept), errors_(errors), outer_(f.w.errorHandler()) {
    // outer_ was read in the initialiser list, before this replaces the handler. The lambda holds
    // `this`, so the object must stay where it is.
    f_.w.setErrorHandler([this](const std::exception& e) { reported(e); });
}

RowErrors::~RowErrors() {
    f_.w.setErrorHandler(outer_);
}

void RowErrors::reported(const std::exception& error) {
    // Kept without the row's name, whichever way it is reported below.
    errors_.push_back(error.what());
    const bool database = dynamic_cast<const hostdb::DatabaseError*>(&error) != nullptr;
    if (kept_ && !database) {
        LogError(f_.logFolder(), ErrorRecord{RowFailureText(row_, code_, error.what()),
                                             errorTypeName(error), f_.w.focused(), f_.Caption});
        return;
    }
    if (!outer_) return;
    try {
        // Thrown just to be caught here, so that one function decides the error's type for both
        // ways of reporting.
        rethrowNamed(row_, code_, error);
    } catch (const std::exception& named) {
        outer_(named);
    }
}

}  // namespace valtriq::batch
