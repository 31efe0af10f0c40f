#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "support/scoped_variable.h"
#include "support/scratch_directory.h"

namespace kpt::test {

// What a window shows, as 0xRRGGBB line by line.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const;
  bool operator==(const Screenshot&) const = default;
};

// An X server of one test's own, with someone at its keyboard and mouse. DISPLAY names it for as long as it lives. The
// actions return once the server has them, so check their effects with Eventually(). Failures throw.
class VirtualDesktop {
 public:
  // `screen` is width x height x depth.
  explicit VirtualDesktop(const std::string& screen = "1280x1024x24");
  ~VirtualDesktop();

  // For windows opened from now on.
  void SetDensity(int dotsPerInch);

  // Waits for a window with this title to appear, and gives it the keyboard. All that follows acts on that window.
  void AwaitWindow(const std::string& title);

  // Keys have xdotool's names, with blanks between them: "alt+f Down Return".
  void Press(const std::string& keys);
  void Type(const std::string& text);
  // Buttons 4 and 5 are the wheel.
  void Click(int x, int y, int button = 1);
  void Drag(int fromX, int fromY, int toX, int toY);
  void Resize(int width, int height);
  void PressCloseButton();

  Screenshot Look() const;

 private:
  struct Connection;

  // Gives what it prints, or nothing when it fails.
  std::optional<std::string> TryXdotool(std::vector<std::string> arguments) const;
  void Xdotool(const std::string& words) const;

  ScratchDirectory directory_;
  platform::Process server_;
  std::optional<ScopedVariable> displayVariable_;
  std::unique_ptr<Connection> connection_;
  unsigned long window_ = 0;
};

}  // namespace kpt::test
