/*
 * Tries the graphics display first when the best is wanted, then falls back to the terminal, and
 * throws when neither opens.
 */
#include "kit/open_display.h"

#include <stdexcept>

#include "kit/graphics/graphics_display.h"
#include "kit/text/text_display.h"

namespace kpt::kit {

std::unique_ptr<Display> OpenDisplay(DisplayChoice choice, const std::string& title) {
  std::string noWindow;
  if (choice == DisplayChoice::Best) {
    try {
      return OpenGraphicsDisplay(title);
    } catch (const std::runtime_error& error) {
      // Kept for the final message, so that it names both failures. Other exception types pass
      // straight through.
      noWindow = std::string("a window cannot be opened (") + error.what() + "), and ";
    }
  }
  if (auto display = OpenTextDisplay()) return display;
  throw std::runtime_error("No usable display: " + noWindow + "this is not a terminal that can show full-screen text.");
}

}  // namespace kpt::kit
