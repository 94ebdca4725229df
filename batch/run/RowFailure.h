#pragma once
// The error that ends a run at one of its rows, reported as the workbench reports errors
// (logged, then shown) with the row's number and code before the error's own text; and the
// errors the window reports while a row runs (a step of its calculation), which the row
// survives, told the same way and kept for the run's summary.

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/Window.h"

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

// While it lives, an error that reaches the window's error handler is the row's: its text is
// kept in `errors`, and it is reported named after the row ("Erro no registro 3 (código
// 5000001): ..."): to the handler it stands in for, or, when the run keeps the rows' boxes
// for its summary, only into the error log (a database error always goes on to the handler,
// which reconnects after a lost lock).
class RowErrors {
  public:
    RowErrors(FormContext& f, std::size_t row, long long code, bool kept,
              std::vector<std::string>& errors);
    ~RowErrors();
    RowErrors(const RowErrors&) = delete;
    RowErrors& operator=(const RowErrors&) = delete;

  private:
    void reported(const std::exception& error);

    FormContext& f_;
    std::size_t row_;
    long long code_;
    bool kept_;
    std::vector<std::string>& errors_;
    Window::ErrorHandler outer_;
};

}  // namespace valtriq::batch
