#pragma once

#include <string>
#include <string_view>

#include "frame/help/help_file.h"
#include "services/services.h"

namespace kpt {

class FI_LIST;

// Answers the help key, for as long as it lives, from the help file beside the program. The file is read only when a
// topic is asked for.
class SY_HELP {
 public:
  SY_HELP(Services& services, const FI_LIST& db, int mostTopics);
  SY_HELP(const SY_HELP&) = delete;
  SY_HELP& operator=(const SY_HELP&) = delete;
  ~SY_HELP();

  void ShowTopic(int number);

  // Replaces each macro, with its quotes and the character after them, by its value. The text never grows: what
  // goes beyond its former length is cut off.
  static std::string ExpandMacros(std::string_view text, const FI_LIST& db);

 private:
  HelpTopic ReadTopic(int number) const;

  Services& services_;
  const FI_LIST& db_;
  int mostTopics_;
  kit::WindowId window_ = kit::WindowId::None;
};

}  // namespace kpt
