// The system menus of the program's windows.
#pragma once

#include <optional>
#include <string>

#include "kit/system_button.h"
#include "kit/window.h"
#include "platform/clock.h"

namespace kpt {

// Asks the window of its menu to close.
class WN_CLOSE_ITEM final : public kit::MenuItem {
 public:
  WN_CLOSE_ITEM() : MenuItem("&Close", kit::ev::CloseRequest) {}
};

// A click soon after one that opened a system menu, this or another, asks the window to close.
class WN_SYSTEM_BUTTON final : public kit::SystemButton {
 public:
  explicit WN_SYSTEM_BUTTON(std::optional<platform::TimePoint>& lastOpened) : lastOpened_(lastOpened) {}

 private:
  void Pressed() override;

  std::optional<platform::TimePoint>& lastOpened_;
};

// Gives a message or a question its plain system button.
void AttachMoveCloseMenu(kit::Window& window);

}  // namespace kpt
