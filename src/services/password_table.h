#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kpt {

// The passwords of a program. Their file has a line for each: the access level that it gives, a blank, and the hash of
// the password in upper case.
class PasswordTable {
 public:
  static constexpr int LongestPassword = 12;
  static constexpr int HighestLevel = 7;

  // Nothing for a file that is missing or has a damaged line.
  static std::optional<PasswordTable> Read(const std::string& path);

  bool IsEmpty() const { return entries_.empty(); }
  // Case does not count.
  std::optional<int> LevelOf(std::string_view password) const;

 private:
  struct Entry {
    int level;
    std::string hash;
  };

  std::vector<Entry> entries_;
};

}  // namespace kpt
