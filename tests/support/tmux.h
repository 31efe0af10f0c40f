#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_directory.h"

namespace kpt::test {

struct TmuxOptions {
  int columns = 80;
  int lines = 24;
  std::vector<std::string> environment;  // NAME=value, on top of a UTF-8 locale and no desktop.
  std::string directory;                 // To start in; by default an empty one.
};

// A program on a real terminal, in a tmux server of its own. The terminal stays when the program ends.
class Tmux {
 public:
  explicit Tmux(const std::vector<std::string>& command, const TmuxOptions& options = {});
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;
  ~Tmux();

  // Keys by tmux's names: "Enter", "M-f", "C-Up", "S-F4". After "Escape" wait for its effect, or a letter becomes Alt.
  void Press(const std::vector<std::string>& keys) const;
  void Type(std::string_view bytes) const;
  void Click(int column, int line) const;  // Both from 0.
  void Resize(int columns, int lines) const;
  void HangUp() const;

  // These wait for it to come true, and fail with the screen.
  testing::AssertionResult Shows(std::string_view text) const;
  testing::AssertionResult Lacks(std::string_view text) const;

  std::string Screen() const;
  std::string ScreenWithAttributes() const;
  std::string Expand(const std::string& format) const;  // Such as "#{cursor_x}".

  // Whether line settings, screen, cursor and mouse come to be as they were before the program.
  testing::AssertionResult IsRestored() const;

  int ProcessId() const;
  // Waits for the end. A death by a signal is 128 and its number.
  std::optional<int> ExitStatus() const;

 private:
  std::string Run(const std::vector<std::string>& arguments) const;
  testing::AssertionResult Verdict(bool success, std::string_view complaint) const;
  std::optional<int> AwaitNumber(std::string_view file) const;

  ScratchDirectory files_;
};

}  // namespace kpt::test
