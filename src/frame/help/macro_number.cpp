/*
 * Does decimal arithmetic on a whole number of digits and a count of places: 3.25 is 325 with 2
 * places. Only division adds places; results are held within 17 digits either way.
 */
#include "frame/help/macro_number.h"

#include <algorithm>
#include <cstdlib>

#include "fields/scale.h"

namespace kpt {
namespace {

constexpr std::int64_t Largest = 99'999'999'999'999'999;
constexpr int MostPlaces = 17;
constexpr int PlacesOfUnevenDivision = 6;

// Tests by division first, so that the product itself can't overflow.
std::int64_t Multiply(std::int64_t left, std::int64_t right) {
  if (right == 0 || std::abs(left) <= Largest / std::abs(right)) return left * right;
  return (left < 0) == (right < 0) ? Largest : -Largest;
}

}  // namespace

void MacroNumber::Apply(char operation, std::int32_t operand) {
  switch (operation) {
    case '+': Add(operand); break;
    case '-': Add(-std::int64_t{operand}); break;
    case '*': digits_ = Multiply(digits_, operand); break;
    default: Divide(operand); break;
  }
}

std::string MacroNumber::ToText() const { return Scale{.exponent = places_, .decimals = places_}.ToText(digits_); }

void MacroNumber::Add(std::int64_t addend) {
  // Brings the addend to the same places: for 1.25 + 2, the 2 becomes 200 and the sum 325.
  for (int place = 0; place < places_; ++place) addend = Multiply(addend, 10);
  digits_ = std::clamp(digits_ + addend, -Largest, Largest);
}

// 7 / 2 goes to 70 / 2, giving 3.5; 1 / 3 stops at 0.3333333.
void MacroNumber::Divide(std::int64_t divisor) {
  if (divisor == 0 || digits_ == 0) return;
  while (std::abs(digits_) < std::abs(divisor) && AddPlace()) continue;
  for (int more = 0; more < PlacesOfUnevenDivision && digits_ % divisor != 0; ++more) AddPlace();
  digits_ /= divisor;
}

bool MacroNumber::AddPlace() {
  if (places_ == MostPlaces || std::abs(digits_) > Largest / 10) return false;
  digits_ *= 10;
  ++places_;
  return true;
}

}  // namespace kpt
