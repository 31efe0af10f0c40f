#pragma once

#include <optional>
#include <string>

#include "kit/graphics/canvas.h"
#include "kit/graphics/sdl.h"

namespace kpt::kit {

// The resizable window on the desktop. It appears with its first picture, so that it is never seen empty.
class SdlWindow {
 public:
  SdlWindow(const Sdl& sdl, const std::string& title, Size leastSize);

  Size CurrentSize() const;

  // Sends the parts of the picture that have changed.
  void Show(const Canvas& canvas);
  void Hide() { sdl_.SDL_HideWindow(window_.get()); }
  void SetBusy(bool busy);

  std::optional<SDL_Event> NextEvent();

 private:
  const Sdl& sdl_;
  Owned<SDL_Window> window_;
  Owned<SDL_Cursor> busyPointer_;
};

}  // namespace kpt::kit
