#include "help_compiler/help_texts.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <sstream>

#include "frame/help/macro_evaluator.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/lines.h"

namespace kpt::help {
namespace {

using Lines = std::span<const std::string_view>;
using Texts = std::map<std::string, HelpTopic, std::less<>>;

constexpr std::string_view HeadingMark = "=== ";

bool IsHeading(std::string_view line) { return line.starts_with(HeadingMark); }

// What would not come out of the help window as it was written, or null.
const char* FindMistake(std::string_view line) {
  if (line.find(TopicMarker) != std::string_view::npos) return "three hyphens would begin a new topic";
  if (line.find(ForcedBreak) != std::string_view::npos) return "a backslash would break the line";
  bool inMacro = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] != MacroQuote) continue;
    inMacro = !inMacro;
    if (!inMacro && at + 1 < line.size() && line[at + 1] != ' ') return "a macro swallows the character after it";
  }
  return inMacro ? "a macro is not closed on its line" : nullptr;
}

// Breaks stand at the start of a line, as the line end after one would show as a blank.
std::string ToBody(Lines lines) {
  std::string body;
  std::size_t breaks = 0;
  for (const std::string_view line : lines) {
    const std::size_t ownLine = line.starts_with(' ') ? 1 : 0;
    if (line.empty()) {
      breaks = 2;
      continue;
    }
    if (!body.empty()) body.append(std::max(breaks, ownLine), ForcedBreak);
    body.append(line).append(line.ends_with(MacroQuote) ? " \n" : "\n");
    breaks = ownLine;
  }
  return body;
}

void ReadText(Lines lines, const std::string& path, Texts& texts, Problems& problems) {
  const auto complain = [&](std::string_view what) {
    problems.push_back(path + ": " + std::string(lines.front()) + ": " + std::string(what));
  };
  const std::string body = lines.size() > 2 && lines[2].empty() ? ToBody(lines.subspan(2)) : "";
  if (!IsHeading(lines.front()) || body.empty() || lines[1].empty()) {
    return complain("a text has a heading, a title, a blank line and a body");
  }
  for (const std::string_view line : lines) {
    if (const char* mistake = FindMistake(line)) complain(mistake);
  }
  std::istringstream identifiers(std::string(lines.front().substr(HeadingMark.size())));
  for (std::string identifier; identifiers >> identifier;) {
    if (!texts.insert({identifier, {std::string(lines[1]), body}}).second) complain(identifier + " has a text already");
  }
}

void ReadTexts(const std::string& path, Texts& texts, Problems& problems) {
  const platform::FileContent file = platform::ReadFile(path);
  if (file.error) problems.push_back(path + ": " + file.error.message());
  const std::vector<std::string_view> lines = SplitLines(file.bytes);
  for (auto first = lines.begin(); first != lines.end();) {
    const auto next = std::find_if(std::next(first), lines.end(), IsHeading);
    ReadText({first, next}, path, texts, problems);
    first = next;
  }
}

}  // namespace

void HelpTexts::AddFolder(const std::string& path, Problems& problems) {
  const platform::DirectoryListing listing = platform::ListDirectory(path);
  if (listing.error) problems.push_back(path + ": " + listing.error.message());
  Texts added;
  for (const std::string& name : listing.files) {
    if (name.ends_with(".txt")) ReadTexts(platform::JoinPath(path, name), added, problems);
  }
  added.merge(texts_);
  texts_ = std::move(added);
}

const HelpTopic* HelpTexts::Find(std::string_view identifier) const {
  const auto found = texts_.find(identifier);
  return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace kpt::help
