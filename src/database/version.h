#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kpt {

class FI_LIST;

// The layout generation of a radio's database. Version{3, 2} is 3.02, and comes before Version{3, 20}.
struct Version {
  int major = 0;
  int minor = 0;

  // Reads the four digits "MMmm" at the start of the text.
  static std::optional<Version> Parse(std::string_view text);
  std::string ToText() const;

  friend constexpr auto operator<=>(const Version&, const Version&) = default;
};

// A set of versions: From({5, 0}) | Between({3, 7}, {3, 19}). The default is every version.
class Gate {
 public:
  constexpr Gate() : Gate({0, 0}, Last) {}
  constexpr Gate(Version first, Version last) : ranges_{{{first, last}}} {}

  constexpr bool IsOpen(Version version) const {
    for (int i = 0; i < count_; ++i) {
      if (ranges_[i].first <= version && version <= ranges_[i].last) return true;
    }
    return false;
  }

  friend constexpr Gate operator|(Gate left, const Gate& right) {
    for (int i = 0; i < right.count_; ++i) left.ranges_.at(left.count_++) = right.ranges_[i];
    return left;
  }

  static constexpr Version Last{99, 99};

 private:
  struct Range {
    Version first;
    Version last;
  };

  std::array<Range, 3> ranges_;
  int count_ = 1;
};

// Both ends belong to the gate.
constexpr Gate Between(Version first, Version last) { return {first, last}; }
constexpr Gate From(Version first) { return {first, Gate::Last}; }
constexpr Gate UpTo(Version last) { return {{0, 0}, last}; }

// The versions that rules go by, kept in the field list.
struct DatabaseVersions {
  Version current;  // That of the radio or file being packed or unpacked; at other times the program's newest.
  Version asRead;   // That which the data came from; for a new database the newest.
};

DatabaseVersions& VersionsOf(FI_LIST& db);

}  // namespace kpt
