/*
 * Joins, splits and normalizes paths through std::filesystem, and matches names against wildcard
 * patterns with a matcher of its own. It all works on text alone, so a ".." after a symbolic link
 * is resolved without regard to where the link leads.
 */
#include "platform/paths.h"

#include <filesystem>

#include "platform/text.h"

namespace kpt::platform {
namespace {

// On a mismatch only the latest '*' need take one more character, which keeps the work quadratic at worst.
bool MatchesWildcards(std::string_view name, std::string_view pattern) {
  std::size_t inName = 0;
  std::size_t inPattern = 0;
  std::size_t afterStar = 0;
  std::size_t endOfStarMatch = 0;
  while (inName < name.size()) {
    const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
    if (wanted == '*') {
      // A star first matches nothing. The position behind it is at least 1, so 0 can mean that no
      // star has been seen.
      afterStar = ++inPattern;
      endOfStarMatch = inName;
    } else if (wanted == '?' || ToUpper(wanted) == ToUpper(name[inName])) {
      ++inPattern;
      ++inName;
    } else if (afterStar != 0) {
      // With "aab" and "*ab", the 'b' fails on the second 'a'; the star then takes the first 'a'
      // and matching resumes at "ab".
      inPattern = afterStar;
      inName = ++endOfStarMatch;
    } else {
      return false;
    }
  }
  // The name is used up, so the rest of the pattern may hold only stars.
  return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

}  // namespace

std::string JoinPath(std::string_view directory, std::string_view name) {
  return std::filesystem::path(directory) / name;
}

std::string NormalPath(std::string_view path) {
  // Normalizing "/a/b/.." leaves "/a/", hence the loop below, which spares a lone "/".
  std::string normal = std::filesystem::path(path).lexically_normal();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string DirectoryOf(std::string_view path) { return std::filesystem::path(path).parent_path(); }

std::string FileNameOf(std::string_view path) { return std::filesystem::path(path).filename(); }

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  constexpr std::string_view AnyExtension = ".*";
  if (pattern.ends_with(AnyExtension) && name.find('.') == std::string_view::npos) {
    // "README" against "*.*" is thus matched with "*".
    pattern.remove_suffix(AnyExtension.size());
  }
  return MatchesWildcards(name, pattern);
}

}  // namespace kpt::platform
