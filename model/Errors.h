#pragma once
// Errors that reach the error handler carry a type name for the error log.

#include <stdexcept>
#include <string>

namespace valtriq {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    virtual const char* typeName() const noexcept { return "Exception"; }
};

// A text that should have been a number.
class ConvertError : public Error {
  public:
    using Error::Error;
    const char* typeName() const noexcept override { return "EConvertError"; }
};

// A division by zero in a calculation step.
class ZeroDivide : public Error {
  public:
    ZeroDivide() : Error("Floating point division by zero") {}
    const char* typeName() const noexcept override { return "EZeroDivide"; }
};

// Checked division: fails as the host's floating-point unit does on a zero divisor.
inline double divide(double numerator, double denominator) {
    if (denominator == 0.0) throw ZeroDivide();
    return numerator / denominator;
}

// The name of an error's type as the log shows it.
std::string errorTypeName(const std::exception& e);

}  // namespace valtriq
