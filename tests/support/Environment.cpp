#include "tests/support/Environment.h"

#include <cstdlib>

namespace valtriq::test {

void setEnvironment(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // _putenv_s also sets the variable for the process, as GetEnvironmentVariable reads it;
    // an empty value removes it.
    _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) previous_ = old;
    setEnvironment(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    setEnvironment(name_, previous_);
}

}  // namespace valtriq::test
