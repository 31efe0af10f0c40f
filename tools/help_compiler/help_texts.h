#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/help/help_file.h"

namespace kpt::help {

using Problems = std::vector<std::string>;

// The help texts as they are written, by the identifiers of the fields that they serve:
//
//   === identifier identifier
//   Title
//
//   Paragraphs, parted by blank lines.
//     A line that begins with a blank stays a line of its own.
class HelpTexts {
 public:
  // Reads every .txt file. Its texts override those of the folders read before.
  void AddFolder(const std::string& path, Problems& problems);

  // The body is in the notation of the help file. Null if there is no such text.
  const HelpTopic* Find(std::string_view identifier) const;

 private:
  std::map<std::string, HelpTopic, std::less<>> texts_;
};

}  // namespace kpt::help
