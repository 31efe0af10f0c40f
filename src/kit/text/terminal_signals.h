#pragma once

#include <termios.h>

#include <list>
#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/signal_action.h"

namespace kpt::kit {

// What gives a terminal back to its user: its earlier line settings, and the bytes that undo the program's modes.
struct TerminalRescue {
  int descriptor = -1;
  termios settings{};
  std::string bytes;
};

// Catches the signals that concern a terminal. Those that the program can act on are kept for the event loop; on the
// others, and on exit(), the terminal is rescued before the process ends. Only one may exist at a time.
class TerminalSignals {
 public:
  TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;
  ~TerminalSignals();

  // Null while the terminal is not in the program's hands.
  void SetRescue(const TerminalRescue* rescue);

  // SIGTERM, SIGHUP, SIGWINCH, SIGTSTP or SIGCONT. The descriptor is readable while there is one to take.
  std::optional<int> Take();
  int PollDescriptor() const { return readEnd_.Number(); }

 private:
  platform::Descriptor readEnd_;
  platform::Descriptor writeEnd_;
  std::string handlerStack_;  // So that even an overflow of the stack is survived for long enough.
  stack_t previousStack_{};
  std::list<platform::SignalAction> actions_;
};

}  // namespace kpt::kit
