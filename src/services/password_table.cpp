/*
 * Loads the password file into a list of levels and hashes, and finds the level of an entry by
 * trying it against each hash in the order of the file.
 */
#include "services/password_table.h"

#include "platform/files.h"
#include "platform/password.h"
#include "platform/text.h"
#include "services/lines.h"

namespace kpt {

std::optional<PasswordTable> PasswordTable::Read(const std::string& path) {
  const platform::FileContent file = platform::ReadFile(path);
  if (file.error) return std::nullopt;

  PasswordTable table;
  for (const std::string_view line : SplitLines(file.bytes)) {
    if (line.empty()) continue;
    const int level = line.front() - '0';
    // The blank must be the second character, so a level has one digit: "3 " and a hash gives
    // level 3, while a line beginning "12 " fails the whole file. This also makes sure that the
    // line is long enough for the cut at 2.
    if (level < 0 || level > HighestLevel || line.find(' ') != 1) return std::nullopt;
    const std::string_view hash = line.substr(2);
    if (!platform::IsPasswordHash(hash)) return std::nullopt;
    table.entries_.push_back({level, std::string(hash)});
  }
  return table;
}

std::optional<int> PasswordTable::LevelOf(std::string_view password) const {
  for (const Entry& entry : entries_) {
    // The hashes are of upper-case passwords, hence the conversion; the first match decides.
    if (platform::PasswordMatches(ToUpper(password), entry.hash)) return entry.level;
  }
  return std::nullopt;
}

}  // namespace kpt
