/*
 * Cuts a text into views of its lines, which copy nothing and so are valid only while the text's
 * buffer is.
 */
#include "services/lines.h"

#include <algorithm>

namespace kpt {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // A last line without LF has no end to skip, so the step stops at the end of the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace kpt
