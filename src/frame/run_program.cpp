/*
 * Carries a program from its arguments to its exit code. RunProgram opens the host and display and
 * reports on the heap; RunApplication runs the application between them and deals with a lack of
 * memory. Other exceptions reach RunProgram, which prints them.
 */
#include "frame/run_program.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "frame/application.h"
#include "frame/wn_main.h"

namespace kpt {
namespace {

// The application is gone by now and has given its memory back, so the message gets a desktop of its own.
void HandleOutOfMemory(const Product& product, kit::Display& display, const platform::Clock& clock) {
  kit::EventManager events(display, clock);
  kit::WindowManager windows(display, events);
  ProgramState program;
  SY_MESSAGE_BOX(windows, program, product.layouts.messageBox).Confirm("Heap Allocation problem : Closing Application");
}

}  // namespace

int RunProgram(const Product& product, int argc, const char* const* argv) try {
  const auto host = platform::MakeSystemHost();
  HeapWatch heap(*host);
  auto display = kit::OpenDisplay(ChooseDisplay({argv, argv + argc}), std::string(WN_MAIN::ProgramTitle));
  const int exitCode = RunApplication(product, *host, *display, platform::SteadyClock(), heap);
  // The display is closed first, so that the report isn't printed while it still holds the screen.
  display.reset();
  std::fputs(heap.Report().c_str(), stdout);
  return exitCode;
} catch (const std::exception& error) {
  // The locals of the try block are already destroyed here, the display among them.
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}

kit::DisplayChoice ChooseDisplay(std::span<const char* const> arguments) {
  const std::string_view first = arguments.size() > 1 ? arguments[1] : "";
  return first.size() > 1 && ToUpper(first[1]) == 'T' ? kit::DisplayChoice::Text : kit::DisplayChoice::Best;
}

int RunApplication(const Product& product, platform::Host& host, kit::Display& display, const platform::Clock& clock,
                   HeapWatch& heap) try {
  // A temporary, so unwinding destroys it before the handler below builds its message box.
  Application(product, host, display, clock).Run(heap);
  return EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
  HandleOutOfMemory(product, display, clock);
  return EXIT_FAILURE;
}

}  // namespace kpt
