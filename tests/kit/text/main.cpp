// A bare program on the text display. It shows the screen's size, its argument and the latest input. On '!' it runs the
// shell, on '#' it overflows its stack, on '$' it calls exit(), and on 'q' it ends.
#include <cstdlib>

#include "event_names.h"
#include "kit/text/text_display.h"
#include "platform/process.h"

namespace {

using namespace kpt;
using namespace kpt::kit;

constexpr int NoDisplay = 2;
constexpr int Abandoned = 3;

int Overflow(volatile const int* depth) {
  const volatile int deeper = *depth + 1;
  return deeper < 0 ? 0 : Overflow(&deeper) + deeper;
}

void Paint(Display& display, const std::string& argument, const std::string& input) {
  constexpr Palette Plain{Colour::White, Colour::Blue};
  constexpr Palette Marked{Colour::Black, Colour::Cyan, {.reverse = true}};
  const Size size = display.Measure().screen;
  display.SetClip(Rect::At({}, size));
  display.DrawFrame(Rect::At({}, size), Frame::ActiveWindow, Plain);
  display.DrawText({1, 1}, FromUtf8(Format("%dx%d", size.width, size.height)), Marked, std::nullopt);
  display.DrawText({1, 2}, FromUtf8("<" + argument + ">"), Plain, std::nullopt);
  display.DrawText({1, 3}, FromUtf8("(" + input + ")"), Plain, std::nullopt);
  display.Present();
}

Event AwaitInput(Display& display) {
  while (true) {
    if (std::optional<Event> event = display.ReadInput()) return *event;
    platform::WaitSet wait;
    display.PrepareWait(wait);
    display.Sleep(wait, platform::SteadyClock().Now());
  }
}

}  // namespace

int main(int count, char** arguments) {
  const std::unique_ptr<Display> display = OpenTextDisplay();
  if (!display) return NoDisplay;
  for (std::string input; input != "q";) {
    Paint(*display, count > 1 ? arguments[1] : "", input);
    const Event event = AwaitInput(*display);
    if (event.code == ev::Exit) break;
    if (event.code == ev::Resize) continue;
    input = test::NameOf(event);
    if (input == "#") return Overflow(&count);
    if (input == "$") std::exit(Abandoned);
    if (input == "!") {
      display->Suspend();
      input = platform::RunShell() ? "no shell" : "shell ended";
      display->Resume();
    }
  }
}
