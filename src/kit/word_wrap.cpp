#include "kit/word_wrap.h"

#include <algorithm>

#include "kit/unicode.h"

namespace kpt::kit {
namespace {

void WrapParagraph(std::u32string_view rest, std::size_t width, std::vector<std::string>& lines) {
  do {
    std::size_t length = std::min(rest.size(), width);
    if (rest.size() > width) {
      const std::size_t blank = rest.rfind(U' ', width);
      const std::size_t slash = rest.rfind(U'/', width - 1);
      if (blank != std::u32string_view::npos && blank > rest.find_first_not_of(U' ')) {
        length = blank;
      } else if (slash != std::u32string_view::npos && slash > 0) {
        length = slash + 1;  // A long path breaks after one of its slashes.
      }
    }
    lines.push_back(ToUtf8(rest.substr(0, length)));
    rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
  } while (!rest.empty());
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
  std::u32string codes = FromUtf8(text);
  std::erase(codes, U'\r');
  std::ranges::replace(codes, U'\t', U' ');
  std::vector<std::string> lines;
  for (std::u32string_view rest = codes; !rest.empty();) {
    const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
    WrapParagraph(paragraph, static_cast<std::size_t>(std::max(1, width)), lines);
    rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
  }
  return lines;
}

std::string Abridge(std::string_view text, int width) {
  constexpr std::u32string_view Dots = U"...";
  std::u32string codes = FromUtf8(text);
  const int kept = width - static_cast<int>(Dots.size());
  if (std::ssize(codes) > width && kept > 0) codes.replace(kept / 3, codes.size() - kept, Dots);
  return ToUtf8(codes);
}

}  // namespace kpt::kit
