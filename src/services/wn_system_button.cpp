/*
 * Provides the system menus, and the button that turns a second press into a request to close.
 */
#include "services/wn_system_button.h"

#include "kit/window_manager.h"

namespace kpt {
namespace {

constexpr std::chrono::seconds ClosingPeriod{10};

}  // namespace

void WN_SYSTEM_BUTTON::Pressed() {
  const platform::TimePoint now = Manager()->Events().Now();
  // The time is shared between buttons, so the earlier press may have been in another window.
  // After 9 seconds a press closes; after 10 it opens the menu and starts the period anew.
  if (lastOpened_ && now - *lastOpened_ < ClosingPeriod) {
    Ungrab();
    Post(kit::ev::CloseRequest);
  } else {
    lastOpened_ = now;
    Open();
  }
}

void AttachMoveCloseMenu(kit::Window& window) {
  kit::Menu& menu = window.Attach<kit::SystemButton>();
  menu.Add("&Move", kit::ev::Move);
  menu.Add(std::make_unique<WN_CLOSE_ITEM>());
}

}  // namespace kpt
