#pragma once
// The error that ends a run at one of its rows, reported as the workbench reports errors
// (logged, then shown) with the row's number and code before the error's own text.

#include <cstddef>
#include <exception>
#include <string>

#include "model/Errors.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::batch {

// Keeps the kind of the error it stands for, so the log names the kind that happened.
class RowFailure : public Error {
  public:
    RowFailure(const std::string& message, std::string typeName)
        : Error(message), typeName_(std::move(typeName)) {}
    const char* typeName() const noexcept override { return typeName_.c_str(); }

  private:
    std::string typeName_;
};

// "Erro no registro 7 (código 1000007): " and the error's text; `row` is the list index.
std::string RowFailureText(std::size_t row, long long code, const std::string& what);

// Handed to the main window's error handler, as an error escaping one of its handlers is
// (the workbench logs and shows it). A database error stays one (a lost lock still
// reconnects the main connection).
void ReportRowFailure(FormContext& f, std::size_t row, long long code, const std::exception& error);

}  // namespace valtriq::batch
