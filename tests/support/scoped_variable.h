#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/environment.h"

namespace kpt::test {

// Sets an environment variable, or unsets it, for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)), previous_(platform::EnvironmentVariable(name_)) {
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(previous_); }

 private:
  void Set(const std::optional<std::string>& value) const {
    value ? setenv(name_.c_str(), value->c_str(), 1) : unsetenv(name_.c_str());
  }

  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace kpt::test
