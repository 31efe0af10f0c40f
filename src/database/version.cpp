/*
 * Converts versions to and from their four-digit text, and reaches the versions kept as state in
 * the field list.
 */
#include "database/version.h"

#include <algorithm>

#include "fields/fi_list.h"
#include "platform/text.h"

namespace kpt {

std::optional<Version> Version::Parse(std::string_view text) {
  const std::string_view digits = text.substr(0, 4);
  if (digits.size() < 4 || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  // "0320" gives 3 and 20; whatever follows the fourth digit is ignored.
  const auto pair = [digits](int at) { return (digits[at] - '0') * 10 + (digits[at + 1] - '0'); };
  return Version{pair(0), pair(2)};
}

std::string Version::ToText() const { return Format("%02d%02d", major, minor); }

DatabaseVersions& VersionsOf(FI_LIST& db) { return db.State<DatabaseVersions>(); }

}  // namespace kpt
