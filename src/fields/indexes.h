#pragma once

#include <algorithm>

namespace kpt {

// The numbers from `first` up to, but without, `end`, for a range-based loop.
class Indexes {
 public:
  struct Iterator {
    int index;

    constexpr int operator*() const { return index; }
    constexpr Iterator& operator++() {
      ++index;
      return *this;
    }
    friend constexpr bool operator==(Iterator, Iterator) = default;
  };

  constexpr explicit Indexes(int end) : Indexes(0, end) {}
  constexpr Indexes(int first, int end) : first_(first), end_(std::max(first, end)) {}

  constexpr Iterator begin() const { return {first_}; }
  constexpr Iterator end() const { return {end_}; }

 private:
  int first_;
  int end_;
};

}  // namespace kpt
