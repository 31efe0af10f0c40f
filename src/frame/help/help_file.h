// The help file. A topic begins with "---" and its title, and runs to the next "---"; one more closes the file. Within
// a topic the lines flow together, and a backslash breaks the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kpt {

inline constexpr std::string_view TopicMarker = "---";
inline constexpr char ForcedBreak = '\\';

// The topic on working the program, which also stands in for every topic that is missing.
inline constexpr int GeneralTopic = 1;

struct HelpTopic {
  std::string title;
  std::string body;  // With its macros still in it.

  friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

// Topic 1 comes first. Lines may end in LF or CR LF.
std::vector<HelpTopic> IndexTopics(std::string_view file, int mostTopics);

}  // namespace kpt
