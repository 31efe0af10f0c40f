#include "kit/graphics/sdl.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "platform/environment.h"

namespace kpt::kit {
namespace {

struct Hint {
  const char* name;
  const char* value;
};

constexpr auto Hints = std::to_array<Hint>({
    // Only X11, which Wayland desktops offer too, has a plain window surface. Acceleration would start OpenGL, which
    // takes four times as long and seven times the memory.
    {SDL_HINT_VIDEODRIVER, "x11"},
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},
    // The rest undo what suits a game.
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
});

}  // namespace

Sdl::Sdl() {
  for (const Hint& hint : Hints) SDL_SetHintWithPriority(hint.name, hint.value, SDL_HINT_OVERRIDE);

  // Where no message bus is named, as over ssh, SDL would have one started, which would outlive the program.
  constexpr const char* BusVariable = "DBUS_SESSION_BUS_ADDRESS";
  const bool hasBus = platform::EnvironmentVariable(BusVariable).has_value();
  if (!hasBus) setenv(BusVariable, "disabled:", 1);
  const int result = SDL_Init(SDL_INIT_VIDEO);
  if (!hasBus) unsetenv(BusVariable);
  Require(result == 0);
}

Sdl::~Sdl() { SDL_Quit(); }

void Sdl::Require(bool success) const {
  if (!success) throw std::runtime_error(SDL_GetError());
}

Owned<SDL_Window> Sdl::CreateHiddenWindow(const char* title, Size size) const {
  SDL_Window* const window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                              size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  Require(window != nullptr);
  return {window, SDL_DestroyWindow};
}

}  // namespace kpt::kit
