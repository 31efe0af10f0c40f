#pragma once

#include <string>
#include <string_view>

#include "kit/memory_display.h"
#include "services/services.h"
#include "support/fake_host.h"

namespace kpt::test {

// The services on a screen of 80 by 24 cells. Every input is handled and painted before the call returns, and each
// message box that comes up meanwhile is noted and answered.
class DesktopBench {
 public:
  explicit DesktopBench(const DialogLayouts& layouts = {});

  void Press(std::initializer_list<kit::Key> sequence);
  void Type(std::string_view text);
  void Click(kit::Point cell);
  void ClickOn(std::string_view text);
  // Lets the devices work until they rest, or the time is up.
  void Wait(platform::Duration longest);

  bool Shows(std::string_view text);
  // What the focus of the top window shows.
  std::string FocusText() const;
  // The messages since they were last taken, one to a line.
  std::string TakeMessages();

  kit::Key messageAnswer = kit::keys::Enter;
  FakeHost host;
  kit::MemoryDisplay display{{80, 24}};
  kit::EventManager events{display, display.Clock()};
  kit::WindowManager windows{display, events};
  Services services;

 private:
  bool AnswerMessage();

  std::string messages_;
};

}  // namespace kpt::test
