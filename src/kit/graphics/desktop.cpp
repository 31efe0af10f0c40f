/*
 * Finds the X connection that SDL has opened, by way of a short-lived hidden window, and asks Xlib
 * directly for what SDL does not offer. The display pointer is kept after that window is gone, but
 * the connection remains SDL's to close. The Sdl object must therefore outlive this one.
 */
#include "kit/graphics/desktop.h"

#include <SDL_syswm.h>

#include <cstdlib>

namespace kpt::kit {

struct Desktop::Connection {
  SystemLibrary library{"libX11.so.6"};
  KPT_IMPORT(XBell);
  KPT_IMPORT(XConnectionNumber);
  KPT_IMPORT(XFlush);
  KPT_IMPORT(XGetDefault);
  KPT_IMPORT(XPending);

  ::Display* display = nullptr;
};

// SDL reveals its connection only by way of a window.
Desktop::Desktop(const Sdl& sdl) : sdl_(sdl), connection_(std::make_unique<Connection>()) {
  const Owned<SDL_Window> window = sdl.CreateHiddenWindow("", {1, 1});
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  sdl.Require(sdl.SDL_GetWindowWMInfo(window.get(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11);
  connection_->display = info.info.x11.display;
}

Desktop::~Desktop() = default;

int Desktop::Descriptor() const { return connection_->XConnectionNumber(connection_->display); }

// Either library may already have read input off the socket, where the descriptor no longer shows
// it, so both queues are asked.
bool Desktop::HasInput() const {
  return sdl_.SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE ||
         connection_->XPending(connection_->display) > 0;
}

std::optional<int> Desktop::Density() const {
  const char* const setting = connection_->XGetDefault(connection_->display, "Xft", "dpi");
  if (setting == nullptr) return std::nullopt;
  return static_cast<int>(std::strtol(setting, nullptr, 0));
}

int Desktop::UsableHeight() const {
  SDL_Rect bounds{};
  sdl_.Require(sdl_.SDL_GetDisplayUsableBounds(0, &bounds) == 0);
  return bounds.h;
}

void Desktop::RingBell() const {
  connection_->XBell(connection_->display, 0);
  // XBell only queues the request; without the flush the bell could ring much later.
  connection_->XFlush(connection_->display);
}

}  // namespace kpt::kit
