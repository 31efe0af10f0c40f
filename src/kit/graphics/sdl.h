#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "kit/geometry.h"
#include "kit/graphics/system_library.h"

// Its header would bring X11's macros, such as None, with it.
extern "C" SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, struct SDL_SysWMinfo* info);

namespace kpt::kit {

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// SDL with its video started, and the functions of it that are used.
struct Sdl {
  // Throws std::runtime_error when there is no desktop.
  Sdl();
  Sdl(const Sdl&) = delete;
  Sdl& operator=(const Sdl&) = delete;
  ~Sdl();

  // Throws SDL's last error as a std::runtime_error, unless all went well.
  void Require(bool success) const;
  Owned<SDL_Window> CreateHiddenWindow(const char* title, Size size) const;

  SystemLibrary library{"libSDL2-2.0.so.0"};
  KPT_IMPORT(SDL_ConvertPixels);
  KPT_IMPORT(SDL_CreateSystemCursor);
  KPT_IMPORT(SDL_CreateWindow);
  KPT_IMPORT(SDL_DestroyWindow);
  KPT_IMPORT(SDL_FreeCursor);
  KPT_IMPORT(SDL_FreeSurface);
  KPT_IMPORT(SDL_GetDefaultCursor);
  KPT_IMPORT(SDL_GetDisplayUsableBounds);
  KPT_IMPORT(SDL_GetError);
  KPT_IMPORT(SDL_GetWindowSize);
  KPT_IMPORT(SDL_GetWindowSurface);
  KPT_IMPORT(SDL_GetWindowWMInfo);
  KPT_IMPORT(SDL_HasEvents);
  KPT_IMPORT(SDL_HideWindow);
  KPT_IMPORT(SDL_Init);
  KPT_IMPORT(SDL_PeepEvents);
  KPT_IMPORT(SDL_PumpEvents);
  KPT_IMPORT(SDL_Quit);
  KPT_IMPORT(SDL_SetCursor);
  KPT_IMPORT(SDL_SetHintWithPriority);
  KPT_IMPORT(SDL_SetWindowMinimumSize);
  KPT_IMPORT(SDL_ShowWindow);
  KPT_IMPORT(SDL_UpdateWindowSurfaceRects);
};

}  // namespace kpt::kit
