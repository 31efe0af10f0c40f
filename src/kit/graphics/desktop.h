#pragma once

#include <memory>
#include <optional>

#include "kit/graphics/sdl.h"

namespace kpt::kit {

// The desktop as a whole. What SDL does not offer of it comes from the X connection beneath.
class Desktop {
 public:
  explicit Desktop(const Sdl& sdl);
  ~Desktop();

  // Becomes readable when input arrives, but not for input that HasInput() already knows of.
  int Descriptor() const;
  bool HasInput() const;

  // The density that the user has set for text, in dots per inch.
  std::optional<int> Density() const;
  // In pixels, less the desktop's own panels.
  int UsableHeight() const;

  void RingBell() const;

 private:
  struct Connection;

  const Sdl& sdl_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace kpt::kit
