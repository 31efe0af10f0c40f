/*
 * Owns one desktop window and copies the changed parts of a canvas into its surface, converting
 * them to the surface's pixel format on the way. All calls go through the shared Sdl, which must
 * outlive the window.
 */
#include "kit/graphics/sdl_window.h"

#include <vector>

namespace kpt::kit {

SdlWindow::SdlWindow(const Sdl& sdl, const std::string& title, Size leastSize)
    : sdl_(sdl), window_(sdl.CreateHiddenWindow(title.c_str(), leastSize)), busyPointer_(nullptr, sdl.SDL_FreeCursor) {
  sdl_.SDL_SetWindowMinimumSize(window_.get(), leastSize.width, leastSize.height);
}

Size SdlWindow::CurrentSize() const {
  Size size;
  sdl_.SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void SdlWindow::Show(const Canvas& canvas) {
  // Asked for anew each time, because SDL invalidates the old surface when the window is resized.
  const SDL_Surface* const surface = sdl_.SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;

  std::vector<SDL_Rect> sent;
  for (const Rect change : canvas.Changes()) {
    // The window may already have shrunk while word of that waits in the queue.
    const Rect area = change.Intersection({0, 0, surface->w, surface->h});
    if (area.Empty()) continue;
    // The offset is in bytes: with a pitch of 3200 and 4-byte pixels, left 10 and top 2 give 2 *
    // 3200 + 10 * 4 = 6440.
    const int offset = area.top * surface->pitch + area.left * surface->format->BytesPerPixel;
    sdl_.SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_XRGB8888, canvas.Render(area).data(),
                           area.width * static_cast<int>(sizeof(Rgb)), surface->format->format,
                           static_cast<std::byte*>(surface->pixels) + offset, surface->pitch);
    sent.push_back({area.left, area.top, area.width, area.height});
  }
  // With nothing to send, a hidden window stays hidden.
  if (sent.empty()) return;
  sdl_.SDL_ShowWindow(window_.get());
  sdl_.SDL_UpdateWindowSurfaceRects(window_.get(), sent.data(), static_cast<int>(sent.size()));
}

void SdlWindow::SetBusy(bool busy) {
  // The wait cursor is made at its first use and then kept.
  if (busy && !busyPointer_) busyPointer_.reset(sdl_.SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
  sdl_.SDL_SetCursor(busy ? busyPointer_.get() : sdl_.SDL_GetDefaultCursor());
}

std::optional<SDL_Event> SdlWindow::NextEvent() {
  SDL_Event event{};
  sdl_.SDL_PumpEvents();
  if (sdl_.SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) return std::nullopt;
  return event;
}

}  // namespace kpt::kit
