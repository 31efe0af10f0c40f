/*
 * Splits the help file into topics of a title and a body. IndexTopics first makes the line ends
 * uniform, then cuts the text at the markers and has ReadTopic shape each piece.
 */
#include "frame/help/help_file.h"

#include <algorithm>

namespace kpt {
namespace {

constexpr std::size_t LongestTitle = 255;
constexpr std::string_view LineEnd = "\r\n";

std::string WithFullLineEnds(std::string_view file) {
  std::string text;
  for (const char character : file) {
    if (character == '\n') {
      text += LineEnd;
    } else if (character != '\r') {
      text += character;
    }
  }
  return text;
}

HelpTopic ReadTopic(std::string_view text) {
  const std::string_view title = text.substr(0, text.find_first_of(LineEnd));
  // Skips the whole title, even the part beyond 255 characters that is cut off below. The minimum
  // covers a topic without a line end.
  std::string body(text.substr(std::min(title.size() + LineEnd.size(), text.size())));
  std::erase(body, '\r');
  // Must come before the next step, or the forced breaks would turn into blanks as well.
  std::ranges::replace(body, '\n', ' ');
  std::ranges::replace(body, ForcedBreak, '\n');
  return {std::string(title.substr(0, LongestTitle)), std::move(body)};
}

}  // namespace

std::vector<HelpTopic> IndexTopics(std::string_view file, int mostTopics) {
  const std::string whole = WithFullLineEnds(file);
  const std::string_view text = whole;
  std::vector<HelpTopic> topics;
  std::size_t marker = text.find(TopicMarker);
  while (marker != std::string_view::npos && std::ssize(topics) < mostTopics) {
    const std::size_t start = marker + TopicMarker.size();
    // Only blanks and line ends follow the closing marker, so it begins no topic.
    if (text.find_first_not_of(" \r\n", start) == std::string_view::npos) break;
    marker = text.find(TopicMarker, start);
    // The last characters of the file count as the closing marker, whatever they are.
    const std::size_t end = std::min(marker, text.size() - TopicMarker.size());
    // In a file of just "---A", start is 3 and end is 1; the maximum makes that an empty topic
    // instead of a negative length.
    topics.push_back(ReadTopic(text.substr(start, std::max(start, end) - start)));
  }
  return topics;
}

}  // namespace kpt
