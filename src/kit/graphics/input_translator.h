#pragma once

#include <SDL_events.h>

#include <vector>

#include "kit/event.h"

namespace kpt::kit {

// Turns SDL's input into the kit's. SDL reports a key and then, separately, the text that it types.
class InputTranslator {
 public:
  std::vector<Event> Translate(const SDL_Event& event);

 private:
  std::vector<Event> KeyPressed(const SDL_Keysym& key);
  std::vector<Event> TextTyped(std::string_view text) const;

  SDL_Keysym lastKey_{};
};

}  // namespace kpt::kit
