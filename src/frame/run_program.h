// From main() to the exit code.
#pragma once

#include <span>

#include "frame/heap_watch.h"
#include "frame/product.h"
#include "kit/open_display.h"
#include "platform/clock.h"

namespace kpt {

// The whole of a program's main().
int RunProgram(const Product& product, int argc, const char* const* argv);

// A first argument whose second character is a T, such as "-t" or "/T", asks for the text display.
kit::DisplayChoice ChooseDisplay(std::span<const char* const> arguments);

// Runs an Application to its end, which may be for want of memory, and gives the exit code.
int RunApplication(const Product& product, platform::Host& host, kit::Display& display, const platform::Clock& clock,
                   HeapWatch& heap);

}  // namespace kpt
