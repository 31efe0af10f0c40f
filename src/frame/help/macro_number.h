#pragma once

#include <cstdint>
#include <string>

namespace kpt {

// The value of a help macro: an exact decimal that keeps the places which its divisions have given it. It saturates at
// 17 digits.
class MacroNumber {
 public:
  explicit MacroNumber(std::int32_t whole) : digits_(whole) {}

  // The operation is one of + - * and /. Dividing by nought changes nothing.
  void Apply(char operation, std::int32_t operand);
  std::string ToText() const;

 private:
  void Add(std::int64_t addend);
  void Divide(std::int64_t divisor);
  bool AddPlace();

  std::int64_t digits_;
  int places_ = 0;
};

}  // namespace kpt
