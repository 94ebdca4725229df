#pragma once
// An environment variable set (or removed) for the life of a test, and put back after.

#include <optional>
#include <string>

namespace valtriq::test {

class ScopedEnvironment {
  public:
    // value nullopt: the variable is removed. UTF-8.
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Sets or removes a variable of this process; the value is UTF-8 (on Windows it is set wide,
// in the system's environment as well as the C runtime's, so that both ways of reading it
// agree).
void setEnvironment(const std::string& name, const std::optional<std::string>& value);

}  // namespace valtriq::test
