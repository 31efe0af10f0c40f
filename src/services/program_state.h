#pragma once

namespace kpt {

// Where the help window stands. Fields take no entry and run no rule until it is gone.
enum class HelpTransition { None, Shown };

// What the windows, the fields and the main loop of one running program tell each other.
struct ProgramState {
  int accessLevel = 0;
  bool dataChanged = false;
  bool finalValidationActive = false;
  bool messagePending = false;  // A field error is queued and has not been shown yet.
  bool busy = false;            // A table row is being inserted, and the focus has not reached it yet.
  HelpTransition helpTransition = HelpTransition::None;
};

}  // namespace kpt
