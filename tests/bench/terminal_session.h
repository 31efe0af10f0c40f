// A program on a pseudo-terminal of 80 x 24, as a person at a terminal would start it, with a simulated radio on its
// first serial port that answers at 4800 baud.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "family/programs.h"
#include "platform/clock.h"
#include "simulated_radio/pseudo_terminal.h"

namespace kpt::bench {

using platform::Duration;
using platform::TimePoint;

class TerminalSession {
 public:
  TerminalSession(const family::Program& program, const std::string& directory);
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
  ~TerminalSession();

  int ProcessId() const { return processId_; }

  // Keys as a terminal sends them. What follows measures from here.
  void Send(std::string_view keys);
  // Waits until the screen has been still for `quiet`, and answers the time from the last Send (or the start) to the
  // last byte that painted it.
  Duration AwaitQuiet(Duration quiet = std::chrono::milliseconds(60));
  // Waits for the text to be painted since the last Send, and answers the time that it took.
  Duration AwaitText(std::string_view text, Duration patience = std::chrono::seconds(20));
  std::string_view PaintedSinceSend() const { return std::string_view(output_).substr(sentAt_); }
  bool Paints(std::string_view text) const;  // Since the last Send.
  // Lets the program be, and answers nothing: the radio and the screen are still served.
  void Rest(Duration duration);

  std::size_t ExchangeCount() const { return exchangeTimes_.size(); }
  // The time from the request of exchange `first` to the last Send's answer, and the time that the bytes of those
  // exchanges take on the wire.
  struct LinkFigures {
    Duration taken{};
    Duration onWire{};
  };
  LinkFigures LinkSince(std::size_t first, Duration answer) const;

 private:
  // Sleeps until the radio or the screen has something, or until `until`, and serves them.
  void Pump(TimePoint until);

  platform::SteadyClock clock_;
  sim::Radio radio_;
  sim::PseudoTerminal line_;
  int master_ = -1;
  int processId_ = -1;
  std::string output_;
  TimePoint lastOutput_;
  TimePoint sent_;
  std::size_t sentAt_ = 0;
  std::vector<TimePoint> exchangeTimes_;  // When the request of each exchange had come in.
};

}  // namespace kpt::bench
