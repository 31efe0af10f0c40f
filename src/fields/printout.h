#pragma once

#include <string>

#include "kit/window.h"

namespace kpt {

// The bytes that put a window on paper: its title, then its texts in lines of 80 columns, however it is scrolled.
// Tables are printed whole, and what lies below them makes room.
std::string MakePrintout(const kit::Window& window);

}  // namespace kpt
