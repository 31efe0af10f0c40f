#include "kit/caption.h"

#include "kit/unicode.h"
#include "platform/text.h"

namespace kpt::kit {
namespace {

bool IsMark(char c) { return c == '~' || c == '&'; }
char32_t Folded(char32_t code) { return code >= U'a' && code <= U'z' ? code - U'a' + U'A' : code; }

}  // namespace

Caption Caption::Parse(std::string_view marked) {
  for (std::size_t i = 0; i + 1 < marked.size(); ++i) {
    const char next = marked[i + 1];
    if (IsMark(marked[i]) && (IsDigit(next) || IsUpper(ToUpper(next)))) {
      const std::string_view before = marked.substr(0, i);
      return {FromUtf8(before) + FromUtf8(marked.substr(i + 1)), TextWidth(before)};
    }
  }
  return {FromUtf8(marked)};
}

bool Caption::Answers(Key key) const {
  return hotKey && !key.ctrl && Folded(key.code) == Folded(text[static_cast<std::size_t>(*hotKey)]);
}

}  // namespace kpt::kit
