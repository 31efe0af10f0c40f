#pragma once

#include <string>
#include <string_view>

namespace kpt {

// The way to the user for code that has no window of its own.
class Messenger {
 public:
  virtual ~Messenger() = default;

  // Shows the text and returns when it has been acknowledged.
  virtual void Report(std::string_view text) = 0;
  // The same with a Cancel button, which closes the message just as OK does.
  virtual void ReportWithCancel(std::string_view text) { Report(text); }

  // Has the text shown once the event in hand is done with; showing it clears ProgramState::messagePending.
  virtual void QueueFieldError(std::string text) = 0;
};

}  // namespace kpt
