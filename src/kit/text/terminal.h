#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "kit/text/cell_look.h"
#include "kit/text/terminal_description.h"
#include "kit/text/terminal_signals.h"

struct screen;

namespace kpt::kit {

// The screen of the terminal on standard input, drawn through curses. However the program ends, it is put back.
class Terminal {
 public:
  // Null when there is no terminal, or one that cannot place its cursor.
  static std::unique_ptr<Terminal> Open();

  Terminal() = default;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal();

  // Takes the terminal over, also from the state that another program left it in, and gives it back.
  void Enter();
  void Leave();

  // Adopts the size that the terminal has now.
  Size Measure();

  void Put(Point position, const Cell& cell);
  void Update(std::optional<Point> cursor);
  void Invalidate();
  void Beep();

  TerminalSignals& Signals() { return signals_; }

 private:
  bool Start();
  void Send(const std::string& bytes) const;

  TerminalSignals signals_;  // Set up before curses, which then leaves the signals alone.
  std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, std::fclose};
  screen* screen_ = nullptr;
  TerminalAbilities abilities_;
  TerminalModes modes_;
  TerminalRescue rescue_;
  bool entered_ = false;
};

}  // namespace kpt::kit
